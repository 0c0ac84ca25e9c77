#pragma once

#include "ryToolkit/skins/Skin.h"

namespace ry {

class RyButton;
class RyIconImage;
class RyLoadingIndicator;

/// The photo. In `loading` an indicator covers it, and in `refresh` a broken link stands over a button.
class RyDCImageSkin : public Skin {
public:
    RyDCImageSkin();

protected:
    void stateChanged() override;
    void measure() override;
    void layOut(QSizeF size) override;

private:
    RyLoadingIndicator* _loadingIndicator;
    RyButton* _refreshButton;
    RyIconImage* _refreshIcon;
};

} // namespace ry
