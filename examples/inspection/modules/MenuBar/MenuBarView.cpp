#include "MenuBarView.h"

#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/theming/Panel.h"
#include "ryToolkit/display/With.h"
#include "ryToolkit/layout/HGroup.h"
#include "ryToolkit/layout/VGroup.h"
#include "ryToolkit/stage/Stage.h"

using namespace ry;

namespace inspection {
namespace {

constexpr qreal buttonSide = 42;

// In multiples of the font size, which follows the screen's density.
constexpr qreal widthForOneRow = 49;
constexpr qreal widthForLabels = 22;
constexpr qreal widthForTitle = 18;
constexpr qreal heightForTwoRows = 20;
constexpr qreal widestTabs = 28;

} // namespace

MenuBarView::MenuBarView()
{
    auto* panel = add<Panel>(With::fullWidth, Style::dynamicOverlayColor("panelColorBackground"));
    _rows = panel->add<VGroup>(With::fullWidth, With::padding(10, 8), With::gap(4), Style::dynamicFontSize(21));

    auto* top = _rows->add<HGroup>(With::fullWidth, With::align(VerticalAlign::Middle));
    const auto onPanel = Style::dynamicColor("panelColorFont");
    top->add<RyLabel>(With::text("Qelvo"), onPanel, With::padding(8, 0, 4, 0), Style::dynamicFontSize(30),
                      Style::fontWeight(FontWeight::Bold));
    _title =
        top->add<RyLabel>("appTitle", onPanel, With::alpha(0.7), With::padding(2, 5, 0, 0), Style::translation(true));
    _middle = top->add<Group>(With::fullWidth, With::minWidth(0));
    _tools = top->add<HGroup>(With::gap(2));
    _tabs = _rows->add<HGroup>(With::fullWidth, With::top(0), With::horizontalCenter(0), With::gap(4));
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
    const qreal font = _title->fontSize();
    const bool isWide = size.width() >= widthForOneRow * font;
    // A phone on its side needs its height for the form, and makes do with the icons of the tabs.
    const bool isLow = stage() && stage()->height() < std::min(heightForTwoRows * font, size.width());
    const bool oneRow = isWide || isLow;
    const bool hasLabels = isWide || (!isLow && size.width() >= widthForLabels * font);
    _title->setShown(hasLabels || (!oneRow && size.width() >= widthForTitle * font));
    if (Group* place = oneRow ? _middle : _rows; _tabs->parentElement() != place)
        place->addElement(_tabs);
    _tabs->setMaxWidth(oneRow ? widestTabs * font : size.width());

    for (DisplayObject* element : _tabs->elements()) {
        auto* tab = static_cast<RyButton*>(element);
        if (const QString label = hasLabels ? tab->name() : QString(); label != tab->label())
            tab->setLabel(label);
    }
    RyModuleView::layOut(size);
}

} // namespace inspection
