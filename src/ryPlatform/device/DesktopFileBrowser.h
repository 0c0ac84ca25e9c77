#pragma once

#include "ryPlatform/device/FileBrowser.h"

#include <QObject>
#include <QPointer>

class QQuickItem;

namespace ry {

/// The desktop's file dialog or, where it has none, Qt Quick's, over the application's window. That shows of the
/// filter only as much of its description as fits.
class DesktopFileBrowser : public QObject, public FileBrowser {
    Q_OBJECT

public:
    void browseForOpen(const Filter& filter) override;
    QString file() const override;

private Q_SLOTS:
    void reportChoice();
    void reportCancel();
    void fitDescription();

private:
    void showDescription(QQuickItem& box) const;

    QPointer<QObject> _dialog;
    QString _description;
};

} // namespace ry
