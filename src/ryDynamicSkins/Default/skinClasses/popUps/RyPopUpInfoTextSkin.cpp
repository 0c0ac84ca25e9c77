#include "ryDynamicSkins/Default/skinClasses/popUps/RyPopUpInfoTextSkin.h"

#include "ryComponents/text/RyTextArea.h"

namespace ry {

namespace {

// In multiples of the font size.
constexpr qreal narrowestText = 20;
constexpr qreal widestText = 30;
constexpr qreal textHeight = 14;
constexpr qreal shortestLine = 15;

} // namespace

RyPopUpInfoTextSkin::RyPopUpInfoTextSkin()
    : PopUpFrameSkin({.titleButton = true, .scalesToFit = false})
{
    _text = body()->add<Group>(With::fullWidth)->add<RyTextArea>("text");
    _text->setEditable(false);
}

void RyPopUpInfoTextSkin::applySizes(const Sizes& sizes)
{
    _text->setEdges(sizes.margin());
}

void RyPopUpInfoTextSkin::layOut(QSizeF size)
{
    const qreal margins = 2 * sizes().margin();
    const QSizeF room = (roomForBody() - QSizeF(margins, margins)).expandedTo({0, 0});
    const qreal widest = std::min(sizes().times(widestText), room.width());
    // The box is never scaled, so on a small and dense screen the text is, or a line would hold a single word.
    _text->setScale(std::min(widest / sizes().times(shortestLine), 1.0));
    const qreal width = widest / _text->scale();
    _text->setMinWidth(std::min(sizes().times(narrowestText), width));
    _text->setMaxWidth(width);
    _text->setSize(width, std::min(sizes().times(textHeight), room.height() / _text->scale()));
    // A long title must not widen the box either.
    innerGroup()->setMaxWidth(widest + margins);
    PopUpFrameSkin::layOut(size);
}

} // namespace ry
