#pragma once

#include "ryComponents/ryDrawingTool/RyDrawingToolPanel.h"
#include "ryToolkit/layout/Group.h"

#include <QImage>

namespace ry {

class RyImage;

/// Shows a photo with its annotations, lets the user edit them, and renders both into one picture. It needs no stage
/// for rendering.
///
/// Dispatches `change` when a photo has loaded, `complete` when it is rendered and `error` when it cannot be decoded.
/// The panel's `RYDEvent::OBJECT_SELECTED` bubbles through it.
class RyDrawingTool : public Group {
public:
    RyDrawingTool();

    /// Forgets the present photo and starts to decode the new one. The drawing data is the text of `DrawData`.
    void init(const QByteArray& photo, const QString& drawData);
    /// What `init` was given.
    const QByteArray& photoFile() const { return _photoFile; }

    RyDrawingToolPanel* drawPanel() const { return _panel; }
    /// The length that the photo's longer side asks for on screen.
    void setMaxSize(int length);

    /// From 0, the darkest, to 10; 5 leaves the photo as it is. It never touches the shapes.
    qreal brightness() const { return _panel->brightness(); }
    void setBrightness(qreal level);

    /// Renders the brightness and the shapes into `data`: at once, or as soon as the photo has loaded.
    void createEditedBitmap();
    /// Raw pixels of the last rendering or, before one, of the photo. Empty while no photo is loaded, as `imageSize`
    /// is.
    QByteArray data() const;
    /// Such as "640x480".
    QString imageSize() const;
    /// The present drawing. Until a photo has loaded, that is the one given to `init`.
    QString drawData() const;

    // These are the panel's.
    void addForm(const QString& type, QRgb color, qreal alpha, qreal thickness, bool fill);
    void setText(const QString& text) { _panel->changeText(text); }
    void cancelDraw() { _panel->cancelCreation(); }
    void finishDraw() { _panel->finishCreation(); }
    void changeColor(QRgb color) { _panel->changeColor(color); }
    void removeSelectedForm() { _panel->removeSelectedForm(); }
    void deselect() { _panel->deselect(); }

private:
    void setBitmapData();
    void showBrightness();

    RyImage* _image;
    RyDrawingToolPanel* _panel;
    QByteArray _photoFile;
    QImage _photo;
    QImage _edited;
    QString _drawDataInput;
    bool _waitForEditedBitmap = false;
};

} // namespace ry
