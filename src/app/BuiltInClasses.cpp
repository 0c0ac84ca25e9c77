/*
 * Adds the default theme and the info pop-up, keyed by the name data lists use, to the class
 * registry.
 */
#include "app/BuiltInClasses.h"

#include "ryComponents/tables/RyDataList.h"
#include "ryDynamicSkins/Default/DefaultTheme.h"
#include "ryPlatform/classes/ClassRegistry.h"
#include "ryPopUps/RyPopUpInfoList.h"

namespace ry {

void registerBuiltInClasses()
{
    registerDefaultTheme();
    ClassRegistry::instance().add<RyPopUp, RyPopUpInfoList>(RyDataList::infoDialogName);
}

} // namespace ry
