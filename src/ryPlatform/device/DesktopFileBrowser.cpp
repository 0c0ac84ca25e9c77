#include "ryPlatform/device/DesktopFileBrowser.h"

#include "ryPlatform/device/DesktopServices.h"
#include "ryPlatform/events/CallLater.h"

#include <QFontMetricsF>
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

/// The boxes of Qt Quick's dialog that offer the filter. Such a box shows a filter as it is given, its patterns too,
/// and cuts it short.
QList<QQuickItem*> filterBoxes(QQuickItem* item, const QString& filter)
{
    QList<QQuickItem*> boxes;
    for (QQuickItem* child : item->childItems()) {
        if (child->inherits("QQuickComboBox") && child->property("model").toStringList() == QStringList{filter})
            boxes << child;
        boxes << filterBoxes(child, filter);
    }
    return boxes;
}

/// As much of a description such as "Pictures (JPEG, PNG, WebP, …)" as fits: the names at the end of its list give
/// way to "…", and at last the list itself.
QString fitted(const QString& description, const QFontMetricsF& metrics, qreal width)
{
    const qsizetype listStart = description.lastIndexOf(u" (");
    if (listStart < 0 || !description.endsWith(u')'))
        return description;
    const QString name = description.first(listStart);
    const QString more = QStringLiteral("…");
    QStringList names = description.sliced(listStart + 2).chopped(1).split(QStringLiteral(", "));
    names.removeAll(more);
    QString text = description;
    while (metrics.horizontalAdvance(text) > width && !names.isEmpty()) {
        names.removeLast();
        text = names.isEmpty() ? name : QStringLiteral("%1 (%2, %3)").arg(name, names.join(QStringLiteral(", ")), more);
    }
    return text;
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

    // Qt's dialog takes its patterns from the first parentheses that could hold some, and "(JPEG, PNG)" could. The box
    // shows the description itself in place of the filter.
    const QString nameFilter =
        QStringLiteral("%1 (%2)").arg(QString(filter.description).remove(u'(').remove(u')'), anyCase(filter.patterns));
    _dialog->setProperty("nameFilters", QStringList{nameFilter});
    QMetaObject::invokeMethod(_dialog, "open");
    _description = filter.description;
    auto* quickWindow = qobject_cast<QQuickWindow*>(window);
    QQuickItem* root = quickWindow ? quickWindow->contentItem() : nullptr;
    while (root && root->parentItem())
        root = root->parentItem();
    for (QQuickItem* box : root ? filterBoxes(root, nameFilter) : QList<QQuickItem*>()) {
        disconnect(box, nullptr, this, nullptr);
        connect(box, SIGNAL(availableWidthChanged()), this, SLOT(fitDescription()));
        showDescription(*box);
    }
}

void DesktopFileBrowser::fitDescription()
{
    if (auto* box = qobject_cast<QQuickItem*>(sender()))
        showDescription(*box);
}

void DesktopFileBrowser::showDescription(QQuickItem& box) const
{
    // The text field inside has paddings of its own.
    const auto* text = box.property("contentItem").value<QQuickItem*>();
    const qreal padding = text ? text->property("leftPadding").toReal() + text->property("rightPadding").toReal() : 0;
    const qreal width = box.property("availableWidth").toReal() - padding;
    box.setProperty("displayText", fitted(_description, QFontMetricsF(box.property("font").value<QFont>()), width));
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
