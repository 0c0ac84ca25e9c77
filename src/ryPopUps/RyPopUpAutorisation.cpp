/*
 * Gives the input the node `_url`, filled with the default domain, from which `urlString` reads
 * the answer.
 */
#include "ryPopUps/RyPopUpAutorisation.h"

#include "ryPlatform/Settings.h"

namespace ry {

RyPopUpAutorisation::RyPopUpAutorisation()
{
    useSkin("RyPopUpAutorisationSkin");
}

void RyPopUpAutorisation::initStructure(const XML& structure)
{
    if (!structure)
        return;
    _url = XML("url", settings::defaultDomain());
    url->init(dataController, uiController, _url);
}

} // namespace ry
