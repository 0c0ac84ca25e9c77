#include "Page.h"
#include "ryComponents/images/RyIconImage.h"

#include <QDir>
#include <QRegularExpression>

namespace ry::gallery {
namespace {

/// Takes the icons whose names begin with the prefix out of the list and shows them under the rest of their names.
void showFamily(Page& page, QStringList& names, const QString& prefix, const QString& title)
{
    Card& card = page.card(title, prefix.isEmpty() ? "Each icon is a silhouette, sharp at any size and in any colour."
                                                   : "These names begin with " + prefix + ".");
    for (const QString& name : names.filter(QRegularExpression('^' + prefix))) {
        card.sample<RyIconImage>(name.sliced(prefix.size()), With::size(40, 40), Style::dynamicIcon(name),
                                 Style::dynamicColor("buttonColor1Up"));
        names.removeOne(name);
    }
}

const Section icons(50, "Icons", [](Page& page) {
    QStringList names = QDir(":/ryDynamicSkins/Default/icons").entryList().replaceInStrings(".svg", "");
    showFamily(page, names, "UI_", "Actions");
    showFamily(page, names, "DrawingTool_", "Drawing tool");
    showFamily(page, names, "Input_", "Fields");
    showFamily(page, names, "PopUp_Keyboard_", "Keyboard");
    showFamily(page, names, "PopUp_", "Dialogs");
    showFamily(page, names, "", "Other controls");
});

} // namespace
} // namespace ry::gallery
