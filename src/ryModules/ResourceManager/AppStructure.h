#pragma once

#include "ryPlatform/xml/XML.h"

#include <optional>

namespace ry {

/// The application structure: how to reach the server, which resources to download and which modules to host. A view of
/// the document, which docs/structure.md describes; copies share it.
class AppStructure {
public:
    /// On the server, and in storage for the last structure that was downloaded with all its resources.
    static constexpr QLatin1String fileName{"appStructure.xml"};
    /// In storage, for the structure as the server last sent it.
    static constexpr QLatin1String onlineFileName{"appStructure_online.xml"};
    /// The most bytes that a structure from the server may have. Its tree takes about fifteen times as much memory.
    static constexpr qint64 maxFileSize = qint64(16) << 20;
    /// The most bytes of the copy in `fileName`: one that came with `maxFileSize` grows as it is written back, by the
    /// server that it names and by escaping, which turns one character into at most six ("&quot;").
    static constexpr qint64 maxCachedSize = 6 * maxFileSize + (qint64(64) << 10);

    /// Reads a file of the storage directory: none when it is missing, and a failure when it cannot be read, or with
    /// the code `XMLManager::malformedCode` when it is broken, larger than it may be or lacks `resources/connection`.
    static Result<std::optional<AppStructure>> load(const QString& name);
    /// The same, with a failure traced and counted as missing.
    static std::optional<AppStructure> read(const QString& name);

    explicit AppStructure(XML root);

    const XML& root() const { return _root; }

    XML connection() const { return resources().child("connection"); }
    QString protocol() const { return connection().child("protocol").text(); }
    QString domain() const { return connection().child("domain").text(); }
    QString serverURL() const { return protocol() + domain(); }
    /// Records how the server was reached, whatever the server itself has put there.
    void setServer(const QString& protocol, const QString& domain) const;
    bool forceOffline() const { return bool(connection().child("forceOffline")); }
    /// Hands `timeout` and `retries`, where they are given, to all URL loaders.
    void configureLoaders() const;

    /// Has a child for each category, and that one for each resource.
    XML content() const { return resources().child("content"); }
    QString defaultLanguage() const { return content().child("locale").attribute("default"); }
    QString defaultSkin() const { return content().child("skins").attribute("default"); }

    /// The name below the storage directory of the file that holds a resource of the category, such as
    /// "modules/Qelvo_Module_Form.qpkg".
    static QString storedName(const XML& category, const XML& resource);
    /// Removes the resource that is held under the stored name, so that an update downloads it again. Returns whether
    /// there was one.
    bool forget(const QString& storedName) const;

    int daysToKeepOldFiles() const;

    /// In document order.
    std::vector<XML> modules() const;
    /// The first module that names the main region; null when none does.
    XML firstMainModule() const;

private:
    XML resources() const { return _root.child("resources"); }

    XML _root;
};

} // namespace ry
