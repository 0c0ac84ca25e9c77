#pragma once

#include <QJsonObject>
#include <QString>

#include <httplib.h>

/// Each group of endpoints has a source file and a function here, which `main` calls. Handlers run on many threads.
namespace inspection {

/// What the shell needs to start: an answer at the root, the resolution endpoint and the files of the site.
void addResourceEndpoints(httplib::Server& server, const QString& site);
/// The lists under `/api`: makes, the models of a make, the fleet and a vehicle's service history.
void addVehicleEndpoints(httplib::Server& server);
/// `POST /api/reports`, which keeps the files of each report in a numbered folder of the inbox.
void addReportEndpoints(httplib::Server& server, const QString& inbox);

/// Sends the object with `success` set to true.
void answer(httplib::Response& response, QJsonObject object);
/// Sends a failure answer, whose message and code reach the request's `error` event.
void answerFailure(httplib::Response& response, const QString& message, int code);

} // namespace inspection
