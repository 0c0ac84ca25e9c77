#include "ryCommonLibrary/tools/RyDateParser.h"

namespace ry {

const QRegularExpression& RyDateParser::dateExp()
{
    static const QRegularExpression timestamp(QStringLiteral("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}"));
    return timestamp;
}

QString RyDateParser::timestamp(const QDateTime& moment)
{
    return moment.toString(u"yyyy-MM-ddTHH:mm:ss") + zoneSuffix(moment);
}

QString RyDateParser::zoneSuffix(const QDateTime& moment)
{
    const int offset = moment.offsetFromUtc();
    return (offset < 0 ? u'-' : u'+') + QTime(0, 0).addSecs(std::abs(offset)).toString(u"HHmm");
}

QString RyDateParser::piece(const QString& date, QStringView field)
{
    constexpr QStringView layout = u"YYYY-MM-DDThh:mm";
    return date.mid(layout.indexOf(field), field.size());
}

QString RyDateParser::parseDate(const QString& date, bool dayVisible, bool timeVisible)
{
    QString text = piece(date, u"MM") + u'.' + piece(date, u"YYYY");
    if (dayVisible)
        text.prepend(piece(date, u"DD") + u'.');
    if (timeVisible)
        text.append(u' ' + piece(date, u"hh:mm"));
    return text;
}

} // namespace ry
