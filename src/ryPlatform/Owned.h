#pragma once

#include <memory>

namespace ry {

/// Frees an object of a C library with the library's own function.
template<auto free>
struct FreeWith {
    void operator()(auto* object) const { free(object); }
};

/// Owns an object of a C library, such as `Owned<X509, X509_free>`.
template<typename T, auto free>
using Owned = std::unique_ptr<T, FreeWith<free>>;

} // namespace ry
