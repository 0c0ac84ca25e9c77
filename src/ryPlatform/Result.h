#pragma once

#include <QString>

#include <variant>

namespace ry {

/// Why something failed, in words fit for a trace or the error dialog.
struct Failure {
    QString text;
    /// What fixes it, for a line of the error dialog: a translation key and the words that complete it, such as
    /// "PACKAGE_WITHOUT_ENTRY_POINT ryPlatform/classes/PackageEntry.h". Empty where the text says all there is.
    QString remedy = {};
    /// What kind of failure it is, for the program rather than the user, as the `code` of an `ErrorEvent`. 0 when the
    /// text is all there is.
    int code = 0;

    /// The line of the error dialog that says why: the remedy, or the text where there is none.
    const QString& reason() const { return remedy.isEmpty() ? text : remedy; }
};

/// A value, or the failure that prevented it.
template<typename T = std::monostate>
class [[nodiscard]] Result {
public:
    Result(T value = {})
        : _outcome(std::move(value))
    {
    }
    Result(Failure failure)
        : _outcome(std::move(failure))
    {
    }

    explicit operator bool() const { return std::holds_alternative<T>(_outcome); }

    /// Only for a result that holds a value.
    T& operator*() { return std::get<T>(_outcome); }
    const T& operator*() const { return std::get<T>(_outcome); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

    /// Only for a result that holds none.
    const Failure& failure() const { return std::get<Failure>(_outcome); }
    const QString& error() const { return failure().text; }

private:
    std::variant<T, Failure> _outcome;
};

/// The result of an operation that yields nothing: `return {};` reports success.
using Status = Result<>;

} // namespace ry
