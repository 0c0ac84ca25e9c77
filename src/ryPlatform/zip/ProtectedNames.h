#pragma once

#include <QStringList>

namespace ry {

/// Names below a folder that an extraction leaves alone: "logs/" stands for a folder and everything in it, "*.tmp" for
/// every file whose name ends so, and any other name for the one file of that name. They compare regardless of case,
/// as names do on some devices, and only after the links on the way have been followed.
class ProtectedNames {
public:
    ProtectedNames() = default;
    explicit ProtectedNames(QStringList names);

    /// Whether the path, which lies below the folder, is one of the names.
    bool covers(const QString& folder, const QString& path) const;

    const QStringList& names() const { return _names; }

private:
    QStringList _names;
};

} // namespace ry
