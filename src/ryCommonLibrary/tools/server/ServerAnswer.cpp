#include "ryCommonLibrary/tools/server/ServerAnswer.h"

#include "ryCommonLibrary/tools/RowObject.h"
#include "ryCommonLibrary/tools/server/RyTranslationMapParser.h"
#include "ryPlatform/text/Encodings.h"

#include <QJsonDocument>

#include <cmath>

namespace ry {
namespace {

bool isAbsent(const QJsonValue& value)
{
    return value.isUndefined() || value.isNull();
}

int toCode(const QJsonValue& value)
{
    constexpr double wrapAround = 1ULL << 32U;
    const double number = value.toVariant().toDouble();
    return std::isfinite(number) ? int(qint64(std::fmod(number, wrapAround))) : 0;
}

QString messageOf(const QJsonValue& data)
{
    if (const QJsonValue errorData = data["errorData"]; !isAbsent(errorData))
        return RyTranslationMapParser::applyTranslationMap(errorData["cause"].toString(),
                                                           errorData["replaceMap"].toObject());
    return (isAbsent(data["cause"]) ? data : data["cause"])["localizedMessage"].toString();
}

int codeOf(const QJsonValue& data)
{
    if (const QJsonValue code = data["cause"]["errorCode"]; !code.isUndefined())
        return toCode(code);
    const QJsonValue code = data["errorCode"];
    return rows::isSet(code) ? toCode(code) : ServerAnswer::unspecifiedFailureCode;
}

} // namespace

bool ServerAnswer::beginsAsJson(const QByteArray& start)
{
    return decodeText(start.left(glance)).startsWith(u'{');
}

ErrorEvent ServerAnswer::oversizedJson()
{
    return ErrorEvent(
        QStringLiteral("The server's answer is larger than the %1 bytes of JSON that are read.").arg(maxAnswerSize),
        unspecifiedFailureCode);
}

ServerAnswer::ServerAnswer(QByteArray bytes)
    : _bytes(std::move(bytes))
{
    if (!beginsAsJson(_bytes))
        return;
    if (_bytes.size() > maxAnswerSize) {
        _form = Form::OversizedJson;
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(decodeText(_bytes).toUtf8());
    _json = document.object();
    _form = document.isObject() ? Form::Json : Form::BrokenJson;
}

bool ServerAnswer::isFailureAnswer() const
{
    const QJsonValue success = _json["success"];
    return !isAbsent(success) && !rows::isSet(success);
}

std::optional<ErrorEvent> ServerAnswer::failure() const
{
    if (_bytes.isEmpty())
        return ErrorEvent("No Data");
    if (_form == Form::OversizedJson)
        return oversizedJson();
    if (_form == Form::BrokenJson)
        return ErrorEvent("The server's answer is not valid JSON.", unspecifiedFailureCode);
    if (!isFailureAnswer())
        return {};

    const QString message = messageOf(_json["data"]);
    return ErrorEvent(message.isEmpty() ? "The server reports a failure without a reason." : message,
                      codeOf(_json["data"]));
}

} // namespace ry
