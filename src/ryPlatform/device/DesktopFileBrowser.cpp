#include "ryPlatform/device/DesktopFileBrowser.h"

#include "ryPlatform/device/DesktopServices.h"
#include "ryPlatform/events/CallLater.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

namespace ry {
namespace {

QWindow* applicationWindow()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && qobject_cast<QQuickWindow*>(window))
            return window;
    }
    return nullptr;
}

/// Qt Quick's dialog matches case-sensitively, so "*.jpg" becomes "*.[jJ][pP][gG]".
QString anyCase(const QString& patterns)
{
    QString globs;
    for (const QChar character : patterns) {
        if (character == u';')
            globs += u' ';
        else if (character.isLetter())
            globs += QStringLiteral("[%1%2]").arg(character.toLower(), character.toUpper());
        else
            globs += character;
    }
    return globs;
}

/// Qt Quick's dialog shows a filter as it is given, its patterns too, which the box then cuts short. Only the
/// description is shown instead.
void showOnlyDescription(QQuickItem* item, const QString& filter, const QString& description)
{
    for (QQuickItem* child : item->childItems()) {
        if (child->inherits("QQuickComboBox") && child->property("model").toStringList() == QStringList{filter})
            child->setProperty("displayText", description);
        showOnlyDescription(child, filter, description);
    }
}

} // namespace

void DesktopFileBrowser::browseForOpen(const Filter& filter)
{
    QWindow* window = applicationWindow();
    if (window && !_dialog) {
        // In its default style Qt Quick's dialog shows the selected file in white on pale blue.
        if (constexpr char style[] = "QT_QUICK_CONTROLS_STYLE"; !qEnvironmentVariableIsSet(style))
            qputenv(style, "Basic");
        _dialog = createDesktopService("QtQuick.Dialogs", "FileDialog", window);
        if (_dialog) {
            // The dialog's class is private to Qt, so its signals can only be named.
            connect(_dialog, SIGNAL(accepted()), this, SLOT(reportChoice()));
            connect(_dialog, SIGNAL(rejected()), this, SLOT(reportCancel()));
        }
    }
    if (!_dialog) {
        callLater(this, [this] { reportCancel(); });
        return;
    }

    const QString nameFilter = QStringLiteral("%1 (%2)").arg(filter.description, anyCase(filter.patterns));
    _dialog->setProperty("nameFilters", QStringList{nameFilter});
    QMetaObject::invokeMethod(_dialog, "open");
    if (auto* quickWindow = qobject_cast<QQuickWindow*>(window)) {
        QQuickItem* root = quickWindow->contentItem();
        while (root->parentItem())
            root = root->parentItem();
        showOnlyDescription(root, nameFilter, filter.description);
    }
}

QString DesktopFileBrowser::file() const
{
    return _dialog ? _dialog->property("selectedFile").toUrl().toLocalFile() : QString();
}

void DesktopFileBrowser::reportChoice()
{
    dispatchEvent(Event::SELECT);
}

void DesktopFileBrowser::reportCancel()
{
    dispatchEvent(Event::CANCEL);
}

} // namespace ry
