#pragma once

#include "ryComponents/ryDrawingTool/DrawData.h"
#include "ryComponents/ryDrawingTool/RYDObject.h"
#include "ryToolkit/display/UIComponent.h"

namespace ry {

class MouseEvent;
class RYDEvent;
class RYDForm;

/// The layer over a photo that holds its shapes and lets the pointer make, select, move and reshape them. It fits the
/// photo's area into its box, centred. Dispatches `RYDEvent::OBJECT_SELECTED`.
class RyDrawingToolPanel : public UIComponent {
public:
    RyDrawingToolPanel();

    /// The size of the photo in pixels.
    void setDrawAreaSize(QSize size);

    DrawData drawData() const;
    /// Replaces all shapes, rescaled to the photo, and ends whatever the user was doing.
    void setDrawData(const DrawData& data);
    /// Paints the shapes, and the handles that are shown, onto a picture of the photo's size.
    void drawToBitmapData(QImage& picture) const;

    /// Only kept here, to travel with the drawing data.
    qreal brightness() const { return _brightness; }
    void setBrightness(qreal level) { _brightness = level; }

    /// Arms one shape of a form type; the next press on the photo places it.
    void addForm(const QString& type, const RYDObject::Pen& pen = {});
    /// Disarms, and removes a shape that is only half made.
    void cancelCreation();
    /// Disarms, and ends a creation: a shape that can stand as it is stays, one that is only half made goes.
    void finishCreation();

    void removeSelectedForm();
    /// Hides the selected shape's handles. It stays the selected one.
    void deselect();
    /// Relabels the selected shape, if that is a measuring line.
    void changeText(const QString& text);
    /// Recolours the armed shape and the selected one.
    void changeColor(QRgb color);

protected:
    void layOut(QSizeF size) override;

private:
    enum class Mode { Idle, Armed, Creating };

    struct Drag {
        Weak<RYDObject> object;
        QPointF offset; ///< From the pointer to the object.
        QPointF lastPointer;
    };

    std::vector<RYDForm*> forms() const;

    void onPress(const MouseEvent& event);
    void onRelease();
    void onClick(const MouseEvent& event);

    void createForm();
    void creationComplete();
    void selectForm(RYDForm* form);
    void clearSelection();
    void reportSelection(const QString& type, const QString& measureText);

    void startDragObject(RYDObject& object);
    void onDragObject();
    void finishDrag();
    void stopDragObject();
    void correctPosition(RYDObject& object) const;
    bool contactBound(const RYDObject& object) const;

    DisplayObject* _drawArea;
    QSizeF _bounds{0, 0};
    qreal _brightness = DrawData::neutralBrightness;

    Mode _mode = Mode::Idle;
    QString _armedType;
    RYDObject::Pen _armedPen;
    Weak<RYDForm> _selectedForm;
    Weak<DisplayObject> _pressed; ///< The shape or the bare area that a click would choose.
    Drag _drag;
};

} // namespace ry
