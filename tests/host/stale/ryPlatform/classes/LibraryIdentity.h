#pragma once

// What the build would have made from the headers of an earlier version of the library.
#define QELVO_LIBRARY_IDENTITY "0.9.0 5b1c0e3f9a27d8c4e6f0b2a1d3c5e7f9a0b2c4d6e8f0a1b3c5d7e9f1a2b4c6d8"
