#pragma once

#include "ryModules/ResourceManager/AppStructure.h"
#include "ryPlatform/Result.h"

#include <QSet>

namespace ry {

/// Keeps the stored files that an update replaces, so that the update can be taken back whole until the cached
/// structure names its versions. Storage thus always holds the versions that the cached structure names.
///
/// Each replaced file waits beside its successor under its own name and `keptSuffix`, which no loader and no cleaner
/// looks for. A record in storage lists them, so that the next start can finish what a run that was killed left.
class UpdateJournal {
public:
    static constexpr QLatin1String fileName{"updateJournal.xml"};
    static constexpr QLatin1String keptSuffix{".replaced"};

    /// Settles an update that a run left behind: what the cached structure names stays, the rest is taken back.
    ///
    /// The record is storage's, which anybody may have changed, so an entry is followed only for a path of its own
    /// resource that no update may write. A record that is broken is settled without: each kept file stays replaced
    /// when the cached structure names the versions of the last structure from the server, and goes back otherwise.
    /// A record that cannot be read at all is left for a start that can.
    static void recover(const std::optional<AppStructure>& cached);

    UpdateJournal() = default;
    UpdateJournal(const UpdateJournal&) = delete;
    UpdateJournal& operator=(const UpdateJournal&) = delete;
    /// Takes back what has not been committed.
    ~UpdateJournal();

    /// Makes way for a new version of a resource: the files that are there, if any, are kept aside. The names are
    /// those below the storage directory, such as "locale/de_DE.qm": one for a file, and one for each file that an
    /// archive brings. A name that the update has set aside already keeps what was there before the update.
    Status setAside(const QStringList& names, const XML& category, const XML& resource);

    /// The cached structure names the new versions now, so the kept files go.
    void commit();
    /// Puts each kept file back and removes the ones that had none before them.
    void takeBack();

private:
    /// Whether each file stays as it is now, or gets back what it replaced.
    enum class Outcome { Keep, Restore };
    static void settle(const XML& record, const std::function<Outcome(const XML& entry)>& outcome,
                       const std::function<bool(const XML& entry)>& isFollowed);
    static void settleKeptFiles(const std::optional<AppStructure>& cached);
    Status save() const;

    XML _record{"update"};
    QSet<QString> _names; ///< Folded, since on some storages two spellings are one file.
};

} // namespace ry
