#pragma once

#include <QJsonObject>
#include <QString>

#include <httplib.h>

/// Each group of endpoints has a source file and a function here, which `main` calls. Handlers run on many threads.
namespace inspection {

/// What the shell needs to start: an answer at the root, the resolution endpoint and the files of the site.
void addResourceEndpoints(httplib::Server& server, const QString& site);

/// Sends the object with `success` set to true.
void answer(httplib::Response& response, QJsonObject object);
/// Sends a failure answer, whose message and code reach the request's `error` event.
void answerFailure(httplib::Response& response, const QString& message, int code);

} // namespace inspection
