// The input is lines: a pattern, a dynamic string, and then changes of the data layer. "a.b=text" sets a text,
// "a.b:string" binds a node to a further dynamic string, and a bare "a.b" removes the node.

#include "Targets.h"
#include "ryCommonLibrary/tools/DynamicWatcher.h"
#include "ryCommonLibrary/tools/XMLMultipleNotifier.h"
#include "ryPlatform/text/RegExp.h"

#include <QJSEngine>

using namespace Qt::StringLiterals;

namespace ry::fuzz {
namespace {

constexpr qsizetype mostChanges = 8;

XML nodeAt(XML node, const QString& path)
{
    for (const QString& step : path.split(u'.'))
        node = node.ensureChild(step);
    return node;
}

void checkFollowing(const QString& dynamicString, const QStringList& changes)
{
    const XML root("data");
    const DynamicWatcher watcher(root, XML("target", dynamicString));
    std::vector<std::unique_ptr<DynamicWatcher>> bound;
    for (const QString& change : changes) {
        static const QRegularExpression separator(u"[=:]"_s);
        const qsizetype at = change.indexOf(separator);
        const XML node = nodeAt(root, change.left(at));
        if (at < 0)
            node.remove();
        else
            node.setText(change.mid(at + 1));
        XMLMultipleNotifier::resetDataNodes(root);
        if (at >= 0 && change[at] == u':')
            bound.push_back(std::make_unique<DynamicWatcher>(root, node));
    }

    // A circle that was broken off may leave a string behind its data.
    if (bound.empty()) {
        const DynamicWatcher fresh(root, XML("target", dynamicString));
        require(watcher.value() == fresh.value(), "a string that followed the data equals one that is read anew");
    }
}

void checkSecrecy(const QString& secret)
{
    const auto logged = [](const QString& text) {
        return DynamicWatcher(XML("data", {XML("key", text)}), XML("url", "?key=$!key$&again=$$!key$")).logValue();
    };
    require(secret.isEmpty() || logged(secret) == logged("other"), "the log tells nothing of a secret");
}

/// Nothing when the pattern does not compile or runs away, which only a trace tells.
std::optional<bool> ourVerdict(const QString& pattern, const QString& text)
{
    static bool traced;
    traced = false;
    const auto previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) { traced = true; });
    const bool matches = RegExp(pattern).test(text);
    qInstallMessageHandler(previous);
    require(!(traced && matches), "a pattern that fails gives false");
    return traced ? std::nullopt : std::optional(matches);
}

void checkAgainstJavaScript(const QString& pattern, const QString& text)
{
    const std::optional<bool> ours = ourVerdict(pattern, text);
    // The engines differ in what a group remembers of an earlier round. That of Qt knows no named groups, and after
    // "\0" reads octal digits for as long as the code stays below 32, where ECMAScript stops at three digits.
    static const QRegularExpression reference(uR"(\\[1-9k]|\(\?<|\\0[0-3][0-7]{2})"_s);
    if (!ours || pattern.contains(reference))
        return;

    // An engine that is kept would hold memory where the leak check cannot see it.
    QJSEngine engine;
    const QJSValue theirs = engine.evaluate(u"(pattern, text) => RegExp(pattern).test(text)"_s).call({pattern, text});
    require(theirs.isError() || theirs.toBool() == *ours, "a pattern matches as it does in JavaScript");
}

} // namespace

void dynamicString(QByteArrayView input)
{
    const QStringList lines = QString::fromUtf8(input).split(u'\n');
    checkFollowing(lines.value(1), lines.mid(2, mostChanges));
    checkSecrecy(lines.value(1));

    // A short text keeps the other engine, which has no limit of ours, from running away.
    constexpr qsizetype longestText = 12;
    checkAgainstJavaScript(lines.value(0), lines.mid(1).join(u'\n').left(longestText));
}

} // namespace ry::fuzz
