/*
 * Builds controls, fields and dialogs, then walks the object tree and expects each skin in it to
 * have been asked for by name. A minimum count follows each walk, because a walk that meets no
 * skins would pass without checking anything.
 */
#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/lists/RyComboBox.h"
#include "ryComponents/lists/RyList.h"
#include "ryComponents/lists/RyPager.h"
#include "ryComponents/scrolling/RyScroller.h"
#include "ryComponents/sliders/RyHSlider.h"
#include "ryComponents/sliders/RyVSlider.h"
#include "ryDynamicComponents/RyDCCheckBox.h"
#include "ryDynamicComponents/RyDCComboBox.h"
#include "ryDynamicComponents/RyDCDataList.h"
#include "ryDynamicComponents/RyDCDate.h"
#include "ryDynamicComponents/RyDCImage.h"
#include "ryDynamicComponents/RyDCImageCarousel.h"
#include "ryDynamicComponents/RyDCInputArea.h"
#include "ryDynamicComponents/RyDCNumber.h"
#include "ryDynamicComponents/RyDCPager.h"
#include "ryDynamicComponents/RyDCYesNoBox.h"
#include "ryPopUps/RyPopUpAutorisation.h"
#include "ryPopUps/RyPopUpCalendar.h"
#include "ryPopUps/RyPopUpDataList.h"
#include "ryPopUps/RyPopUpError.h"
#include "ryPopUps/RyPopUpImage.h"
#include "ryPopUps/RyPopUpImageSelection.h"
#include "ryPopUps/RyPopUpInfoList.h"
#include "ryPopUps/RyPopUpInfoText.h"
#include "ryPopUps/RyPopUpKeyboard.h"
#include "ryPopUps/RyPopUpLoader.h"
#include "ryPopUps/RyPopUpNumpad.h"
#include "ryPopUps/RyPopUpOK.h"
#include "ryToolkit/display/With.h"
#include "support/ScriptedDevice.h"
#include "support/Shell.h"
#include "support/UI.h"

namespace ry::test {
namespace {

/// Counts the skinned elements in the tree, and fails for each whose skin was not chosen by a name.
int expectSkinsChosenByName(const QObject& root)
{
    int skinned = 0;
    // The search is recursive, so parts nested inside a skin are visited too, but the root itself
    // is not.
    for (const QObject* child : root.findChildren<QObject*>()) {
        const auto* element = dynamic_cast<const Skinnable*>(child);
        // Elements without a skin are passed over, and the message below may therefore dereference
        // the skin.
        if (!element || !element->skin())
            continue;
        ++skinned;
        EXPECT_FALSE(element->styleOr(Style::dynamicSkin).isEmpty())
            << typeid(*element).name() << " wears " << typeid(*element->skin()).name() << " without asking for it";
    }
    return skinned;
}

TEST(SkinNames, EverySkinOfAControlAndOfItsPartsIsChosenByName)
{
    UI ui;
    ui.add<RyHSlider>();
    ui.add<RyVSlider>();
    // The content is larger than the viewport in both directions, so there is something to scroll
    // each way.
    ui.add<RyScroller>(With::size(100, 100))->addViewport()->add<UIComponent>(With::size(500, 500));
    ui.add<RyComboBox>();
    ui.add<RyList>();
    ui.add<RyPager>();
    ui.add<RyButton>();
    ui.refresh();

    EXPECT_GT(expectSkinsChosenByName(ui.stage), 15);
}

// Adds one field per type, in the order given. The type's name serves as the node name, which
// keeps the nodes apart.
template<typename... Fields>
void addFields(Shell& shell)
{
    (shell.addField<Fields>(shell.node(typeid(Fields).name()), XML("field", {XML("label", "Label")})), ...);
}

// Opens the dialogs from left to right and closes none, so they are all there for the walk.
template<typename... Dialogs>
void openDialogs(Shell& shell)
{
    (shell.open<Dialogs>(), ...);
}

TEST(SkinNames, EverySkinOfAFieldAndOfADialogIsChosenByName)
{
    // The image source dialog asks this device's file browser, rather than leave Qt's own file dialog open.
    const ScriptedDevice device("LNX");
    // Declared after the device and so destroyed before it.
    Shell shell;
    addFields<RyDCInput, RyDCInputArea, RyDCNumber, RyDCDate, RyDCComboBox, RyDCCheckBox, RyDCYesNoBox, RyDCDataList,
              RyDCPager, RyDCImage, RyDCImageCarousel>(shell);
    openDialogs<RyPopUpKeyboard, RyPopUpNumpad, RyPopUpCalendar, RyPopUpDataList, RyPopUpInfoList, RyPopUpInfoText,
                RyPopUpOK, RyPopUpError, RyPopUpLoader, RyPopUpAutorisation, RyPopUpImageSelection, RyPopUpImage>(
        shell);
    shell.settle();
    // There are 23 fields and dialogs, so more than 60 skins can only be reached if their parts
    // are counted as well.
    EXPECT_GT(expectSkinsChosenByName(shell.stage), 60);
}

} // namespace
} // namespace ry::test
