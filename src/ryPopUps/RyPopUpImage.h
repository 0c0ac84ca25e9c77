#pragma once

#include "ryClasses/RyPopUp.h"
#include "ryCommonLibrary/tools/DynamicWatcher.h"
#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/ryDrawingTool/RyDrawingTool.h"
#include "ryComponents/sliders/RyVSlider.h"
#include "ryDynamicComponents/RyDCInput.h"

namespace ry {

class RYDEvent;

/// Lets the user annotate a photo. The structure's `label` is the title.
///
/// The opener calls `initControllers` and `init` of `drawPanel` before it sets the structure, and reads `drawData` of
/// `drawPanel` on `close`, which holds no shape that is only half made. A `cancel` follows every `close`.
class RyPopUpImage : public RyPopUp {
public:
    SkinPart<RyDrawingTool> drawPanel{this, "drawPanel", Required};
    SkinPart<RyLabel> label{this, "label", Required};
    SkinPart<Group> measureTextGroup{this, "measureTextGroup", Required};
    SkinPart<RyDCInput> measureTextInput{this, "measureTextInput", Required};
    SkinPart<RyButton> buttonUnit{this, "buttonUnit", Required};
    SkinPart<RyVSlider> brightnessSlider{this, "brightnessSlider", Required};
    SkinPart<RyButton> buttonColor{this, "buttonColor", Required};
    /// The `name` of each of these five is the form type that it starts.
    SkinPart<RyButton> buttonArrow{this, "buttonArrow", Required};
    SkinPart<RyButton> buttonCircle{this, "buttonCircle", Required};
    SkinPart<RyButton> buttonRect{this, "buttonRect", Required};
    SkinPart<RyButton> buttonSquare{this, "buttonSquare", Required};
    SkinPart<RyButton> buttonMeasure{this, "buttonMeasure", Required};
    SkinPart<RyButton> buttonDelete{this, "buttonDelete", Required};
    SkinPart<RyButton> buttonCancel{this, "buttonCancel"};
    SkinPart<RyButton> buttonClose{this, "buttonClose"};

    RyPopUpImage();

    void close() override;
    void cancel() override;
    /// Takes the numeric pad along, if that is open over the editor.
    void destroy() override;

    /// Arms the shape of the button that was tapped.
    void selectShape(const MouseEvent& tap);
    void deselectAllButtons(const RyButton* keep = nullptr);
    /// Goes to that colour of the palette or, for a negative index, to the next.
    void switchColor(int index = -1);
    void switchUnit();
    void deleteShape();
    /// Takes the slider's value.
    void changeBrightness();

protected:
    void initStructure(const XML& structure) override;
    void partAdded(const Part& part) override;
    void partRemoved(const Part& part) override;

private:
    void showSelection(const RYDEvent& selection);
    void labelMeasuringLine();

    XML _measureTree;
    DynamicWatcher _measureWatcher;
    bool _showingSelection = false;
    int _colorIndex = 0;

    /// What the tool of an outgoing skin held, on its way to the next.
    QByteArray _photoInTransit;
    QString _drawingInTransit;
};

} // namespace ry
