#pragma once

#include "ryPlatform/Result.h"

#include <QHash>

#include <optional>

namespace ry {

/// The texts of one language by bundle and key. It is read from a `.qm` file, as `lrelease` writes it by default: a
/// message's context is its bundle and its source text is its key.
class LanguagePack {
public:
    static constexpr QLatin1String suffix{".qm"};

    /// Fails for bytes that are no pack, are cut short or hold no text. Any bytes are safe to pass.
    static Result<LanguagePack> parse(const QByteArray& bytes);

    bool hasBundle(const QString& bundle) const { return _bundles.contains(bundle); }
    std::optional<QString> find(const QString& bundle, const QString& key) const;

private:
    bool readMessages(const QByteArray& block);

    QHash<QString, QHash<QString, QString>> _bundles;
};

} // namespace ry
