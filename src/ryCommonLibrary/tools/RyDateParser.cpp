#include "ryCommonLibrary/tools/RyDateParser.h"

namespace ry {

const QRegularExpression& RyDateParser::dateExp()
{
    static const QRegularExpression timestamp(QStringLiteral("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}"));
    return timestamp;
}

QString RyDateParser::parseDate(const QString& date, bool dayVisible, bool timeVisible)
{
    const auto piece = [&date](QStringView field) {
        constexpr QStringView layout = u"YYYY-MM-DDThh:mm";
        return date.mid(layout.indexOf(field), field.size());
    };

    QString text = piece(u"MM") + u'.' + piece(u"YYYY");
    if (dayVisible)
        text.prepend(piece(u"DD") + u'.');
    if (timeVisible)
        text.append(u' ' + piece(u"hh:mm"));
    return text;
}

} // namespace ry
