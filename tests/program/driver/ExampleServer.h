#pragma once

#include "ryPlatform/xml/XML.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace ry::test {

/// The inspection example's server as a child process, over a copy of its site that a test may change.
/// Programs that start while it lives trust its certificate.
class ExampleServer {
public:
    ExampleServer();
    ~ExampleServer();

    const QString& domain() const { return _domain; }

    /// Refuses connections until `start` opens the same port again.
    void stop();
    void start(const QStringList& options = {});

    /// Where the site has the file of that online path.
    QString sitePath(const QString& onlinePath) const;
    void publish(const QString& onlinePath, const QByteArray& content);
    /// The site's structure as it is now. Changes count once it is published.
    XML structure() const;
    void publish(const XML& structure);

    /// The paths that were asked for since the last `forgetRequests`, as far as they have been answered.
    QStringList requests();
    void forgetRequests();
    /// Returns the moment that it has answered another request; false when none comes.
    [[nodiscard]] bool waitForRequest();

    /// Where it keeps the report of that receipt number.
    QDir report(int receipt) const;

private:
    QTemporaryDir _folder;
    QProcess _process;
    QString _domain;
    QStringList _requests;
};

} // namespace ry::test
