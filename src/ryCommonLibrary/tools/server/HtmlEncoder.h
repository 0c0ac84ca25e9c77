#pragma once

#include <QString>

namespace ry {

class HtmlEncoder {
public:
    /// Replaces markup characters, blanks and common typographic signs by their entities.
    static QString encode(const QString& text);
    /// Percent-encodes brackets, braces, double quotes, plus signs and every colon but the first.
    static QString encode2(const QString& text);
    /// `encode2` of what follows the scheme and authority, whose colons and brackets belong to port and address.
    static QString encodeURL(const QString& url);
};

} // namespace ry
