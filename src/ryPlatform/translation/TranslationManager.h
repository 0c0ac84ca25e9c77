#pragma once

#include "ryPlatform/events/EventDispatcher.h"
#include "ryPlatform/translation/LanguagePack.h"

#include <QStringList>

#include <memory>

namespace ry {

/// Looks texts up in the language packs of the locale chain. Dispatches `change` whenever a lookup may give another
/// answer than before. For the user-interface thread.
///
/// A locale for which no pack was added uses the one that the application carries as the resource
/// `:/locale/<locale>.qm`, if there is one. A key that no pack of the chain has is looked up in the carried pack
/// nearest to each locale of the chain: its own, one of the same language, or that of the first locale.
///
/// Qt's own texts, and the default locale of numbers and dates, follow the first locale of the chain.
class TranslationManager : public virtual EventDispatcher {
public:
    /// The bundle that holds the texts, error messages and keyboard layouts of the shell and its modules.
    static inline const QString shellBundle = QStringLiteral("ryTranslation");
    /// The only entry of the chain until somebody sets another.
    static inline const QString firstLocale = QStringLiteral("en_US");

    static TranslationManager& instance();
    ~TranslationManager() override;

    /// The locale of the pack that the application carries for the locale: its own, else one of the same language;
    /// empty when it carries none.
    static QString carriedLocaleFor(const QString& locale);

    /// Makes the pack the one of that locale, in place of any earlier.
    void addPack(const QString& locale, LanguagePack pack);
    /// Whether a pack was added or is carried for the locale.
    bool hasPack(const QString& locale) const;

    /// The locales that a lookup tries, in order.
    const QStringList& localeChain() const { return _localeChain; }
    void setLocaleChain(const QStringList& locales);

    /// None when neither a pack of the chain nor the nearest carried pack has the key.
    std::optional<QString> getString(const QString& bundle, const QString& key) const;
    /// The text for a key of the shell's bundle, or the key itself when it has none.
    QString translate(const QString& key) const { return getString(shellBundle, key).value_or(key); }

    /// Forgets the added packs and returns to the first locale.
    void reset();

private:
    TranslationManager();

    class QtTranslation;

    std::unique_ptr<QtTranslation> _qtTranslation;
    QHash<QString, LanguagePack> _packs;
    QStringList _localeChain;
};

} // namespace ry
