#include "Targets.h"
#include "ryComponents/ryDrawingTool/DrawData.h"
#include "ryPlatform/xml/XML.h"

namespace ry::fuzz {

void drawing(QByteArrayView input)
{
    const QString text = QString::fromUtf8(input);
    DrawData data = DrawData::parse(text);
    for (const DrawData::Form& form : data.forms) {
        constexpr qreal farthest = 1e6;
        const auto isNear = [](QPointF point) { return point.manhattanLength() < farthest; };
        require(form.points.size() >= 2 && std::ranges::all_of(form.points, isNear) && form.thickness >= 0,
                "a form that is loaded can be drawn");
    }
    require(DrawData::parse(data.toString()) == data, "a drawing comes back from its text");

    // A caption is whatever the user types. Only the two characters that XML and JSON both let through are lost.
    const QString caption = QString(text).remove(QChar(0xFFFE)).remove(QChar(0xFFFF));
    data.forms.append({.type = "measure", .thickness = 1, .points = {{0, 0}, {1, 1}}, .text = caption});
    const Result<XML> saved = XML::parse(XML("drawData", data.toString()).toUtf8());
    require(saved && DrawData::parse(saved->text()) == data, "a drawing comes back from the process file");
}

} // namespace ry::fuzz
