#include "ryDynamicSkins/Default/skinClasses/popUps/PopUpFrameSkin.h"

#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/scrolling/RyScroller.h"
#include "ryComponents/text/RyLabel.h"
#include "ryToolkit/events/MouseEvent.h"
#include "ryToolkit/graphics/Line.h"
#include "ryToolkit/graphics/Rect.h"
#include "ryToolkit/layout/HGroup.h"

namespace ry {

namespace {

/// The veil that stays visible around a box that fills the screen.
constexpr qreal screenMargin = 8;
/// In multiples of the font size: the room that a box plans with each way, however small the screen.
constexpr qreal leastRoom = 17;
/// The scale below which a button becomes hard to hit.
constexpr qreal smallestScale = 0.75;
constexpr qreal borderWidth = 1;
constexpr qreal separatorWidth = 1;

/// A shadow sets the box off from the veil and from a dialog behind it. It is made of layers, which need no shader.
constexpr qreal shadowReaches[] = {7, 5, 3, 2, 1};
constexpr Fill shadowLayer{.color = 0x000000, .alpha = 0.035};

} // namespace

PopUpFrameSkin::PopUpFrameSkin(const Options& options)
    : SkinFor(State::normal)
    , _options(options)
{
    dimWhenDisabled();
    _veil = add<Rect>("bg", With::edges(0));
    addBox(options.scalesToFit ? *addContentGroup() : *this);
}

Group* PopUpFrameSkin::addContentGroup()
{
    // The box is scaled to fit, so a bar could only flash up for the moment before that.
    auto* scroller =
        add<RyScroller>("contentScroller", With::edges(0), Style::horizontalScrollPolicy(ScrollPolicy::Off),
                        Style::verticalScrollPolicy(ScrollPolicy::Off));
    // The margin lies within the viewport, which would otherwise cut off border and shadow.
    return scroller->addViewport()->add<VGroup>("contentGroup", With::edges(screenMargin), With::minWidth(0),
                                                With::minHeight(0),
                                                With::align(HorizontalAlign::Center, VerticalAlign::Middle));
}

void PopUpFrameSkin::addBox(Group& parent)
{
    // The host's background key is the veil's; inherited, it would colour every label in the box.
    _innerGroup = parent.add<Group>("innerGroup", With::centered, Style::dynamicBackgroundColor({}));
    addBackdrop();
    auto* column = _innerGroup->add<VGroup>(With::edges(0), With::gap(0));

    auto* titleGroup = column->add<Group>("titleGroup", With::fullWidth);
    _titleBar = titleGroup->add<Rect>(With::edges(0));
    // The title is the user's one clue to what the dialog is for, so it is never cut: it widens the box as far as the
    // screen allows, and wraps beyond that.
    _label = titleGroup->add<RyLabel>("label", With::left(0), With::right(0), With::top(0), With::minWidth(0),
                                      Style::translation(true), Style::maxDisplayedLines(0),
                                      Style::lineBreak(LineBreak::ToFit), Style::verticalAlign(VerticalAlign::Middle));
    auto* separatorGroup =
        titleGroup->add<Group>(With::left(0), With::right(0), With::bottom(0), With::height(separatorWidth));
    _titleSeparator = separatorGroup->add<Line>("titleSeparator", With::left(0), With::right(0), With::height(0));
    if (_options.titleButton)
        configure(*addButtonCancel(*titleGroup), With::right(0), With::top(0));

    _body = column->add<VGroup>(With::fullSize, With::gap(0), With::align(HorizontalAlign::Center));
}

void PopUpFrameSkin::addBackdrop()
{
    // Shadow and border reach past the box, and so must not count towards its size.
    auto* backdrop = _innerGroup->add<Group>(With::includeInLayout(false));
    _innerGroup->addEventListener(DisplayEvent::RESIZE, this,
                                  [this, backdrop] { backdrop->setSize(_innerGroup->width(), _innerGroup->height()); });
    for (const qreal reach : shadowReaches)
        backdrop->add<Rect>(With::edges(-reach), With::radius(reach), With::fill(shadowLayer));
    _border = backdrop->add<Rect>("border", With::edges(-borderWidth));
    _area = backdrop->add<Rect>("area", With::edges(0));
}

Group& PopUpFrameSkin::addFooter(const QString& id)
{
    _footer = _body->add<HGroup>(id, With::fullWidth);
    return *_footer;
}

RyButton* PopUpFrameSkin::addButtonCancel(Group& parent)
{
    _buttonCancel = parent.add<RyButton>("buttonCancel", Style::dynamicIcon("PopUp_Close"));
    if (_options.passesTaps)
        _buttonCancel->addEventListener(MouseEvent::CLICK, this, [this] { hostComponent()->cancel(); });
    return _buttonCancel;
}

RyButton* PopUpFrameSkin::addButtonClose(Group& parent)
{
    auto* button = parent.add<RyButton>(
        "buttonClose", Style::dynamicIcon("PopUp_OK"), Style::dynamicColor("buttonColor2Content"),
        Style::dynamicColorContentDown("buttonColor1ContentDown"), Style::dynamicColorUp("buttonColor2Up"),
        Style::dynamicColorDown("buttonColor2Down"), Style::dynamicColorBorder("buttonColor2Border"),
        Style::dynamicColorBorderDown("buttonColor2BorderDown"));
    if (_options.passesTaps)
        button->addEventListener(MouseEvent::CLICK, this, [this] { hostComponent()->close(); });
    return button;
}

QSizeF PopUpFrameSkin::roomForBody() const
{
    QSizeF room = size() - QSizeF(2 * screenMargin, 2 * screenMargin);
    if (_options.scalesToFit && !room.isEmpty())
        room *= std::max(sizes().times(leastRoom) / std::min(room.width(), room.height()), 1.0);
    return (room - QSizeF(0, sizes().button())).expandedTo({0, 0});
}

qreal PopUpFrameSkin::widthForTaps(qreal beside) const
{
    return roomForBody().width() / smallestScale - beside;
}

void PopUpFrameSkin::createChildren()
{
    SkinFor::createChildren();
    setStyle(Style::fontSize, fontSize());
}

void PopUpFrameSkin::styleSet(const StyleId& style)
{
    SkinFor::styleSet(style);
    if (style == Style::fontSize) {
        applyFrameSizes(sizes());
        applySizes(sizes());
    }
}

void PopUpFrameSkin::applyFrameSizes(const Sizes& sizes)
{
    _label->setMinHeight(sizes.title());
    _label->setPadding(sizes.margin(), 0);
    if (_footer)
        _footer->setPadding(sizes.margin(), 0, sizes.margin(), sizes.margin());
    if (_options.titleButton) {
        _buttonCancel->setSize(sizes.button(), sizes.button());
        _label->setRight(sizes.button() + 1);
    }
}

qreal PopUpFrameSkin::titleWidth() const
{
    return std::min(_label->measuredSize().width() + _label->right().value_or(0), roomForBody().width());
}

void PopUpFrameSkin::layOut(QSizeF size)
{
    applyColors();
    _label->setMaxWidth(std::max(roomForBody().width() - _label->right().value_or(0), 0.0));
    SkinFor::layOut(size);
}

void PopUpFrameSkin::applyColors()
{
    _veil->setFill(styleOr(Style::backgroundColor), styleOr(Style::backgroundAlpha));
    _area->setFill(styleOr(Style::areaColor));
    // Black stands for no border.
    const QRgb borderColor = styleOr(Style::borderColor);
    _border->setFill(borderColor, borderColor == 0 ? 0 : 1);
    _titleBar->setFill(styleOr(Style::titleBackgroundColor));
    _titleSeparator->setStroke(styleOr(Style::titleSeparatorColor), separatorWidth);

    // The label gets the keys too, since it resolves its colours itself at each refresh.
    _label->copyStyle(Style::color, *this, Style::titleFontColor);
    _label->copyStyle(Style::dynamicColor, *this, Style::dynamicTitleFontColor);
    _label->copyStyle(Style::backgroundColor, *this, Style::titleBackgroundColor);
    _label->copyStyle(Style::dynamicBackgroundColor, *this, Style::dynamicTitleBackgroundColor);
}

} // namespace ry
