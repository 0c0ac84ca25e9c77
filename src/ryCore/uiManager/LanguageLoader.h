#pragma once

#include "ryPlatform/events/EventDispatcher.h"

#include <QString>

namespace ry {

class ModuleMarshaller;

/// Serves one switch of the language: it loads the pack from the folder `locale` of the storage directory, or on iOS,
/// and where that folder holds none, takes the one that the application carries, and leaves that language alone in
/// the locale chain.
///
/// The present language stays until `complete`. It also stays after `ErrorEvent::ERROR`, which is traced, and after
/// `cancel`, which says that a later switch has been asked for. A pack that is there but does not load is reported by a
/// `DamagedFileEvent` before the error. Deleting the loader abandons its switch.
class LanguageLoader : public virtual EventDispatcher {
public:
    explicit LanguageLoader(QString language);
    ~LanguageLoader() override;

    /// The report comes from the event loop; on iOS, and for a name that leads out of the folder, at once.
    void load();

private:
    void loadPack();
    void packReady();
    void switchLanguage();
    void fail(const QString& reason);

    QString _language;
    QString _packPath;
    std::unique_ptr<ModuleMarshaller> _marshaller;
    quint64 _switchNumber = 0;
};

} // namespace ry
