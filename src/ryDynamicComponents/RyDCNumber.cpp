/*
 * Reads two key flags from the structure and passes them, together with the password flag, on to
 * the pop-up as its options.
 */
#include "ryDynamicComponents/RyDCNumber.h"
#include "ryClasses/StructureVocabulary.h"

#include "ryPopUps/RyPopUpNumpad.h"

namespace ry {

namespace {

[[maybe_unused]] const bool vocabulary = StructureVocabulary::add<RyDCNumber>({"allowDecimal", "allowMinus"});

} // namespace

RyDCNumber::RyDCNumber(bool skipDefaults)
    : RyDCInput(skipDefaults)
{
    setStyle(Style::popUp, Class<RyPopUp>::of<RyPopUpNumpad>());
}

void RyDCNumber::build(const XML& structure)
{
    // Both flags are set before the base builds, so whatever that build sets off already sees the
    // new values.
    _allowDecimal = structure.flag("allowDecimal");
    _allowMinus = structure.flag("allowMinus");
    RyDCInput::build(structure);
}

std::vector<XML> RyDCNumber::popUpOptions() const
{
    return {flagElement("displayAsPassword", displayAsPassword()), flagElement("allowDecimal", _allowDecimal),
            flagElement("allowMinus", _allowMinus)};
}

} // namespace ry
