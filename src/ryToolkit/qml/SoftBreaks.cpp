/*
 * Cuts very long lines into pieces with added line ends, and hides those from callers. `split`
 * gives the text and the places of its breaks; once the document holds that text, `track` puts a
 * cursor on each break, so that the places follow later edits. The other methods use the living
 * breaks to convert positions and to take the breaks out again.
 */
#include "ryToolkit/qml/SoftBreaks.h"

#include <QTextBoundaryFinder>
#include <QTextDocument>

namespace ry {
namespace {

constexpr qsizetype longestWholeLine = 16'000;
constexpr qsizetype pieceLength = 4'000;

/// Ends where a line may wrap or, failing that, between two characters.
qsizetype firstPieceOf(QStringView line)
{
    for (const auto type : {QTextBoundaryFinder::Line, QTextBoundaryFinder::Grapheme}) {
        QTextBoundaryFinder finder(type, line.left(pieceLength));
        finder.toEnd();
        // The last boundary is taken only if it lies beyond 2,000, so that an early one cannot
        // leave a tiny piece.
        if (const qsizetype length = finder.toPreviousBoundary(); length > pieceLength / 2)
            return length;
    }
    return pieceLength;
}

} // namespace

SoftBreaks::Split SoftBreaks::split(const QString& text)
{
    if (text.size() <= longestWholeLine)
        return {text, {}};

    // Line ends as the document holds them, so that the positions are its own.
    const QString plain = QString(text).replace("\r\n", "\n").replace(u'\r', u'\n');
    Split result;
    result.text.reserve(plain.size());
    for (QStringView line : QStringView(plain).split(u'\n')) {
        const bool isLong = line.size() > longestWholeLine;
        while (isLong && line.size() > pieceLength) {
            const qsizetype length = firstPieceOf(line);
            result.text.append(line.left(length));
            // The size before the line end is appended is the index of that line end.
            result.positions.push_back(static_cast<int>(result.text.size()));
            result.text.append(u'\n');
            line = line.mid(length);
        }
        result.text.append(line).append(u'\n');
    }
    // Every line got a line end, the last one too, which the text did not have.
    result.text.chop(1);
    return result;
}

void SoftBreaks::track(QTextDocument& document, const Split& split)
{
    _breaks.clear();
    for (const int position : split.positions) {
        QTextCursor& cursor = _breaks.emplace_back(&document);
        cursor.setPosition(position);
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        // Text typed right after a break stays outside the selection, which must cover the break
        // alone.
        cursor.setKeepPositionOnInsert(true);
    }
    document.setUndoRedoEnabled(isEmpty());
}

int SoftBreaks::toDocument(int position) const
{
    // The breaks ascend and the position grows along the way. With breaks at 5 and 10, position 8
    // becomes 9 and position 10 becomes 12.
    for (const int at : positions())
        position += at < position;
    return position;
}

int SoftBreaks::fromDocument(int position) const
{
    // Both sides of a break give the same position: with breaks at 5 and 10, 10 and 11 both become
    // 9.
    return position - static_cast<int>(std::ranges::count_if(positions(), [=](int at) { return at < position; }));
}

QString SoftBreaks::joined(QString characters) const
{
    if (isEmpty())
        return characters;
    QString text;
    text.reserve(characters.size());
    int start = 0;
    for (const int at : positions()) {
        text.append(QStringView(characters).mid(start, at - start));
        start = at + 1;
    }
    return text.append(QStringView(characters).mid(start));
}

std::vector<int> SoftBreaks::positions() const
{
    std::vector<int> living;
    for (const QTextCursor& cursor : _breaks) {
        // Once a break has been deleted, its cursor selects nothing and no longer counts.
        if (cursor.position() > cursor.anchor())
            living.push_back(cursor.anchor());
    }
    return living;
}

} // namespace ry
