#pragma once

#include "ryDynamicSkins/Default/skinClasses/popUps/PopUpFrameSkin.h"
#include "ryPopUps/RyPopUpImage.h"

namespace ry {

/// The photo between two columns of tools: the shapes on the left; colour, brightness and deletion on the right.
class RyPopUpImageSkin : public SkinFor<RyPopUpImage, PopUpFrameSkin> {
public:
    RyPopUpImageSkin();

protected:
    void applySizes(const Sizes& sizes) override;
    void layOut(QSizeF size) override;

private:
    void addShapeTools(Group& column);
    void addPhoto();
    void addOtherTools(Group& column);
    RyButton* addTool(Group& column, const QString& id, const QString& icon);
    void placeMeasureBox();

    LinearGroup* _imageGroup = nullptr;
    Group* _drawToolGroup = nullptr;
    Rect* _borderImage = nullptr;
    RyDrawingTool* _drawPanel = nullptr;
    Group* _measureTextGroup = nullptr;
    Rect* _measureBackground = nullptr;
    RyDCInput* _measureTextInput = nullptr;
    RyButton* _buttonUnit = nullptr;
    RyVSlider* _brightnessSlider = nullptr;
    RyButton* _buttonClose = nullptr;
    std::vector<RyButton*> _tools;
};

} // namespace ry
