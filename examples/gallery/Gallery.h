#pragma once

#include "ryToolkit/stage/Stage.h"

namespace ry {
class DataController;
class Panel;
class RyButton;
class RyButtonGrid;
class RyModuleViewContainer;
class RyScroller;
class UIController;
} // namespace ry

namespace ry::gallery {

class Page;

/// The window: a bar with the switches for skin, language and touch, a menu of the sections, and the chosen one's page.
/// It runs on the application's own controllers, so the switches load real packages from the storage directory.
class Gallery : public Stage {
public:
    Gallery();
    ~Gallery() override;

    void showSection(const QString& title);
    /// The page of the section that is shown.
    Page& page() const;
    /// Does what a tap on the switch of that label does.
    void flipSwitch(const QString& label);
    /// Scrolls the page on by what shows of it, less a little for context. False when its end shows already.
    bool turnPage();

protected:
    void layOut(QSizeF size) override;

private:
    void addBar(Group& column);
    void addSwitch(Group& bar, const QString& label, const QString& icon, std::function<void(bool)> apply);
    void addBody(Group& column);

    RyModuleViewContainer* _region;
    std::unique_ptr<DataController> _dataController;
    std::unique_ptr<UIController> _uiController;
    std::vector<RyButton*> _switches;
    DisplayObject* _subtitle = nullptr;
    Group* _body = nullptr;
    Panel* _menuPanel = nullptr;
    RyScroller* _menuScroller = nullptr;
    RyButtonGrid* _menu = nullptr;
    RyScroller* _pageScroller = nullptr;
    std::optional<Axis> _bodyAxis;
};

} // namespace ry::gallery
