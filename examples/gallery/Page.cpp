/*
 * Builds the gallery's page out of cards and keeps a record of the dialogs it can open. A card
 * stacks a heading, rows and groups of captioned tiles in one column. Each opener becomes a button
 * in a tile plus an entry in the page's map, which the screenshot code reads.
 */
#include "Page.h"

#include "ryComponents/buttons/RyButton.h"
#include "ryToolkit/graphics/Rect.h"

namespace ry::gallery {

namespace {

constexpr qreal spacing = 16;
constexpr qreal quietAlpha = 0.62;

} // namespace

Card::Card(const QString& title, const QString& note)
    : _column(add<VGroup>(With::fullWidth, With::padding(20, spacing), With::gap(spacing)))
{
    setPercentWidth(100);
    face().setRadius(10);
    face().setStroke(0, 1, 0.1);

    auto* heading = _column->add<VGroup>(With::fullWidth, With::gap(2));
    heading->add<RyLabel>(With::text(title), With::fullWidth, Style::dynamicFontSize(24),
                          Style::fontWeight(FontWeight::Bold));
    heading->add<RyLabel>(With::text(note), With::fullWidth, With::alpha(quietAlpha), Style::dynamicFontSize(18));
}

Group& Card::addTile(const QString& caption)
{
    // The group is made at the first sample and shared by the next ones. `row` resets the pointer,
    // so a sample after a row starts a new group below it.
    if (!_tiles)
        _tiles = _column->add<TileGroup>(With::fullWidth, With::gap(spacing));
    auto* tile = _tiles->add<VGroup>(With::align(HorizontalAlign::Center));
    auto* place = tile->add<VGroup>(With::fullSize, With::align(HorizontalAlign::Center, VerticalAlign::Middle));
    tile->add<RyLabel>(With::text(caption), With::alpha(quietAlpha), Style::dynamicFontSize(15));
    return *place;
}

Page::Page(IDataController& dataController, IUIController& uiController)
    : dataController(dataController)
    , uiController(uiController)
{
    setPadding(spacing);
    setGap(spacing);
}

Card& Page::card(const QString& title, const QString& note)
{
    return *adopt(std::make_unique<Card>(title, note));
}

void Page::addOpener(Card& card, const QString& label, const QString& caption, std::function<void(PopUpOpener&)> open)
{
    // The button gets the same action as the map. Labels are the keys, so a second opener with the
    // same label replaces the first one's entry.
    const auto& action = _openers[label] = [this, open = std::move(open)] { open(_opener); };
    card.sample<RyButton>(caption, With::label(label), With::fullWidth,
                          With::listener(MouseEvent::CLICK, this, action));
}

} // namespace ry::gallery
