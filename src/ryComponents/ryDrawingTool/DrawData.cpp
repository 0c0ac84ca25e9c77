/*
 * Reads and writes a photo's annotations as JSON text with single quotes. `DrawData::parse` swaps
 * the quotes, reads the bounds, and then checks each form against them, dropping the unsound ones
 * without giving up the rest. `DrawData::toString` goes the other way, and its escaping of quotes
 * inside texts is what makes the plain swap in `parse` possible.
 */
#include "ryComponents/ryDrawingTool/DrawData.h"

#include "ryComponents/ryDrawingTool/RYDObject.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace ry {
namespace {

constexpr qreal largestSide = 65'535; // That of a JPEG.
constexpr qreal thickestLine = 1'000;
constexpr qreal largestBrightness = 1'000;

/// The number if it lies in the range, and otherwise NaN, which fails every comparison.
qreal numberIn(const QJsonValue& value, qreal minimum, qreal maximum)
{
    const qreal number = value.toDouble(NAN);
    return number >= minimum && number <= maximum ? number : NAN;
}

qsizetype pointCountOf(const QString& type)
{
    // These names and counts must agree with `RYDForm::create` and with the handles that each form
    // stores. A rectangle has four handles but stores two.
    if (type == RYDObject::SQUARE)
        return 4;
    const bool known =
        type == RYDObject::ARROW || type == RYDObject::CIRCLE || type == RYDObject::RECT || type == RYDObject::MEASURE;
    return known ? 2 : 0;
}

QSizeF readBounds(const QJsonValue& record)
{
    const QSizeF size(numberIn(record[u"width"], 1, largestSide), numberIn(record[u"height"], 1, largestSide));
    // The sum is NaN when either side is, so one bad side discards both.
    return std::isnan(size.width() + size.height()) ? QSizeF(0, 0) : size;
}

std::optional<DrawData::Form> readForm(const QJsonValue& record, QSizeF bounds)
{
    // The editor keeps every point on the photo. One that strays a little is harmless; one far off is damage.
    const QSizeF photo = bounds.isEmpty() ? QSizeF(largestSide, largestSide) : bounds;
    // On a photo 1000 wide, x may run from -500 to 1500.
    const auto coordinate = [](const QJsonValue& value, qreal side) { return numberIn(value, -side / 2, side * 1.5); };

    DrawData::Form form{.type = record[u"type"].toString(),
                        .thickness = numberIn(record[u"thickness"], 0, thickestLine)};
    for (const QJsonValue point : record[u"points"].toArray())
        form.points.append({coordinate(point[u"x"], photo.width()), coordinate(point[u"y"], photo.height())});
    const qreal color = numberIn(record[u"color"], 0, 0xffffff);

    // The test for emptiness matters: an unknown type counts 0 points, which an empty list would
    // match.
    const bool pointsSound =
        !form.points.isEmpty() && form.points.size() == pointCountOf(form.type)
        && std::ranges::none_of(form.points, [](QPointF point) { return std::isnan(point.x() + point.y()); });
    if (!pointsSound || std::isnan(form.thickness) || std::isnan(color))
        return std::nullopt;

    // Converted only after the NaN check, since casting NaN to an integer is undefined.
    form.color = static_cast<QRgb>(color);
    if (form.type == RYDObject::MEASURE)
        form.text = record[u"text"].toString();
    return form;
}

QJsonObject writeForm(const DrawData::Form& form)
{
    QJsonArray points;
    for (const QPointF& point : form.points)
        points.append(QJsonObject{{"x", point.x()}, {"y", point.y()}});

    QJsonObject record{
        {"type", form.type}, {"color", qint64{form.color}}, {"thickness", form.thickness}, {"points", points}};
    if (form.type == RYDObject::MEASURE)
        record["text"] = form.text;
    return record;
}

/// Turns JSON's double quotes into single ones. A quote inside a text becomes an escape, so that it survives the way
/// back.
QString withSingleQuotes(const QString& json)
{
    QString stored;
    for (qsizetype i = 0; i < json.size(); ++i) {
        if (json[i] == u'\\')
            stored += json[++i] == u'"' ? QStringLiteral("\\u0022") : json.sliced(i - 1, 2);
        else if (json[i] == u'\'')
            stored += QStringLiteral("\\u0027");
        else
            stored += json[i] == u'"' ? u'\'' : json[i];
    }
    return stored;
}

} // namespace

DrawData DrawData::parse(const QString& text)
{
    if (!text.startsWith(u'{'))
        return {};

    // Every single quote becomes a double one, so a bare one inside a text would end that text
    // early. Text that fails to parse gives an empty object, and with it the default drawing.
    const QJsonObject record = QJsonDocument::fromJson(text.toUtf8().replace('\'', '"')).object();
    DrawData data{.bounds = readBounds(record[u"bounds"])};
    for (const QJsonValue entry : record[u"forms"].toArray()) {
        if (std::optional<Form> form = readForm(entry, data.bounds))
            data.forms.append(std::move(*form));
    }
    // A missing or unusable level leaves `neutralBrightness` in place.
    if (const qreal level = numberIn(record[u"brightness"], -largestBrightness, largestBrightness); !std::isnan(level))
        data.brightness = level;
    return data;
}

QString DrawData::toString() const
{
    QJsonArray formRecords;
    for (const Form& form : forms)
        formRecords.append(writeForm(form));

    // `QJsonObject` sorts its keys, so the order in which they are listed here does not affect the
    // text.
    const QJsonObject record{
        {"forms", formRecords},
        {"bounds", QJsonObject{{"x", 0}, {"y", 0}, {"width", bounds.width()}, {"height", bounds.height()}}},
        {"brightness", brightness},
    };
    return withSingleQuotes(QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact)));
}

} // namespace ry
