/*
 * Takes in a posted report and answers with its number. A request has its part names checked
 * before anything touches the disk, then claims a numbered folder and writes its parts there; if
 * one fails, the folder is removed. The handlers share no state in memory: creating the folder
 * decides which request gets a number.
 */
#include "Endpoints.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace inspection {
namespace {

constexpr int badRequest = 400;
constexpr int serverError = 500;

/// The names come from the client, so only plain ones become file names.
bool isPlainName(const std::string& name)
{
    // The whole name must match and begin with a letter, digit or underscore: `photo_1.jpg`
    // passes, while `..`, `a/b` and an empty name do not.
    const QRegularExpression plain(QRegularExpression::anchoredPattern(R"(\w[\w.-]*)"));
    return plain.match(QString::fromStdString(name)).hasMatch();
}

/// Makes the folder with the first free number, and returns that number; 0 when it cannot.
int takeReceipt(const QDir& inbox)
{
    inbox.mkpath(inbox.absolutePath());
    for (int receipt = 1;; ++receipt) {
        // `mkdir` fails for a folder that exists, so two threads cannot get the same number. With
        // 1 and 2 taken, the third try returns 3.
        if (inbox.mkdir(QString::number(receipt)))
            return receipt;
        // No such folder even now means that something other than a taken number is the cause, and
        // higher numbers would not end the loop.
        if (!inbox.exists(QString::number(receipt)))
            return 0;
    }
}

bool store(const QDir& folder, const httplib::MultipartFormData& part)
{
    QFile file(folder.filePath(QString::fromStdString(part.filename)));
    // `NewOnly` refuses an existing file, so two parts of the same name fail the report instead of
    // one replacing the other. The flush brings out write errors that buffering would hide.
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly)
        && file.write(part.content.data(), std::ssize(part.content)) == std::ssize(part.content) && file.flush();
}

void receive(const QString& inboxPath, const httplib::Request& request, httplib::Response& response)
{
    const auto hasPlainName = [](const auto& part) { return isPlainName(part.second.filename); };
    if (!request.has_file("process") || !std::ranges::all_of(request.files, hasPlainName))
        return answerFailure(response, "A report consists of a process file and its photos.", badRequest);

    const QDir inbox(inboxPath);
    const int receipt = takeReceipt(inbox);
    QDir folder(inbox.filePath(QString::number(receipt)));
    const auto isStored = [&folder](const auto& part) { return store(folder, part.second); };
    if (receipt == 0 || !std::ranges::all_of(request.files, isStored)) {
        folder.removeRecursively();
        return answerFailure(response, "The report could not be stored.", serverError);
    }
    answer(response, {{"receipt", receipt}});
}

} // namespace

void addReportEndpoints(httplib::Server& server, const QString& inbox)
{
    server.Post("/api/reports", [inbox](const httplib::Request& request, httplib::Response& response) {
        receive(inbox, request, response);
    });
}

} // namespace inspection
