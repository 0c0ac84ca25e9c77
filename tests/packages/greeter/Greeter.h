#pragma once

#include <QString>

namespace ry::test {

/// The environment variable that a greeter package sets as soon as any of its code runs.
constexpr char greeterHasRun[] = "QELVO_GREETER_HAS_RUN";

class Greeter {
public:
    virtual ~Greeter() = default;
    virtual QString greet() const = 0;
};

} // namespace ry::test
