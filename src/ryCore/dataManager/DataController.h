#pragma once

#include "ryCommonLibrary/interfaces/IDataController.h"
#include "ryCommonLibrary/tools/DynamicWatcher.h"
#include "ryCommonLibrary/tools/XMLListener.h"
#include "ryPlatform/files/Files.h"

namespace ry {

/// Owns the data layer and keeps the process file in step with it. A save is on disk before the change that caused it
/// returns, and never leaves a torn file. Values that no save has written yet are saved when the application leaves
/// the foreground and when it quits.
///
/// A failed save, that of `setDataSave` included, is an `ErrorEvent` with the failure's text and remedy, once for each
/// run of failures of one process file; so a caller need not show the failure that it gets back. When the last values
/// cannot be saved as the application is asked to quit, the error has the code `quitWouldLoseValues`, and the
/// application stays, once: asked again, it quits without them. Nobody to tell, it quits at once and leaves a trace.
class DataController : public IDataController, private XMLListener {
public:
    static constexpr int quitWouldLoseValues = 1;

    DataController();

    XML dataLayer() const override { return _xml; }

    XML createModuleNode(const QString& name) override;
    XML appendModuleNode(const XML& node) override;
    XML deleteModuleNode(const QString& name) override;

    [[nodiscard]] std::unique_ptr<DynamicWatcher> setDynamicNode(const XML& node,
                                                                 bool sameValueDispatch = false) override;
    void resetDynamicNodes() override;

    Status saveFile(const QString& path, const QString& text) override;
    Status saveFile(const QString& path, const QByteArray& bytes) override;

    Status setDataSave(const QString& path) override;
    /// Renames the folder. When the process file lies inside it, its last values are saved first, and nothing is saved
    /// there any more: the save path is forgotten.
    Status closeCurrentProcess(const QString& path) override;

private:
    void xmlNotification(const XMLChange& change) override;

    Status writeProcessFile(files::Durability durability = files::Durability::Disk);
    Status autoSave();
    void announce(const Failure& failure, int code = 0);
    bool hasUnsavedValues() const;
    void saveUnsavedValues();
    void saveBeforeQuitting(Event& quitting);
    void saveAtExit();

    const XML _xml{QStringLiteral("data")};
    QString _savePath;
    bool _hasUnsavedValues = false;
    bool _failureAnnounced = false;
    bool _quitHeld = false;
};

} // namespace ry
