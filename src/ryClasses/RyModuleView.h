#pragma once

#include "ryComponents/theming/Themed.h"
#include "ryToolkit/layout/Group.h"

namespace ry {

class RyLoadingIndicator;
class RyModuleController;
class RyModuleViewContainer;

/// The base of every module's view: a group that fills its screen region and keeps a loading indicator over its
/// content. That is the first `RyLoadingIndicator` that its constructor adds, or else one of its own.
class RyModuleView : public Themed<Group> {
public:
    RyModuleView();

    RyModuleController* controller() const;
    void setController(RyModuleController* controller);
    RyModuleViewContainer* viewContainer() const;
    void setViewContainer(RyModuleViewContainer* region);

    /// Set through the controller.
    bool loading() const { return _loading; }
    /// Null until the view is on a stage, and after `destroyView`.
    RyLoadingIndicator* loadingIndicator() const;
    void setLoadingInfoText(const QString& text);
    /// A negative value hides the bar.
    void setLoadingPercent(qreal percent);

    /// A hidden view takes no room either.
    void setVisible(bool visible) override;

    /// Both keep the element below the indicator. What is added after the view has been placed in its region is themed
    /// by passing it to `applyTheme`.
    void addElement(DisplayObject* element) override;
    void addElementAt(DisplayObject* element, int index) override;
    using Themed::applyTheme;

    /// Leaves the region and releases the indicator.
    virtual void destroyView();

protected:
    void createChildren() override;
    void measure() override;
    void layOut(QSizeF size) override;

private:
    friend class RyModuleController;

    void setLoading(bool loading);
    RyLoadingIndicator* findIndicator() const;

    Weak<RyModuleController> _controller;
    Weak<RyModuleViewContainer> _viewContainer;
    Weak<RyLoadingIndicator> _indicator;
    std::optional<QString> _loadingInfoText;
    std::optional<qreal> _loadingPercent;
    bool _loading = false;
};

} // namespace ry
