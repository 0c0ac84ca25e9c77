#pragma once

#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"
#include "support/LoopbackServer.h"

namespace ry::test {

/// A loopback server that resolves and serves resources the way a real one does.
class ResourceSite : public LoopbackServer {
public:
    using LoopbackServer::LoopbackServer;

    static QString resolution(const QString& onlinePath)
    {
        return "/RyResourcesResolutionAPI&targetPath=" + onlinePath;
    }

    /// The path is given as it is, not percent-encoded.
    void publish(const QString& onlinePath, const QByteArray& content, Fault fault = Fault::None)
    {
        serve(resolution(onlinePath), QStringLiteral(R"({"filePath": "/%1", "fileSize": %2})")
                                          .arg(encoded(onlinePath))
                                          .arg(content.size())
                                          .toUtf8());
        serve(u'/' + onlinePath, Reply{.body = content, .fault = fault});
    }

    static QString encoded(QString path)
    {
        return path.replace("%", "%25").replace("#", "%23").replace("?", "%3F").replace(" ", "%20");
    }

    /// The requests since the last call, in short: "?path" for a resolution and "/path" for a download.
    QString takeHistory() { return takeTargets().replaceInStrings(resolution(""), "?").join(u' '); }
};

/// The content of a file in storage, or "missing".
inline QByteArray stored(const QString& name)
{
    const Result<QByteArray> content = files::read(storage::path(name));
    return content ? *content : "missing";
}

inline void store(const QString& name, const QByteArray& content)
{
    if (const Status written = files::replace(storage::path(name), content); !written)
        throw std::runtime_error(written.error().toStdString());
}

} // namespace ry::test
