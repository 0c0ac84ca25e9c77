#include "ryModules/ResourceManager/ResourceManagerView.h"

#include "ryToolkit/layout/VGroup.h"

namespace ry {

ResourceManagerView::ResourceManagerView()
    : mainGroup(add<VGroup>("mainGroup", With::edges(0)))
{
}

} // namespace ry
