#pragma once

#include <QRegularExpression>

namespace ry {

/// A regular expression of the ECMAScript kind without flags, which is what servers put into a structure: it is
/// case-sensitive, the dot matches no line break, and the anchors match only at the ends of the whole text.
class RegExp {
public:
    /// A pattern that does not compile is traced and matches nothing.
    explicit RegExp(const QString& pattern);

    /// Whether the pattern matches anywhere in the text. A search that runs away is traced and counts as no match.
    bool test(const QString& text) const;

private:
    QString _pattern;
    QRegularExpression _compiled;
};

} // namespace ry
