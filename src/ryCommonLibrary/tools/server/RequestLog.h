#pragma once

#include <QStringList>

namespace ry {

/// The file `log.txt` in the storage directory, which gets an entry for every finished server request.
class RequestLog {
public:
    static QString path();

    /// Appends an entry, which is an error's when it has error texts; that one also goes to the trace. The URL must
    /// come with its secrets masked.
    static void append(const QStringList& errorTexts, const QString& url, const QString& urlTemplate);
};

} // namespace ry
