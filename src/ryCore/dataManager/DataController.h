#pragma once

#include "ryCommonLibrary/interfaces/IDataController.h"
#include "ryCommonLibrary/tools/DynamicWatcher.h"
#include "ryCommonLibrary/tools/XMLListener.h"

namespace ry {

/// Owns the data layer and keeps the process file in step with it. A save is on disk before the change that caused it
/// returns, and never leaves a torn file.
class DataController : public IDataController, private XMLListener {
public:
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
    Status closeCurrentProcess(const QString& path) override;

private:
    void xmlNotification(const XMLChange& change) override;

    Status writeProcessFile();
    void autoSave();
    void saveUnsavedValues();

    const XML _xml{QStringLiteral("data")};
    QString _savePath;
    bool _hasUnsavedValues = false;
    bool _failureAnnounced = false;
};

} // namespace ry
