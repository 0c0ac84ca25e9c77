#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <chrono>

namespace ry {

/// What an `HttpClient` is asked to fetch or send.
struct HttpRequest {
    enum class Method { Get, Post };

    struct Header {
        QByteArray name;
        QByteArray value;
    };

    /// An `http:` or `https:` URL, or a location that `storage::resolve` knows.
    QString url;
    Method method = Method::Get;
    QList<Header> headers;
    QByteArray contentType;
    QByteArray body;
    /// A redirection from `https:` to `http:` is never followed.
    bool followsRedirects = true;
    /// The transfer fails once no byte has moved for this long.
    std::chrono::milliseconds idleTimeout = std::chrono::seconds(30);
    /// Unless negative, the most bytes that the answer may have: the transfer fails as soon as it announces or brings
    /// more.
    qint64 maxSize = -1;
    /// Unless empty, a native path: the answer is written there as it arrives instead of being held in memory. The file
    /// is made anew, with its folders, and is removed again unless the transfer completes.
    QString saveTo;
};

} // namespace ry
