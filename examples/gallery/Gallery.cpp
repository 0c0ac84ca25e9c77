/*
 * Builds the gallery window and keeps it in step with the chosen section, the switches and the
 * window's width. The constructor creates the controllers, then the bar and the body, and only
 * then shows the first section, which needs the menu and the page scroller. A choice in the menu
 * leads to `showSection`, which replaces the whole page. A switch reports its change to a function
 * that passes the new state to the UI controller, while `layOut` rearranges the menu and labels
 * when the width crosses `narrowWidth`.
 */
#include "Gallery.h"

#include "Page.h"
#include "ryClasses/RyModuleViewContainer.h"
#include "ryClasses/RyPopUpContainer.h"
#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/buttons/RyButtonGrid.h"
#include "ryComponents/scrolling/RyScroller.h"
#include "ryCore/dataManager/DataController.h"
#include "ryCore/uiManager/UIController.h"
#include "ryToolkit/display/Spacer.h"
#include "ryToolkit/layout/HGroup.h"

namespace ry::gallery {

namespace {

/// Below this width the menu moves from the side to the top, and the switches drop their labels.
constexpr qreal narrowWidth = 760;
constexpr qreal sideMenuWidth = 160;

/// Makes a button blend into the face behind it until it is chosen.
void blendIn(RyButton& button, const QString& faceKey, const QString& contentKey)
{
    DisplayObject::configure(button, Style::dynamicColorUp(faceKey), Style::dynamicColorBorder(faceKey),
                             Style::dynamicColor(contentKey), Style::dynamicColorContentDown("buttonColor2Content"));
}

} // namespace

// The initializers run in the order of the declarations in the header, so `_region` exists by the
// time the UI controller receives it.
Gallery::Gallery()
    : _region(add<RyModuleViewContainer>(With::edges(0)))
    , _dataController(std::make_unique<DataController>())
    , _uiController(
          std::make_unique<UIController>(UIController::Regions{_region}, *add<RyPopUpContainer>(With::edges(0))))
{
    _region->setStyle(Style::dynamicFontSize, 22);
    auto* column = _region->add<VGroup>(With::edges(0), With::gap(0));
    addBar(*column);
    addBody(*column);
    // Opens the first entry of `Section::all()`, which therefore must not be empty.
    showSection(Section::all().begin()->second->title);
    _uiController->refreshUI();
}

// The body of a destructor runs before the members are destroyed, so the controllers are still
// alive here. The `Stage` base goes only after them, which would be too late for the page.
Gallery::~Gallery()
{
    // The fields on the page use the controllers.
    delete _pageScroller;
}

// A title that no section has leaves the current page and the menu as they are.
void Gallery::showSection(const QString& title)
{
    for (const auto& [position, section] : Section::all()) {
        if (section->title != title)
            continue;
        // Fetched before `setViewport` puts the new page in its place, since the scroller would
        // then no longer lead to the old one.
        Group* previous = _pageScroller->viewport();
        auto* page = new Page(*_dataController, *_uiController);
        _pageScroller->setViewport(page);
        if (previous)
            previous->discard();

        section->build(*page);
        // Follows `build`, so that the skin reaches the elements that the section has just added.
        _region->refreshSkinFunction()(*page);
        // Brings the menu in line when the call came from code and not from a choice in the menu.
        _menu->setValue(title);
    }
}

Page& Gallery::page() const
{
    // The cast holds because `showSection` gives this scroller nothing but a `Page`, and the
    // constructor has already called it once.
    return static_cast<Page&>(*_pageScroller->viewport());
}

bool Gallery::turnPage()
{
    constexpr qreal overlap = 40;
    Group& page = *_pageScroller->viewport();
    const qreal end = page.contentHeight() - page.height();
    // One pixel of tolerance lets a fractional position count as the end. A page shorter than its
    // view has a negative end and so returns false at once.
    if (page.verticalScrollPosition() >= end - 1)
        return false;
    // With a view of 700 and content of 1500 the end is 800. Successive calls go from 0 to 660 and
    // then to 800, and the next returns false.
    page.setVerticalScrollPosition(std::min(page.verticalScrollPosition() + page.height() - overlap, end));
    return true;
}

void Gallery::flipSwitch(const QString& label)
{
    for (RyButton* button : _switches) {
        // Compares names, because `layOut` empties the visible labels in a narrow window.
        if (button->name() != label)
            continue;
        button->setIsToggled(!button->isToggled());
        // The function given to `addSwitch` runs on this event and reads the toggle state, so the
        // state has to be set first.
        button->dispatchEvent(Event::CHANGE);
    }
}

void Gallery::layOut(QSizeF size)
{
    const Axis axis = size.width() < narrowWidth ? Axis::Vertical : Axis::Horizontal;
    // `_bodyAxis` starts empty, which differs from either axis, so the first call always arranges
    // the body. Later calls do so only when the width crosses the limit: 759 is narrow, 760 is
    // not.
    if (std::exchange(_bodyAxis, axis) != axis) {
        const bool narrow = axis == Axis::Vertical;
        _body->setLayout(std::make_unique<LinearLayout>(axis, 0));
        _menuPanel->setPercentWidth(narrow ? Length(100) : Length());
        _menuPanel->setPercentHeight(narrow ? Length() : Length(100));
        // As many columns as entries puts the narrow menu in a single row.
        _menu->setRequestedColumnCount(narrow ? _menu->numElements() : 1);
        _menu->elementAt(0)->setMinWidth(narrow ? 0 : sideMenuWidth);
        _menuScroller->setStyle(Style::horizontalScrollPolicy, narrow ? ScrollPolicy::Auto : ScrollPolicy::Off);
        _menuScroller->setStyle(Style::verticalScrollPolicy, narrow ? ScrollPolicy::Off : ScrollPolicy::Auto);
        for (RyButton* button : _switches)
            button->setLabel(narrow ? QString() : button->name());
        _subtitle->setShown(!narrow);
    }
    // Comes last, so that this same pass already works with the new arrangement.
    Stage::layOut(size);
}

void Gallery::addBar(Group& column)
{
    auto* panel = column.add<Panel>(With::fullWidth, Style::dynamicOverlayColor("panelColorBackground"));
    auto* bar = panel->add<HGroup>(With::fullWidth, With::padding(16, 10), With::align(VerticalAlign::Middle));
    const auto onPanel = Style::dynamicColor("panelColorFont");
    bar->add<RyLabel>(With::text("Qelvo"), onPanel, Style::dynamicFontSize(30), Style::fontWeight(FontWeight::Bold));
    _subtitle = bar->add<RyLabel>(With::text("control gallery"), onPanel, With::alpha(0.7), With::padding(6, 4, 0, 0));
    // Takes the free width of the bar and so pushes the switches to its right end.
    bar->add<Spacer>(With::fullWidth);

    addSwitch(*bar, "Skin", "DrawingTool_Palette", [this](bool on) { _uiController->setSkin(on ? "Harbour" : ""); });
    addSwitch(*bar, "Deutsch", "UI_Language", [this](bool on) { _uiController->setLanguage(on ? "de_DE" : "en_US"); });
    addSwitch(*bar, "Touch", "Input_Numpad", [this](bool on) {
        _uiController->setTouchControl(on);
        _uiController->refreshUI();
    });
}

void Gallery::addSwitch(Group& bar, const QString& label, const QString& icon, std::function<void(bool)> apply)
{
    // The text is stored as the name only. `layOut` copies it to the label when the window is
    // wide, and `flipSwitch` finds the button by it.
    auto* button = bar.add<RyButton>(With::name(label), Style::dynamicIcon(icon), Style::dynamicFontSize(19));
    blendIn(*button, "panelColorBackground", "panelColorFont");
    button->setToggle(true);
    button->addEventListener(Event::CHANGE, this, [button, apply = std::move(apply)] { apply(button->isToggled()); });
    _switches.push_back(button);
}

void Gallery::addBody(Group& column)
{
    _body = column.add<Group>(With::fullSize);
    _menuPanel = _body->add<Panel>();
    _menuScroller = _menuPanel->add<RyScroller>(With::edges(0), Style::dynamicScrollbarSize(16));
    _menu =
        _menuScroller->addViewport()->add<RyButtonGrid>(With::padding(12), With::gap(4), Style::dynamicFontSize(20));

    _menu->initFromString(Section::titles().join(u','));
    // The entries exist only once `initFromString` has run, and the cast relies on each of them
    // being a `RyButton`.
    for (DisplayObject* entry : _menu->elements())
        blendIn(static_cast<RyButton&>(*entry), "textInputColorBackground", "fontColor1");
    _menu->addEventListener(Event::CHANGE, this, [this] { showSection(*_menu->value()); });

    auto* desk = _body->add<Panel>(With::fullSize, Style::dynamicOverlayColor("popUpAreaColor"));
    _pageScroller = desk->add<RyScroller>(With::edges(0), Style::horizontalScrollPolicy(ScrollPolicy::Off),
                                          Style::dynamicScrollbarSize(24));
}

} // namespace ry::gallery
