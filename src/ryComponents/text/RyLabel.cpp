/*
 * Keeps a raw text beside the shown text made from it and, while `textWarp` is off, a minimum
 * width that fits the shown text. New texts, font styles and inherited fonts all lead to
 * `updateMinWidth`, which measures with the format from `getTextFormat`.
 */
#include "ryComponents/text/RyLabel.h"

#include "ryPlatform/graphics/FontFace.h"

#include <QFontMetricsF>

namespace ry {

namespace {

// The size follows the family, so that setting it measures with the new one.
constexpr ThemeKey keys[] = {
    {Style::dynamicFont, Style::fontFamily, "themeFont"},
    {Style::dynamicFontSize, Style::fontSize},
    {Style::dynamicColor, Style::color, "fontColor1"},
    {Style::dynamicBackgroundColor, Style::backgroundColor},
};

} // namespace

RyLabel::RyLabel()
    : _translator([this] { setText(_rootText); })
{
    useKeys(keys);
    setStyle(Style::fontFamily, QStringLiteral("Arial"));
}

void RyLabel::setText(const QString& text)
{
    _rootText = text;
    // The base gets the shown text, so `text()` in `updateMinWidth` measures the translation and
    // not the raw text.
    Label::setText(_translator.display(text, _dateParserDayVisible, _dateParserTimeVisible));
    updateMinWidth();
}

TextFormat RyLabel::getTextFormat() const
{
    TextFormat format = TextFormat::of(*this);
    QStringList families = format.family.split(u',');
    for (QString& family : families)
        family = FontFace::measuringFamily(family.trimmed());
    format.family = families.join(u',');
    return format;
}

void RyLabel::destroy()
{
    // Without this a change of language would still call `setText` on the destroyed label.
    _translator.release();
}

void RyLabel::styleSet(const StyleId& style)
{
    Themed::styleSet(style);
    // Switching on writes the raw text again at once. Switching off leaves the translated text
    // standing until the next `setText`.
    if (style == Style::translation)
        _translator.setOn(ownStyle(Style::translation).value_or(false));
    else if (style == Style::fontSize || style == Style::fontWeight)
        updateMinWidth();
}

void RyLabel::styleChanged(const StyleChange& change)
{
    Themed::styleChanged(change);
    // Only asks for a commit, where the width is compared first, so that an unchanged width
    // dispatches no `change`.
    if (!_textWarp && change.effect() == StyleId::Size)
        invalidateProperties();
}

void RyLabel::commitProperties()
{
    Themed::commitProperties();
    // A font that the label only inherits changes the width of its text too.
    if (!_textWarp && minWidth() != widthOnOneLine(text()))
        updateMinWidth();
}

QString RyLabel::widestOf(const QStringList& rawTexts) const
{
    // Measured without the cache of widths, which so many texts would only churn.
    const QFontMetricsF metrics(getTextFormat().font());
    QString widest;
    // Below every possible width, so that even a first text of width 0 is taken. With widths 40,
    // 60 and 60 the second text wins.
    qreal widestWidth = -1;
    for (const QString& raw : rawTexts) {
        const QString shown = _translator.display(raw, _dateParserDayVisible, _dateParserTimeVisible);
        qreal width = 0;
        for (const QStringView line : QStringView(shown).split(u'\n'))
            width = std::max(width, metrics.horizontalAdvance(line.toString()));
        if (width > widestWidth) {
            widestWidth = width;
            widest = raw;
        }
    }
    return widest;
}

qreal RyLabel::widthOnOneLine(const QString& shownText) const
{
    // Unset edges count as 0: a text of 80 with left 5, no right and a padding of 4 on both sides
    // gives 93.
    const QMarginsF inner = padding();
    return getTextFormat().widthOf(shownText) + left().value_or(0) + right().value_or(0) + inner.left() + inner.right();
}

void RyLabel::updateMinWidth()
{
    if (_textWarp)
        return;
    setMinWidth(widthOnOneLine(text()));
    invalidateLayout();
    dispatchEvent(Event::CHANGE);
}

} // namespace ry
