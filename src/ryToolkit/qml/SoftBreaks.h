#pragma once

#include <QTextCursor>

#include <vector>

namespace ry {

/// Paragraph breaks that are in a document but not in its text.
///
/// Qt lays out and draws a whole paragraph again for each key, which takes a second for a megabyte of minified JSON.
/// So a very long line is given to it in pieces, and this keeps track of the joints while the user edits.
class SoftBreaks {
public:
    /// The text as the document is to get it, and the positions of the breaks that were put in.
    struct Split {
        QString text;
        std::vector<int> positions;
    };

    static Split split(const QString& text);
    /// Call it once the document has the split text. With breaks it has no undo, which would bring one back as real.
    void track(QTextDocument& document, const Split& split);

    bool isEmpty() const { return _breaks.empty(); }
    int toDocument(int position) const;
    int fromDocument(int position) const;
    /// The document's characters without the breaks.
    QString joined(QString characters) const;

private:
    std::vector<int> positions() const;

    std::vector<QTextCursor> _breaks; ///< Each selects its break, for as long as that exists.
};

} // namespace ry
