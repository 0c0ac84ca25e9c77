#pragma once

#include "ryComponents/ryDrawingTool/RYDForm.h"

namespace ry {

/// A measuring line. Its label is what the user says; nothing is computed from its length.
class RYDFormMeasure final : public RYDForm {
public:
    static constexpr QLatin1String defaultText{"10 cm"};

    explicit RYDFormMeasure(const Pen& pen);

    const QString& getText() const { return _text; }
    void changeText(const QString& text);

    DrawData::Form getObject() const override;

protected:
    QList<Area> areas() const override;

private:
    QString _text = defaultText;
};

} // namespace ry
