#pragma once

#include "ryClasses/RyPopUp.h"
#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/images/RyCamera.h"

namespace ry {

/// Shows the live camera picture and takes a snapshot on `close`. Its structure has the children `label` and
/// `imageSize`, the capture size.
class RyPopUpImageCamera : public RyPopUp {
public:
    SkinPart<RyLabel> label{this, "label", Required};
    SkinPart<RyCamera> camera{this, "camera", Required};
    SkinPart<RyButton> buttonCancel{this, "buttonCancel"};
    SkinPart<RyButton> buttonClose{this, "buttonClose"};

    RyPopUpImageCamera();

    /// The raw pixels that the last `close` took; empty when the camera had no picture.
    const QByteArray& snapShot() const { return _snapShot; }

    void close() override;

protected:
    void initStructure(const XML& structure) override;

private:
    QByteArray _snapShot;
};

} // namespace ry
