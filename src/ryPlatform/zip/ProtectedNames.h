#pragma once

#include <QStringList>

namespace ry {

/// Names below a folder that an extraction leaves alone: "logs/" stands for a folder and everything in it, "*.tmp" for
/// every file whose name ends so, and any other name for the one file of that name. They compare as the most folding
/// storage compares names, and only after the links on the way have been followed.
class ProtectedNames {
public:
    ProtectedNames() = default;
    explicit ProtectedNames(QStringList names);

    /// Whether the path, which lies below the folder, is one of the names.
    bool covers(const QString& folder, const QString& path) const;

    const QStringList& names() const { return _names; }

    /// The name as a storage that folds case fully and normalises Unicode sees it: "ß" is "ss", "ﬆ" is "st" and "ſ"
    /// is "s". Two names that give the same text may be one file there.
    static QString folded(const QString& name);

private:
    QStringList _names;
    QStringList _foldedNames;
};

} // namespace ry
