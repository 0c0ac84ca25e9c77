#pragma once

#include "ryCommonLibrary/interfaces/IDataController.h"
#include "ryCommonLibrary/interfaces/IStructureController.h"
#include "ryCommonLibrary/interfaces/IUIController.h"
#include "ryPlatform/clock/Timer.h"

#include <any>
#include <deque>

namespace ry {

class RegExpWatcher;
class RyModuleView;

/// The base of every module's controller. It owns the module's node in the data layer, keeps the flags `visible`,
/// `included` and `valid` in that node's `moduleFlags`, and dispatches `Event::COMPLETE` when the module is built.
///
/// A module overrides the hooks. It may be removed at any time, from its own hooks and listeners too: controller and
/// view then live until control is back in the event loop, but the members below are null.
class RyModuleController : public virtual EventDispatcher {
public:
    RyModuleController();
    ~RyModuleController() override;

    /// Places the view, hidden, applies the structure's flag rules and runs `build`. Unless that queues something,
    /// `Event::COMPLETE` comes before this returns.
    RyModuleController* init(IDataController* dataController, IStructureController* structureController,
                             IUIController* uiController, const XML& structure);

    RyModuleView* view() const;
    void setView(RyModuleView* view);

    /// The name of the structure node, of the module node and of the view.
    QString name() const { return dataXML.name(); }
    QString label() const { return structureXML.attribute("label"); }

    /// While loading, the view shows its indicator and the module is not valid.
    bool loading() const;
    void setLoading(bool loading);
    /// Replaces a `valid` that an earlier controller has left in the node, unless this one has written its own.
    void claimValidFlag();

    /// The UI controller calls these to tell the module; they do not change the screen.
    void showView();
    void hideView();
    void moveView() { onMoveView(); }
    void clearController() { clear(); }

    /// Ends the build and the flags and runs `destroy`. A second call does nothing.
    void destroyController(bool deleteData = true);
    bool isDestroyed() const { return _isDestroyed; }

protected:
    /// Builds the module at once, or fills `buildElementQueue` to spread the work over frames.
    virtual void build(const XML& /*structure*/) {}
    /// Builds one entry of the queue, and may queue more.
    virtual void buildElement(const std::any& /*entry*/) {}
    /// Sets `loading` and hands one entry a frame to `buildElement`.
    virtual void buildElementStart();
    /// Runs on the frame after the last entry. An override must end with `Event::COMPLETE` too.
    virtual void buildElementReady();

    virtual void onShowView() {}
    virtual void onHideView() {}
    virtual void onMoveView() {}
    virtual void clear() {}
    /// The last moment at which the controllers, the view and the module node are there.
    virtual void destroy() {}

    /// The module node's child of that name, appended when there is none. Changes to a `noSave` node write no file.
    XML createNode(const QString& name, bool noSave = false);

    bool included() const;
    void setIncluded(bool included);
    bool valid() const;
    void setValid(bool valid);
    bool isVisible() const;
    /// Runs `showView` or `hideView`. To change the screen, ask the UI controller.
    void setIsVisible(bool visible);

    /// Works `valid` out anew: false while loading, else the value of `validFlag`, else true.
    virtual void validChange();

    Weak<IDataController> dataController;
    Weak<IStructureController> structureController;
    Weak<IUIController> uiController;
    XML dataXML;
    XML structureXML;
    /// Null unless the structure has an expression for the flag.
    std::unique_ptr<RegExpWatcher> visibleFlag;
    std::unique_ptr<RegExpWatcher> includedFlag;
    std::unique_ptr<RegExpWatcher> validFlag;
    std::deque<std::any> buildElementQueue;

private:
    void createFlags();
    void applyVisibleRule();
    void applyIncludedRule();
    void applyValidRule();
    void startBuild();
    void buildNextElement();
    XML::MissingChildTrace traceStructureLookups() const;
    void requestVisibility(bool visible);
    void recordVisibility(bool visible);
    XML flag(QAnyStringView name) const;

    Weak<RyModuleView> _view;
    Timer _buildTimer{[this] { buildNextElement(); }};
    bool _hasWrittenValid = false;
    bool _isDestroyed = false;
};

} // namespace ry
