#pragma once

#include "ryCommonLibrary/interfaces/IDataController.h"
#include "ryCommonLibrary/interfaces/IRyPopUp.h"
#include "ryCommonLibrary/interfaces/IUIController.h"
#include "ryComponents/theming/Themed.h"
#include "ryToolkit/skins/SkinnableContainer.h"

namespace ry {

/// The base of every dialog. It covers the pop-up layer and scales its panel down until that fits.
///
/// A subclass names its skin with `useSkin` and fills its parts in `initStructure`. Its one instance serves every
/// showing, so each structure must reset what the last one left, and `destroy` must leave the result readable. While it
/// is the front dialog, every `KeyboardEvent` bubbles to it. `PopUpOpener` is the way to show it.
class RyPopUp : public Themed<SkinnableContainer>, public IRyPopUp {
public:
    /// The panel, which lies within `contentGroup`.
    SkinPart<Group> innerGroup{this, "innerGroup"};

    RyPopUp();

    XML structureXML() const override { return _structure; }
    void setStructureXML(const XML& structure) override;
    void initControllers(IDataController* dataController, IUIController* uiController) override;
    QString getValueAsText() const override { return {}; }
    void destroy() override {}
    bool fpsBoost() const override { return false; }

    /// The user accepts: dispatches `Event::CLOSE`.
    virtual void close();
    /// The user dismisses the dialog: dispatches `Event::CANCEL`.
    virtual void cancel();

protected:
    /// Runs for each structure and for each new skin, always with the skin's parts in place. The structure is null when
    /// none has been set yet.
    virtual void initStructure(const XML& /*structure*/) {}
    /// Whether there is a skin with all its parts.
    bool childrenReady() const { return _childrenReady; }

    void partAdded(const Part& part) override;
    void partRemoved(const Part& part) override;
    void skinAttached() override;

    /// Null until `initControllers`.
    Weak<IDataController> dataController;
    Weak<IUIController> uiController;

private:
    void applyStructure();
    void fitPanel();

    XML _structure;
    bool _childrenReady = false;
};

} // namespace ry
