/*
 * Builds and sizes a text skin whose text sits in the viewport of a scroller. addScroller() has to
 * run before the first commit or layout, since both use what it creates without a null check. The
 * base class still places the border, background and prompt.
 */
#include "ryDynamicSkins/Default/skinClasses/text/ScrollingTextSkin.h"

#include "ryComponents/scrolling/RyScroller.h"
#include "ryToolkit/graphics/Rect.h"
#include "ryToolkit/text/EditableText.h"
#include "ryToolkit/text/Label.h"

namespace ry {

namespace {

constexpr qreal preferredWidthInEms = 15;
constexpr int preferredLines = 5;

} // namespace

void ScrollingTextSkin::addScroller()
{
    _scroller = add<RyScroller>("scroller", With::edges(1));
    addTextDisplay(*_scroller->addViewport());
    useContentBackground(*_background);
}

void ScrollingTextSkin::commitProperties()
{
    TextFieldSkin::commitProperties();
    // The prompt may not exist, so null entries are skipped.
    for (UIComponent* part : std::initializer_list<UIComponent*>{_textDisplay, _promptDisplay}) {
        if (!part)
            continue;
        part->copyStyle(Style::lineBreak, *this);
        part->copyStyle(Style::verticalAlign, *this);
    }
}

void ScrollingTextSkin::measure()
{
    const qreal inset = hasBorder() ? 2 * borderWeight() + textMargin() : 0;
    // At a font size of 12 this asks for 15 * 12 = 180 across.
    const QSizeF text(preferredWidthInEms * fontSize(), preferredLines * TextFormat::of(*this).lineSpacing());
    setMeasuredSize(text.grownBy(padding() + inset));
}

void ScrollingTextSkin::layOut(QSizeF size)
{
    _scroller->setEdges(hasBorder() ? borderWeight() : 0);
    TextFieldSkin::layOut(size);
}

} // namespace ry
