#pragma once

#include "ryDynamicSkins/Default/skinClasses/text/TextFieldSkin.h"

namespace ry {

class RyScroller;

/// What the skins for many lines add: the text lies in a scroller, the background follows `contentBackgroundColor`, and
/// `lineBreak` and `verticalAlign` are handed on too. They ask for a few lines' room, however long the text is.
class ScrollingTextSkin : public TextFieldSkin {
protected:
    /// Adds the scroller and the text within it.
    void addScroller();

    QRectF borderlessPromptBox(QSizeF size) const override { return {{1, 1}, size - QSizeF(1, 1)}; }
    void commitProperties() override;
    void measure() override;
    void layOut(QSizeF size) override;

private:
    RyScroller* _scroller = nullptr;
};

} // namespace ry
