#pragma once

#include <gmock/gmock.h>

namespace ry::test {

/// Matches a `QString` that contains the text.
MATCHER_P(Mentions, text, "")
{
    return arg.contains(text);
}

} // namespace ry::test
