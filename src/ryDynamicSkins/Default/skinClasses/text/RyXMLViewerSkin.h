#pragma once

#include "ryDynamicSkins/Default/skinClasses/text/ScrollingTextSkin.h"

namespace ry {

/// A text area with a thin, shadowed border. Its prompt is a plain label, made when it is first needed.
class RyXMLViewerSkin : public ScrollingTextSkin {
public:
    RyXMLViewerSkin();

protected:
    qreal borderWeight() const override { return 1; }
    qreal textMargin() const override { return 0; }
    void layOut(QSizeF size) override;
    void stateChanged() override;

private:
    Rect* _shadow;
};

} // namespace ry
