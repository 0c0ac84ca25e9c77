/*
 * Gives JSON answers a common form, in which `success` tells whether the rest is the result or a
 * description of the failure.
 */
#include "Endpoints.h"

#include <QJsonDocument>

namespace inspection {
namespace {

void send(httplib::Response& response, const QJsonObject& object)
{
    response.set_content(QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString(), "application/json");
}

} // namespace

void answer(httplib::Response& response, QJsonObject object)
{
    object["success"] = true;
    send(response, object);
}

void answerFailure(httplib::Response& response, const QString& message, int code)
{
    // The code travels in the body alone; the HTTP status is not touched here.
    send(response, {{"success", false}, {"data", QJsonObject{{"localizedMessage", message}, {"errorCode", code}}}});
}

} // namespace inspection
