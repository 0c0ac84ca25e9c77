/*
 * Chains the parts of a host backwards: each becomes its `_lastPart` and keeps the one before as
 * `_previous`.
 */
#include "ryToolkit/skins/SkinPart.h"

#include "ryToolkit/skins/Skinnable.h"

namespace ry {

Part::Part(Skinnable* host, const char* id, PartNeed need, Accepts accepts)
    : _id(id)
    , _accepts(accepts)
    , _previous(std::exchange(host->_lastPart, this))
    , _need(need)
{
}

void Part::reset()
{
    _element = nullptr;
    _factory = nullptr;
}

} // namespace ry
