#include "ryPopUps/RyPopUpError.h"

#include "ryCommonLibrary/tools/server/ServerRequest.h"

#include <QRegularExpression>

namespace ry {

using namespace Qt::StringLiterals;

namespace {

bool canBeRetried(const ServerRequest* request)
{
    return request && !request->isDestroyed();
}

/// Lets a line that is too long break a qualified name such as "ryModules.Windows::WindowsController" after its "::"
/// or ".", and not inside a word.
QString breakableNames(QString line)
{
    static const QRegularExpression joint(R"((::|\.)(?=\p{L}))");
    return line.replace(joint, u"\\1\u200B"_s);
}

} // namespace

RyPopUpError::RyPopUpError()
{
    useSkin(QStringLiteral("RyPopUpErrorSkin"));
    _translator.setOn(true);
}

void RyPopUpError::addError(const QString& text, ServerRequest* failedRequest)
{
    _messages.append(text);
    // A request that has failed twice must not post its data twice on one retry.
    if (failedRequest && std::ranges::count(_requests, failedRequest, &Weak<ServerRequest>::get) == 0)
        _requests.emplace_back(failedRequest);
    showErrors();
}

void RyPopUpError::cancel()
{
    _messages.clear();
    _requests.clear();
    showErrors();
    RyPopUp::cancel();
}

void RyPopUpError::close()
{
    const auto requests = _requests;
    cancel();
    for (const Weak<ServerRequest>& request : requests) {
        if (canBeRetried(request))
            request->makeRequest();
    }
}

void RyPopUpError::initStructure(const XML&)
{
    showErrors();
}

void RyPopUpError::showErrors()
{
    if (!childrenReady())
        return;

    // Translation goes by words between spaces, so it would take the end of one line and the start of the next for one.
    // An empty line sets each message apart from the next, whose lines would otherwise seem to go on with it.
    QStringList shown;
    for (const QString& each : _messages) {
        QStringList lines = each.split(u'\n');
        for (QString& line : lines)
            line = breakableNames(_translator.display(line, true, true));
        shown << lines.join(u'\n');
    }
    message->setText(shown.join(QStringLiteral("\n\n")));
    if (buttonClose)
        buttonClose->setShown(std::ranges::any_of(_requests, canBeRetried));
}

} // namespace ry
