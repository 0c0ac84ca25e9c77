#include "MenuBarView.h"

#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/theming/Panel.h"
#include "ryPlatform/translation/TranslationManager.h"
#include "ryToolkit/display/With.h"
#include "ryToolkit/layout/HGroup.h"
#include "ryToolkit/layout/VGroup.h"
#include "ryToolkit/stage/Stage.h"

#include <array>
#include <span>

using namespace ry;

namespace inspection {
namespace {

constexpr qreal buttonSide = 42;
constexpr qreal sidePadding = 10;
constexpr qreal tabGap = 4;

// In multiples of the font size, which follows the screen's density.
constexpr qreal heightForTwoRows = 20;
constexpr qreal widestTabs = 28;

} // namespace

MenuBarView::MenuBarView()
{
    // The bar takes the width of its region, and fits its content into that.
    setMinWidth(0);
    auto* panel = add<Panel>(With::fullWidth, With::minWidth(0), Style::dynamicOverlayColor("panelColorBackground"));
    _rows = panel->add<VGroup>(With::fullWidth, With::minWidth(0), With::padding(sidePadding, 8), With::gap(4),
                               Style::dynamicFontSize(21));

    _top = _rows->add<HGroup>(With::fullWidth, With::align(VerticalAlign::Middle));
    const auto onPanel = Style::dynamicColor("panelColorFont");
    _top->add<RyLabel>(With::text("Qelvo"), onPanel, With::padding(8, 0, 4, 0), Style::dynamicFontSize(30),
                       Style::fontWeight(FontWeight::Bold));
    _title =
        _top->add<RyLabel>("appTitle", onPanel, With::alpha(0.7), With::padding(2, 5, 0, 0), Style::translation(true));
    _middle = _top->add<Group>(With::fullWidth, With::minWidth(0));
    _tools = _top->add<HGroup>(With::gap(2));
    _tabs = _rows->add<HGroup>(With::fullWidth, With::top(0), With::horizontalCenter(0), With::gap(tabGap));

    // The texts of another language may leave room for more.
    TranslationManager::instance().addEventListener(Event::CHANGE, this, [this] {
        _room.reset();
        invalidateLayout();
    });
}

void MenuBarView::setTitle(const QString& title)
{
    _title->setText(title);
}

RyButton& MenuBarView::addTab(const QString& id, const QString& icon, const QString& label)
{
    RyButton& tab = addButton(*_tabs, id, icon);
    configure(tab, With::fullWidth, With::name(label));
    invalidateLayout();
    return tab;
}

RyButton& MenuBarView::addTool(const QString& id, const QString& icon)
{
    return addButton(*_tools, id, icon);
}

RyButton& MenuBarView::addButton(Group& row, const QString& id, const QString& icon)
{
    // It blends into the bar until it is chosen.
    auto* button = row.add<RyButton>(
        id, With::minWidth(buttonSide), With::minHeight(buttonSide), Style::dynamicIcon(icon), Style::translation(true),
        Style::dynamicColorUp("panelColorBackground"), Style::dynamicColorBorder("panelColorBackground"),
        Style::dynamicColor("panelColorFont"), Style::dynamicColorContentDown("buttonColor2Content"));
    applyTheme(*button);
    return *button;
}

void MenuBarView::layOut(QSizeF size)
{
    // From the most that the bar shows to the least. A phone on its side needs its height for the form.
    static constexpr std::array upright{
        Arrangement{.oneRow = true, .labels = true, .title = true},
        Arrangement{.oneRow = false, .labels = true, .title = true},
        Arrangement{.oneRow = false, .labels = true, .title = false},
        Arrangement{.oneRow = false, .labels = false, .title = true},
        Arrangement{.oneRow = false, .labels = false, .title = false},
    };
    static constexpr std::array low{
        Arrangement{.oneRow = true, .labels = true, .title = true},
        Arrangement{.oneRow = true, .labels = false, .title = true},
        Arrangement{.oneRow = true, .labels = false, .title = false},
    };

    const qreal font = _title->fontSize();
    const bool isLow = stage() && stage()->height() < std::min(heightForTwoRows * font, size.width());
    const std::span<const Arrangement> choices = isLow ? std::span<const Arrangement>(low) : upright;
    // Another room may take more again. What is on the bar is measured, so the choice goes down from the richest
    // until that fits.
    if (const Room room{size.width(), isLow, font}; room != _room) {
        _room = room;
        _choice = 0;
    }
    if (_arranged == choices[_choice] && !fits(size.width()) && _choice + 1 < choices.size())
        ++_choice;
    arrange(choices[_choice], size.width());
    RyModuleView::layOut(size);
}

/// Whether the bar as it is arranged now fits the width. The tabs share their row evenly, so each needs the room of the
/// widest.
bool MenuBarView::fits(qreal width) const
{
    const Elements& tabs = _tabs->elements();
    qreal widest = 0;
    for (const DisplayObject* tab : tabs)
        widest = std::max(widest, tab->measuredSize().width());
    const qreal tabsWidth = tabs.empty() ? 0 : (widest + tabGap) * qreal(tabs.size()) - tabGap;

    const bool oneRow = _tabs->parentElement() == _middle;
    const qreal besideTabs = _top->measuredSize().width() - (oneRow ? _middle->measuredSize().width() : 0);
    const qreal rowWidth = oneRow ? besideTabs + tabsWidth : std::max(besideTabs, tabsWidth);
    return rowWidth + 2 * sidePadding <= width && (!oneRow || tabsWidth <= widestTabs * _title->fontSize());
}

void MenuBarView::arrange(const Arrangement& arrangement, qreal width)
{
    // What the bar then needs is measured before the next pass, which may choose less again.
    if (std::exchange(_arranged, arrangement) != arrangement)
        invalidateLayout();
    _title->setShown(arrangement.title);
    if (Group* place = arrangement.oneRow ? _middle : _rows; _tabs->parentElement() != place)
        place->addElement(_tabs);
    _tabs->setMaxWidth(arrangement.oneRow ? widestTabs * _title->fontSize() : width);

    for (DisplayObject* element : _tabs->elements()) {
        auto* tab = static_cast<RyButton*>(element);
        if (const QString label = arrangement.labels ? tab->name() : QString(); label != tab->label())
            tab->setLabel(label);
    }
}

} // namespace inspection
