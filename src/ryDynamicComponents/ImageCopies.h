#pragma once

#include "ryPlatform/Result.h"

#include <optional>

namespace ry {

/// Names the files that an image field keeps at its storage path: a location in URL form without an extension.
class ImageCopies {
public:
    struct File {
        QString url; ///< For the node.
        QString path; ///< Native.
    };

    explicit ImageCopies(QString storagePath);

    /// Both fail for a storage path that is no place for a file.
    Result<File> local() const { return file(".jpg"); }
    /// Named by the time, and never a file that exists.
    Result<File> nextEdited() const;

    /// Deletes an annotated copy. The URL comes from the data layer, so a file is left alone unless it lies in the
    /// storage directory or is one of this storage path's.
    void removeEdited(const QString& url) const;

    /// The native path of the file at the URL; empty when there is no such file.
    static QString existingFile(const QString& url);
    /// The N in the URL of a copy whose storage path ends in "_N".
    static std::optional<int> numberIn(const QString& url);

private:
    Result<File> file(const QString& suffix) const;

    QString _storagePath;
};

} // namespace ry
