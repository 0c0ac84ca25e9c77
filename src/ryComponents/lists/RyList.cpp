/*
 * Skins the list and drops its selection before new items come in.
 */
#include "ryComponents/lists/RyList.h"

namespace ry {

RyList::RyList()
{
    useSkin("RyListSkin");
}

void RyList::setDataProvider(const QJsonArray& items)
{
    setSelectedIndex(noSelection);
    Themed::setDataProvider(items);
}

} // namespace ry
