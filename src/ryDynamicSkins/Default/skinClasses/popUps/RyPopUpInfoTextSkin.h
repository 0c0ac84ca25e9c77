#pragma once

#include "ryDynamicSkins/Default/skinClasses/popUps/PopUpFrameSkin.h"

namespace ry {

class RyTextArea;

/// A read-only text that scrolls. The box is never scaled; on a small screen the text gets less room instead.
class RyPopUpInfoTextSkin : public PopUpFrameSkin {
public:
    RyPopUpInfoTextSkin();

protected:
    void applySizes(const Sizes& sizes) override;
    void layOut(QSizeF size) override;

private:
    RyTextArea* _text;
};

} // namespace ry
