#include "ryCommonLibrary/tools/server/HtmlEncoder.h"

#include <QHash>
#include <QRegularExpression>

namespace ry {

QString HtmlEncoder::encode(const QString& text)
{
    static const QHash<char16_t, const char*> entities{
        {u'&', "&amp;"},   {u' ', "&nbsp;"},  {u'<', "&lt;"},     {u'>', "&gt;"},     {u'™', "&trade;"},
        {u'®', "&reg;"},   {u'©', "&copy;"},  {u'€', "&euro;"},   {u'£', "&pound;"},  {u'—', "&mdash;"},
        {u'–', "&ndash;"}, {u'+', "&plus;"},  {u'…', "&hellip;"}, {u'†', "&dagger;"}, {u'·', "&middot;"},
        {u'µ', "&micro;"}, {u'«', "&laquo;"}, {u'»', "&raquo;"},  {u'•', "&bull;"},   {u'°', "&deg;"},
        {u'"', "&quot;"},
    };
    QString result;
    for (const QChar character : text) {
        if (const char* entity = entities.value(character.unicode()))
            result += QLatin1String(entity);
        else
            result += character;
    }
    return result;
}

QString HtmlEncoder::encode2(const QString& text)
{
    constexpr QStringView escaped = u"{[]}\"+:";
    const qsizetype firstColon = text.indexOf(u':');
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i != firstColon && escaped.contains(text[i]))
            result += u'%' + QString::number(text[i].unicode(), 16).toUpper();
        else
            result += text[i];
    }
    return result;
}

QString HtmlEncoder::encodeURL(const QString& url)
{
    static const QRegularExpression schemeAndAuthority(QStringLiteral("^([^:/?#]+:)//[^/?#]*"));
    const QRegularExpressionMatch head = schemeAndAuthority.match(url);
    const QString scheme = head.captured(1);
    // The scheme goes along so that its colon stays the first one.
    return head.captured() + encode2(scheme + url.sliced(head.capturedLength())).sliced(scheme.size());
}

} // namespace ry
