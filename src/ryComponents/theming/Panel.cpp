/*
 * Stretches a rectangle over the whole group as its face.
 */
#include "ryComponents/theming/Panel.h"

#include "ryToolkit/display/With.h"
#include "ryToolkit/graphics/Rect.h"

namespace ry {

namespace {

constexpr ThemeKey keys[] = {{Style::dynamicOverlayColor, Style::backgroundColor, "textInputColorBackground"}};

} // namespace

Panel::Panel()
    : _face(add<Rect>(With::edges(0)))
{
    useKeys(keys);
}

void Panel::layOut(QSizeF size)
{
    // The colour is read at each layout, so a newly resolved one shows from the next layout on.
    _face->setFill(styleOr(Style::backgroundColor));
    Themed::layOut(size);
}

} // namespace ry
