#include "app/BuiltInClasses.h"

#include "ryDynamicSkins/Default/DefaultTheme.h"

namespace ry {

void registerBuiltInClasses()
{
    registerDefaultTheme();
}

} // namespace ry
