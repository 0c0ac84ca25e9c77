#include "ryCommonLibrary/tools/server/RequestLog.h"

#include "ryCommonLibrary/tools/RyDateParser.h"
#include "ryPlatform/Trace.h"
#include "ryPlatform/clock/Clock.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"

namespace ry {
namespace {

QString header(const QString& title)
{
    constexpr int width = 84;
    const QString rule((width - title.size()) / 2, u'-');
    return rule + title + rule;
}

/// Like "Sat Dec 5 09:30:00 GMT+0100 2026".
QString timestamp()
{
    const QDateTime now = Clock::instance().currentDateTime();
    return now.toString(u"ddd MMM d HH:mm:ss") + " GMT" + RyDateParser::zoneSuffix(now) + now.toString(u" yyyy");
}

} // namespace

QString RequestLog::path()
{
    return storage::path("log.txt");
}

void RequestLog::append(const QStringList& errorTexts, const QString& url, const QString& urlTemplate)
{
    QStringList lines{header(errorTexts.isEmpty() ? "SERVER REQUEST" : "SERVER REQUEST ERROR")};
    for (const QString& text : errorTexts)
        lines << "### " + text;
    lines << timestamp() << url << urlTemplate << QString();
    QString entry = lines.join(u"\r\n") + "\r\n";

    if (const Status appended = files::append(path(), entry.toUtf8()); !appended)
        trace("Cannot append to the request log: " + appended.error());

    if (!errorTexts.isEmpty())
        trace(u'\n' + entry.remove(u'\r'));
}

} // namespace ry
