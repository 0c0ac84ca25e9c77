/*
 * Sizes, colours and arranges the icon and the label of a button. `measure` derives the natural
 * size from the label's font, and `layOut` applies the colours of the state before it places the
 * parts. Both go by `showsIconBesideLabel`, so the measured room fits the arrangement. A subclass
 * has to call `addContent` in its constructor, because measuring and layout use the parts without
 * a check.
 */
#include "ryDynamicSkins/Default/skinClasses/buttons/ButtonSkinBase.h"

#include "ryComponents/images/RyIconImage.h"
#include "ryComponents/text/RyLabel.h"
#include "ryToolkit/display/With.h"
#include "ryToolkit/graphics/Shape.h"

namespace ry {

namespace {

// In multiples of the label's font size.
constexpr qreal heightPerFont = 2;
constexpr qreal sidePaddingPerFont = 0.75;
constexpr qreal smallIconPerFont = 1.6;
constexpr qreal iconGapPerFont = 0.1;

constexpr qreal iconScale = 0.7;

/// What a squeezed button keeps clear beside its label.
constexpr qreal leastMargin = 2;

} // namespace

ButtonSkinBase::ButtonSkinBase()
    : Skin(State::up)
{
    dimWhenDisabled();
}

void ButtonSkinBase::addContent(Shape& background, Shape& border)
{
    _background = &background;
    _border = &border;
    _icon = add<RyIconImage>("buttonIcon", With::includeInLayout(false), Style::iconScale(iconScale));
    _label = add<RyLabel>("buttonLabel", Style::textAlign(TextAlign::Center),
                          Style::verticalAlign(VerticalAlign::Middle), Style::dynamicBackgroundColor({}));
}

bool ButtonSkinBase::hostHasIcon() const
{
    return !styleOr(Style::dynamicIcon).isEmpty() || styleOr(Style::source);
}

bool ButtonSkinBase::hasCaption() const
{
    // The labels of a keyboard's Space and Enter keys are only what they type.
    return !QStringView(_label->text()).trimmed().isEmpty();
}

void ButtonSkinBase::measure()
{
    const qreal font = _label->fontSize();
    const QSizeF text = _label->measuredSize();
    // With a font size of 16 and a text 50 wide this gives 50 + 24 = 74. An icon beside it adds
    // 25.6, and 99.6 is rounded up to 100.
    qreal width = hasCaption() ? text.width() + 2 * sidePaddingPerFont * font : 0;
    if (showsIconBesideLabel())
        width += smallIconPerFont * font;

    const qreal height = std::max(naturalHeight(), text.height());
    // The width never falls below the natural height, so a button without a caption asks for a
    // square, 32 by 32 at font size 16. A text taller than that raises the height only.
    setMeasuredSize({std::max(std::ceil(width), naturalHeight()), height});
}

void ButtonSkinBase::layOut(QSizeF size)
{
    applyColors();
    _icon->setIconRotation(styleOr(Style::iconRotation));
    _icon->setIconOffsetX(styleOr(Style::iconOffsetX));
    _icon->setIconOffsetY(styleOr(Style::iconOffsetY));
    _label->setVisible(hasCaption());
    placeContent(size);
    Skin::layOut(size);
}

void ButtonSkinBase::styleChanged(const StyleChange& change)
{
    Skin::styleChanged(change);
    // These styles decide whether the icon stands beside the label and so change the width. A new
    // layout alone would keep the old size.
    if (change.affects(Style::dynamicIcon, Style::source, Style::iconOffsetX, Style::iconOffsetY))
        invalidateSize();
}

bool ButtonSkinBase::showsIconBesideLabel() const
{
    return hostHasIcon() && hasCaption() && styleOr(Style::iconOffsetX) == 0 && styleOr(Style::iconOffsetY) == 0;
}

qreal ButtonSkinBase::naturalHeight() const
{
    return std::round(heightPerFont * _label->fontSize());
}

void ButtonSkinBase::applyColors()
{
    // `toggledDown` is not in this list, so a toggled button takes the up colours while it is
    // pressed.
    const bool down = isIn(State::down, State::toggled, State::toggledOver);
    _background->setAlpha(styleOr(Style::alphaBackground, 1));
    _background->setFill(styleOr(down ? Style::colorDown : Style::colorUp));
    _border->setStroke(styleOr(down ? Style::colorBorderDown : Style::colorBorder));

    const QRgb content = styleOr(down ? Style::colorContentDown : Style::color);
    _icon->setStyle(Style::color, content);
    _label->setStyle(Style::color, content);
}

void ButtonSkinBase::placeContent(QSizeF size)
{
    if (!showsIconBesideLabel()) {
        // Nothing has to share the room here: the icon gets the whole button, and the label all
        // but a narrow margin on each side.
        _icon->setLayoutBounds({{}, size});
        _label->setEdges(leastMargin, 0, leastMargin, 0);
        return;
    }

    const qreal iconWidth = smallIconPerFont * _label->fontSize();
    const qreal gap = iconGapPerFont * _label->fontSize();
    // At a width of 100, with font size 16 and a text 50 wide, 100 - 25.6 - 1.6 - 50 leaves 22.8.
    // The margin is then 11, the label starts at 38 and it has 51 for its text.
    const qreal spare = size.width() - iconWidth - gap - _label->measuredSize().width();
    // In a squeezed button the spare room can be negative. The margin then stays at its least
    // value and the label gets less than its text needs.
    const qreal margin = std::max(leastMargin, std::floor(spare / 2));
    _icon->setLayoutBounds({margin, 0, iconWidth, size.height()});
    _label->setEdges(std::floor(margin + iconWidth + gap), 0, margin, 0);
}

} // namespace ry
