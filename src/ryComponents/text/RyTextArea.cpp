/*
 * Ties selection to editing, and switches translation and the on-screen keyboard off during
 * construction.
 */
#include "ryComponents/text/RyTextArea.h"

namespace ry {

RyTextArea::RyTextArea()
    : ThemedTextField("RyTextAreaSkin")
{
    setStyle(Style::translation, false);
    suppressSoftKeyboard();
}

void RyTextArea::setEditable(bool editable)
{
    setSelectable(editable);
    ThemedTextField::setEditable(editable);
}

} // namespace ry
