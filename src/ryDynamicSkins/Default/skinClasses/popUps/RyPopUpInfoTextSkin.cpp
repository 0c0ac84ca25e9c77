#include "ryDynamicSkins/Default/skinClasses/popUps/RyPopUpInfoTextSkin.h"

#include "ryComponents/text/RyTextArea.h"

namespace ry {

namespace {

// In multiples of the font size.
constexpr qreal narrowestText = 20;
constexpr qreal widestText = 30;
constexpr qreal textHeight = 14;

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
    _text->setMinWidth(std::min(sizes().times(narrowestText), widest));
    _text->setMaxWidth(widest);
    _text->setSize(widest, std::min(sizes().times(textHeight), room.height()));
    // A long title must not widen the box either.
    innerGroup()->setMaxWidth(widest + margins);
    PopUpFrameSkin::layOut(size);
}

} // namespace ry
