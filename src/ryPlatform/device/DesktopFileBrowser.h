#pragma once

#include "ryPlatform/device/FileBrowser.h"

#include <QObject>
#include <QPointer>

namespace ry {

/// The desktop's file dialog or, where it has none, Qt Quick's, over the application's window.
class DesktopFileBrowser : public QObject, public FileBrowser {
    Q_OBJECT

public:
    void browseForOpen(const Filter& filter) override;
    QString file() const override;

private Q_SLOTS:
    void reportChoice();
    void reportCancel();

private:
    QPointer<QObject> _dialog;
};

} // namespace ry
