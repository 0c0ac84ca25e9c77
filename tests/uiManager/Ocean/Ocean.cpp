#include "ryDynamicSkins/Default/skinClasses/buttons/RyButtonSkin.h"
#include "ryDynamicSkins/Theme.h"
#include "ryPlatform/classes/PackageEntry.h"
#include "ryToolkit/display/With.h"
#include "ryToolkit/graphics/Rect.h"

namespace ry {
namespace {

/// The built-in button with a green stripe along its top.
class StripedButtonSkin : public RyButtonSkin {
public:
    StripedButtonSkin()
    {
        add<Rect>("stripe", With::left(0), With::right(0), With::top(0), With::height(4))->setFill(0x00ff00);
    }
};

} // namespace
} // namespace ry

void qelvoRegisterClasses(ry::ClassRegistry& registry)
{
    const ry::Theme skin("Ocean", registry);
    skin.addFolder(":/Ocean");
    skin.addSkin<ry::StripedButtonSkin>("RyButtonSkin");

    // The same package also stands in for the module "Tyres".
    ry::Theme("Tyres", registry)
        .setColorClass({"<c><treadColor>0x123456</treadColor><fontColor2>0x1</fontColor2></c>"});
}
