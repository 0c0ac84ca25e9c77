/*
 * Fills the whole skin with a single pager and handles no states.
 */
#include "ryDynamicSkins/Default/skinClasses/fields/RyDCPagerSkin.h"

#include "ryComponents/lists/RyPager.h"

namespace ry {

RyDCPagerSkin::RyDCPagerSkin()
    : Skin(State::enabled)
{
    add<RyPager>("pager", With::edges(0));
}

} // namespace ry
