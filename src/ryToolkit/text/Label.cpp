/*
 * Measures, wraps, cuts and draws a plain text. The label asks for its unwrapped width; when a
 * layout gives it less, that width is kept, and the next measuring finds the height for it.
 * Measuring and drawing both take their lines from linesAt(), but drawing also limits them to
 * those that fit the present height. The text width is cached until the text or a style that
 * affects the size changes. The items for background and text are made while drawing, and dropped
 * when there is nothing for them to show.
 */
#include "ryToolkit/text/Label.h"

#include "ryToolkit/display/Surface.h"
#include "ryToolkit/qml/RectangleItem.h"
#include "ryToolkit/qml/TextItem.h"
#include "ryToolkit/text/TextPlacement.h"

#include <QFontMetricsF>
#include <QQuickItem>
#include <QTextLayout>

namespace ry {
namespace {

constexpr int anyNumber = std::numeric_limits<int>::max();
constexpr QChar ellipsis = u'…';

/// The last of the lines that there is room for takes all the rest.
QStringList wrap(const QString& paragraph, const QFont& font, qreal width, qsizetype room)
{
    QTextOption option;
    // A word wider than the line is broken inside instead of sticking out.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    QTextLayout layout(paragraph, font);
    layout.setTextOption(option);

    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // With room for three lines and two of them done, the third runs from its start to the end
        // of the paragraph. It is then too wide on purpose, and linesAt() cuts it with an
        // ellipsis.
        if (lines.size() + 1 == room) {
            lines.append(paragraph.mid(line.textStart()));
            break;
        }
        line.setLineWidth(width);
        QString text = paragraph.mid(line.textStart(), line.textLength());
        // The spaces at a wrap would count when the line is measured again, as elidedText() does.
        while (text.endsWith(u' '))
            text.chop(1);
        lines.append(text);
    }
    layout.endLayout();
    return lines;
}

} // namespace

Label::Label() = default;

Label::~Label() = default;

void Label::setText(const QString& text)
{
    if (text == _text)
        return;
    _text = text;
    _textWidth.reset();
    invalidateSize();
    invalidateDrawing();
}

QStringList Label::displayedLines() const
{
    const QSizeF room = size().shrunkBy(padding());
    // A line that lacks no more than this of its height still shows all its letters.
    constexpr qreal slack = 0.25;
    const qreal spacing = std::max<qreal>(TextFormat::of(*this).lineSpacing(), 1);
    // At a spacing of 20, a height of 95 gives 4.75 + 0.25, so 5 lines, and 94 gives 4. One line
    // shows however low the label is.
    const int fitting = std::max(1, static_cast<int>(room.height() / spacing + slack));
    const int limit = styleOr(Style::maxDisplayedLines);
    // Only a limit set by style leaves an ellipsis. Without one, the lines that do not fit are
    // left out whole.
    return limit > 0 ? linesAt(room.width(), std::min(limit, fitting))
                     : linesAt(room.width(), anyNumber).mid(0, fitting);
}

void Label::measure()
{
    const qreal width = QSizeF(textWidth(), 0).grownBy(padding()).width();
    // Even after wrapping, the full width is asked for, so that the label can widen again; only
    // the height follows the wrap width.
    setMeasuredSize({width, heightAt(_wrapWidth.value_or(width))});
}

void Label::layOut(QSizeF size)
{
    // Measured at 200 and given 120, the label keeps 120 for the next measuring; given 200 or
    // more, it forgets the wrap width. Since that measuring uses the same width, the heights then
    // agree and no further one is asked for.
    _wrapWidth = size.width() < measuredSize().width() ? Length(size.width()) : std::nullopt;
    if (heightAt(size.width()) != measuredSize().height())
        invalidateSize();
}

void Label::draw(const Surface& surface)
{
    drawBackground(surface);
    drawText(surface);
}

void Label::styleChanged(const StyleChange& change)
{
    if (change.effect() == StyleId::Size) {
        _textWidth.reset();
        invalidateSize();
    }
    if (change.effect() != StyleId::Nothing)
        invalidateDrawing();
}

qreal Label::textWidth() const
{
    if (!_textWidth)
        _textWidth = TextFormat::of(*this).widthOf(_text);
    return *_textWidth;
}

// Needs a maxLines of at least 1, because the ellipsis for left-out paragraphs goes to a line
// already there.
QStringList Label::linesAt(qreal width, int maxLines) const
{
    // Makes up for rounding, so that a text given exactly its own width does not wrap.
    constexpr qreal tolerance = 1e-3;
    width += tolerance;
    QStringList paragraphs = QString(_text).remove(u'\r').split(u'\n');
    if (textWidth() <= width && paragraphs.size() <= maxLines)
        return paragraphs;

    const TextFormat format = TextFormat::of(*this);
    // Below a width of 1, wrapping would yield a line for each character.
    const bool wraps = styleOr(Style::lineBreak) == LineBreak::ToFit && width >= 1;
    QStringList lines;
    for (const QString& paragraph : paragraphs) {
        // The last allowed line may be short enough for elidedText() to leave it alone, so the
        // ellipsis is added here: "a", "b" and "c" in two lines become "a" and "b…".
        if (lines.size() == maxLines) {
            lines.last() += ellipsis;
            break;
        }
        if (wraps && format.widthOf(paragraph) > width)
            lines += wrap(paragraph, format.font(), width, maxLines - lines.size());
        else
            lines += paragraph;
    }
    if (maxLines != anyNumber) {
        const QFontMetricsF metrics(format.font());
        for (QString& line : lines)
            line = metrics.elidedText(line, Qt::ElideRight, width);
    }
    return lines;
}

qreal Label::heightAt(qreal width) const
{
    const QMarginsF margins = padding();
    const qreal room = width - margins.left() - margins.right();
    const int limit = styleOr(Style::maxDisplayedLines);
    // Settles the one-line case from the cached width, without wrapping anything.
    const bool isOneLine = limit == 1 || (textWidth() <= room && !_text.contains(u'\n'));
    const qsizetype lines = isOneLine ? 1 : linesAt(room, limit > 0 ? limit : anyNumber).size();
    // Three lines of 19.5 make 58.5, rounded up to 59; margins of 4 above and below give 67.
    return std::ceil(static_cast<qreal>(lines) * TextFormat::of(*this).lineSpacing()) + margins.top()
         + margins.bottom();
}

void Label::drawBackground(const Surface& surface)
{
    const auto color = style(Style::backgroundColor);
    if (!color) {
        _background.reset();
        return;
    }
    if (!_background) {
        _background = std::make_unique<RectangleItem>(surface);
        // Keeps the background behind the text, whichever item was made first.
        _background->item().setZ(-1);
    }
    _background->setRect({QPointF(), surface.size()});
    _background->setFill(*color, styleOr(Style::backgroundAlpha, 1));
}

void Label::drawText(const Surface& surface)
{
    const QRectF room = QRectF(QPointF(), size()).marginsRemoved(padding());
    if (_text.isEmpty() || room.width() <= 0 || height() <= 0) {
        _leaf.reset();
        return;
    }
    const TextFormat format = TextFormat::of(*this);
    const QStringList lines = displayedLines();
    const QString shown = lines.join(u'\n');
    const qreal textHeight = static_cast<qreal>(lines.size()) * format.lineSpacing();
    const TextPlacement placement = TextPlacement::of(*this);

    if (!_leaf)
        _leaf = std::make_unique<TextItem>(surface.item());
    QQuickItem& item = _leaf->item();
    // With a room of 100, a text height of 40 and a shareAbove of 0.5, the text starts 30 down. A
    // text taller than the room gets a negative offset and reaches out by the same share.
    item.setPosition(surface.snapped({room.left(), room.top() + (room.height() - textHeight) * placement.shareAbove}));
    item.setSize({room.width(), textHeight});
    // The cached width is asked first, so a label whose whole text fits need not measure the shown
    // lines.
    item.setClip(textWidth() > room.width() && format.widthOf(shown) > room.width() + 1);
    _leaf->setFormat(format);
    _leaf->setColor(surface.tint().value_or(styleOr(Style::color)));
    _leaf->setAlignment(placement.alignment);
    _leaf->setText(placement.directed(shown));
}

} // namespace ry
