/*
 * Gives a split row a text area as its editor and disables it along with the field.
 */
#include "ryDynamicSkins/Default/skinClasses/fields/RyDCInputAreaSkin2.h"

#include "ryComponents/text/RyTextArea.h"

namespace ry {

RyDCInputAreaSkin2::RyDCInputAreaSkin2()
    : _input(addEditor<RyTextArea>("itemInput"))
{
}

void RyDCInputAreaSkin2::stateChanged()
{
    _input->setEnabled(!isIn(State::disabled));
}

} // namespace ry
