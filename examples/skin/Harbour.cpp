// The skin "Harbour": navy and teal, softer buttons, a spinner of its own and another background picture.

#include "ryDynamicSkins/Default/skinClasses/buttons/ButtonSkinBase.h"
#include "ryDynamicSkins/Theme.h"
#include "ryPlatform/classes/PackageEntry.h"
#include "ryToolkit/display/With.h"
#include "ryToolkit/graphics/Rect.h"

namespace {

using namespace ry;

class SoftButtonSkin : public ButtonSkinBase {
public:
    SoftButtonSkin()
    {
        constexpr qreal radius = 8;
        auto* face = add<Rect>("bg", With::edges(0), With::radius(radius));
        auto* border = add<Rect>("border", With::edges(0), With::radius(radius));
        addContent(*face, *border);
    }
};

} // namespace

void qelvoRegisterClasses(ry::ClassRegistry& registry)
{
    const ry::Theme theme("Harbour", registry);

    // The theme copies the files. Left in place, they would hide those of a newer version loaded in the same run.
    Q_INIT_RESOURCE(Harbour);
    theme.addFolder(":/Harbour");
    Q_CLEANUP_RESOURCE(Harbour);

    theme.addSkin<SoftButtonSkin>("RyButtonSkin");
}
