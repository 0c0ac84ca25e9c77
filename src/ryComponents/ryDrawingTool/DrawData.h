#pragma once

#include <QList>
#include <QPointF>
#include <QRgb>
#include <QSizeF>
#include <QString>

namespace ry {

/// The annotations of one photo, as they are kept in its data node. Lengths are in pixels of the photo.
struct DrawData {
    static constexpr qreal neutralBrightness = 5;

    struct Form {
        QString type; ///< One of the form types of `RYDObject`.
        QRgb color = 0;
        qreal thickness = 0;
        QList<QPointF> points;
        QString text; ///< Only a measuring line has one.
        bool operator==(const Form&) const = default;
    };

    /// Reads the stored text. One that is no drawing data gives an empty drawing, and a damaged one gives the forms
    /// that are sound: of a known type, with as many points as that takes, and with numbers that fit the photo.
    static DrawData parse(const QString& text);

    /// JSON with single quotes in place of double ones. The same content always gives the same text.
    QString toString() const;

    bool operator==(const DrawData&) const = default;

    QList<Form> forms; ///< Bottom first.
    QSizeF bounds{0, 0}; ///< The photo that the forms were drawn on. Empty when that is not known.
    qreal brightness = neutralBrightness;
};

} // namespace ry
