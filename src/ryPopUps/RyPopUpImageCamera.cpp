/*
 * Shows the camera at the size that the structure names and keeps one snapshot for the opener.
 */
#include "ryPopUps/RyPopUpImageCamera.h"

#include "CommonWorkers/ImageSize.h"
#include "ryPlatform/Trace.h"

namespace ry {

RyPopUpImageCamera::RyPopUpImageCamera()
{
    useSkin(QStringLiteral("RyPopUpImageCameraSkin"));
}

void RyPopUpImageCamera::close()
{
    // Taken before the base class closes, so that whoever reacts to the close already finds the
    // new pixels.
    _snapShot = camera ? camera->snapShot() : QByteArray();
    RyPopUp::close();
}

void RyPopUpImageCamera::initStructure(const XML& structure)
{
    if (!structure)
        return;
    label->setText(structure.child("label").text());
    if (const Result<QSize> size = parseImageSize(imageSizeIn(structure))) {
        camera->setSize(size->width(), size->height());
    } else {
        trace(size.error());
        camera->setSize();
    }
    skin()->invalidateLayout();
}

} // namespace ry
