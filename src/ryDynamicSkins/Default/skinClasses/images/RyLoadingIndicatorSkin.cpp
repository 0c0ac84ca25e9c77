#include "ryDynamicSkins/Default/skinClasses/images/RyLoadingIndicatorSkin.h"

#include "ryComponents/theming/Panel.h"
#include "ryPlatform/clock/Clock.h"
#include "ryToolkit/display/Spacer.h"
#include "ryToolkit/display/With.h"
#include "ryToolkit/events/DisplayEvent.h"
#include "ryToolkit/graphics/Rect.h"
#include "ryToolkit/layout/VGroup.h"

namespace ry {

namespace {

constexpr qreal animationSpeed = 0.05; ///< Seconds between two steps.
constexpr qreal stepDegrees = 45;
constexpr qreal driftDegrees = -3;

/// The icon is a share of the main group, which therefore stops growing with the screen.
constexpr qreal mainGroupMaxHeight = 320;
constexpr qreal barMaxWidth = 320;
constexpr qreal barHeight = 10;
constexpr qreal barInset = 2;
constexpr qreal plateMargin = 20;
constexpr qreal plateRadius = 12;

} // namespace

RyLoadingIndicatorSkin::RyLoadingIndicatorSkin()
{
    _overlay = add<Rect>("overlay", With::edges(0));
    _plate = add<Panel>(With::includeInLayout(false), Style::dynamicOverlayColor("popUpAreaColor"),
                        [](Panel& plate) { plate.face().setRadius(plateRadius); });
    _mainGroup = add<VGroup>("mainGroup", With::fullSize, With::centered, With::maxHeight(mainGroupMaxHeight),
                             With::padding(4), With::align(HorizontalAlign::Center, VerticalAlign::Middle));
    _spacer = _mainGroup->add<Spacer>("spacer");
    _icon = _mainGroup->add<RyIconImage>("icon", With::fullSize, Style::dynamicIcon("LoadingIndicator"));
    _label = _mainGroup->add<RyLabel>("loadingLabel", With::fullWidth, Style::textAlign(TextAlign::Center),
                                      Style::translation(true), Style::dynamicBackgroundColor({}));
    _barGroup = _mainGroup->add<Group>("barGroup", With::percentWidth(60), With::minWidth(0),
                                       With::maxWidth(barMaxWidth), With::height(barHeight));
    _barBorder = _barGroup->add<Rect>("barBorder", With::edges(0), With::radius(barHeight / 2));
    _bar = _barGroup->add<Rect>("bar", With::includeInLayout(false), With::x(barInset), With::y(barInset),
                                With::height(barHeight - 2 * barInset), With::radius(barHeight / 2 - barInset));

    _mainGroup->addEventListener(DisplayEvent::UPDATE_COMPLETE, this, &RyLoadingIndicatorSkin::placePlate);
    startFrames([this] {
        showProgress();
        spin();
        showOverlay();
    });
}

void RyLoadingIndicatorSkin::layOut(QSizeF size)
{
    showOverlay();
    _overlay->setFill(style(Style::backgroundColor).value_or(0), styleOr(Style::backgroundAlpha));

    _icon->setStyle(Style::iconScale, styleOr(Style::indicatorSize, 1));
    balanceIcon();
    _barBorder->setStroke(styleOr(Style::color));
    _bar->setFill(styleOr(Style::color));
    SkinFor::layOut(size);
}

/// A text would be lost on whatever the indicator covers, so it stands on a plate together with the icon and the bar.
void RyLoadingIndicatorSkin::placePlate()
{
    _plate->setVisible(_label->visible() && !_label->text().isEmpty());
    QRectF content = _label->layoutBounds();
    const qreal spare = std::max(content.width() - _label->measuredSize().width(), 0.0) / 2;
    content.adjust(spare, 0, -spare, 0);
    content.setTop(_icon->y());
    if (_barGroup->visible())
        content |= _barGroup->layoutBounds();
    content += QMarginsF(plateMargin, plateMargin, plateMargin, plateMargin);
    _plate->setLayoutBounds(content.translated(_mainGroup->position()) & QRectF({}, size()));
}

/// The overlay tints what the indicator lies over. Over nothing it would tint only the window, and a layer as large as
/// the region would be drawn anew with every step of the icon.
void RyLoadingIndicatorSkin::showOverlay()
{
    const RyLoadingIndicator* host = hostComponent();
    bool coversSomething = false;
    if (const DisplayObject* parent = host->parentElement()) {
        for (const DisplayObject* below : parent->elements()) {
            if (below == host)
                break;
            coversSomething = coversSomething || below->visible();
        }
    }
    _overlay->setVisible(coversSomething && style(Style::backgroundColor) && styleOr(Style::background));
}

void RyLoadingIndicatorSkin::showProgress()
{
    const qreal progress = hostComponent()->progress();
    _barGroup->setShown(progress >= 0);
    if (progress >= 0)
        _bar->setWidth(std::max(0.0, _barGroup->width() - 2 * barInset) * progress / 100);
}

void RyLoadingIndicatorSkin::spin()
{
    qreal rotation = _icon->iconRotation() + driftDegrees;
    if (qreal(++_counter) / Clock::instance().frameRate() >= animationSpeed) {
        _counter = 0;
        rotation += stepDegrees;
    }
    _icon->setIconRotation(std::fmod(rotation, 360));
}

/// The spacer above the icon is as high as what stands below it, which keeps the icon in the middle.
void RyLoadingIndicatorSkin::balanceIcon()
{
    const auto heightOf = [](const DisplayObject* part) {
        return part->visible() ? part->preferredSize().height() : 0;
    };
    const qreal gap = _label->visible() && _barGroup->visible() ? _mainGroup->gap() : 0;
    _spacer->setShown(_label->visible() || _barGroup->visible());
    _spacer->setHeight(heightOf(_label) + heightOf(_barGroup) + gap);
}

} // namespace ry
