#include "ryDynamicSkins/Default/DefaultTheme.h"

#include "ryDynamicSkins/Theme.h"

// Made by the build: it includes every header in skinClasses.
#include "DefaultSkinClasses.h"

namespace ry {

void registerDefaultTheme()
{
    const Theme theme("Default");
    theme.addFolder(":/ryDynamicSkins/Default");

// A built-in skin goes by the name of its class.
#define SKIN(Class) theme.addSkin<Class>(#Class)

    // Buttons
    SKIN(RyButtonSkin);
    SKIN(RyButtonRoundSkin);
    SKIN(RyButtonCheckBoxSkin);

    // Loading indicator and image
    SKIN(RyLoadingIndicatorSkin);
    SKIN(RyImageSkin);

    // Text
    SKIN(RyTextInputSkin);
    SKIN(RyTextAreaSkin);
    SKIN(RyXMLViewerSkin);
    SKIN(RyFocusSkinSimpleStroke);

    // Scrolling and sliders
    SKIN(RyScrollerSkin);
    SKIN(RyScrollerSkinTouch);
    SKIN(RyVScrollBarSkin);
    SKIN(RyHScrollBarSkin);
    SKIN(RyScrollBarButtonSkin);
    SKIN(RyVScrollBarTrackSkin);
    SKIN(RyHScrollBarTrackSkin);
    SKIN(RyVScrollBarThumbSkin);
    SKIN(RyHScrollBarThumbSkin);
    SKIN(RyVSliderSkin);
    SKIN(RyHSliderSkin);
    SKIN(RySliderThumbSkin);
    SKIN(RySliderTrackSkin);

    // Lists, combo box and pager
    SKIN(RyItemRendererSimpleSkin);
    SKIN(RyListSkin);
    SKIN(RyComboBoxSkin);
    SKIN(RyPagerSkin);

    // Data-list rows and cells
    SKIN(RyItemRendererDataListSkin);
    SKIN(RyItemRendererDataListCellDefaultSkin);
    SKIN(RyItemRendererDataListCellInfoSkin);

    // Text, number and date fields
    SKIN(RyDCInputSkin);
    SKIN(RyDCInputAreaSkin);
    SKIN(RyDCInputAreaSkin2);

    // Choice and list fields
    SKIN(RyDCComboBoxSkin);
    SKIN(RyDCCheckBoxSkin);
    SKIN(RyDCYesNoBoxSkin);
    SKIN(RyDCDataListSkin);
    SKIN(RyDCPagerSkin);

    // Image fields
    SKIN(RyDCImageSkin);
    SKIN(RyDCImageCarouselSkin);

    // Message dialogs
    SKIN(RyPopUpErrorSkin);
    SKIN(RyPopUpInfoTextSkin);
    SKIN(RyPopUpLoaderSkin);
    SKIN(RyPopUpOKSkin);

    // Domain dialog, keyboard, numeric pad and calendar
    SKIN(RyPopUpAutorisationSkin);
    SKIN(RyPopUpKeyboardSkin);
    SKIN(RyPopUpNumpadSkin);
    SKIN(RyPopUpCalendarSkin);

    // List dialogs
    SKIN(RyPopUpDataListSkin);
    SKIN(RyPopUpInfoListSkin);

    // Image dialogs
    SKIN(RyPopUpImageSkin);
    SKIN(RyPopUpImageSelectionSkin);
    SKIN(RyPopUpImageCameraSkin);

#undef SKIN
}

} // namespace ry
