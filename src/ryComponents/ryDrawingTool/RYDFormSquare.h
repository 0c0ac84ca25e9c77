#pragma once

#include "ryComponents/ryDrawingTool/RYDForm.h"

namespace ry {

/// An area of any four corners, which are placed by four taps.
class RYDFormSquare final : public RYDForm {
public:
    explicit RYDFormSquare(const Pen& pen);

    void onCreationInit() override { onCreationMouseDown(); }
    void onCreationMouseDown() override;
    void onCreationMouseUp() override {}
    bool isComplete() const override;
    void setPoints(const QList<QPointF>& stored, QSizeF current, QSizeF saved) override;

protected:
    QList<Area> areas() const override;

private:
    int placedCorners() const { return numElements(); }
};

} // namespace ry
