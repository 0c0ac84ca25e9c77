/*
 * Checks how a key finds its text: along the chain of locales in their order, then in the
 * languages that the program carries, and last as the key itself. The tests share the one
 * TranslationManager and set the chain or packs they need, and an EventLog counts its change
 * events.
 */
#include "ryPlatform/translation/TranslationManager.h"
#include "support/Languages.h"
#include "support/Testing.h"

namespace ry::test {
namespace {

TEST(Translation, ACarriedPackOfLreleaseServesItsLocaleUntilAnotherIsAdded)
{
    auto& manager = TranslationManager::instance();
    manager.setLocaleChain({"fr_FR"});
    EXPECT_EQ(manager.translate("DENT"), "Bosse à gauche");
    // The same key can have another text in another context. Where it has none, getString()
    // returns nothing, while translate() returns the key.
    EXPECT_EQ(manager.getString("other", "DENT"), "Creux");
    EXPECT_EQ(manager.getString("other", "SCRATCH"), std::nullopt);
    EXPECT_EQ(manager.translate("UNKNOWN"), "UNKNOWN");

    EventLog log(manager, Event::CHANGE);
    manager.addPack("fr_FR", *LanguagePack::parse(languagePack({{"DENT", "Choc"}})));
    EXPECT_EQ(manager.translate("DENT"), "Choc");
    EXPECT_EQ(log.take().size(), 1);
}

TEST(Translation, TheChainIsSearchedInOrderAndOnlyItsChangesAreReported)
{
    auto& manager = TranslationManager::instance();
    EventLog log(manager, Event::CHANGE);
    // de_AT is not in the chain yet, so its pack changes no text and reports nothing.
    manager.addPack("de_AT", *LanguagePack::parse(languagePack({{"DENT", "Depscher"}})));
    EXPECT_TRUE(log.take().isEmpty());

    manager.setLocaleChain({"none", "de_AT", "fr_FR"});
    // The same chain again is no change, which leaves one event for the two calls. "none" has no
    // pack and is passed over; SCRATCH is missing in de_AT and comes from fr_FR.
    manager.setLocaleChain({"none", "de_AT", "fr_FR"});
    EXPECT_EQ(log.take().size(), 1);
    EXPECT_EQ(manager.translate("DENT"), "Depscher");
    EXPECT_EQ(manager.translate("SCRATCH"), "Rayure");
}

TEST(Translation, AKeyThatADownloadedPackLacksShowsTheTextOfTheNearestCarriedLanguage)
{
    auto& manager = TranslationManager::instance();
    // Austrian German falls back to the German text. Dutch has no carried relative and ends with
    // English.
    const std::pair<const char*, const char*> cases[] = {{"de_DE", "Fehler"}, {"de_AT", "Fehler"}, {"nl_NL", "Error"}};
    for (const auto& [locale, text] : cases) {
        useLanguage(locale, {{"YES", "Jawohl"}});
        EXPECT_EQ(manager.translate("ERROR_TITLE"), text) << locale;
        EXPECT_EQ(manager.translate("YES"), "Jawohl") << locale;
    }
    EXPECT_EQ(manager.translate("PLATE"), "PLATE") << "A key that no language has stays as it is.";
}

TEST(Translation, ADamagedPackIsRefused)
{
    const QByteArray whole = languagePack({{"A", "one"}, {"B", "two"}});
    // Tries each beginning of the pack, from no byte to one byte short of the whole.
    for (qsizetype size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(LanguagePack::parse(whole.first(size))) << size;

    constexpr qsizetype lengthOfFirstText = 22;
    // The length of the first text no longer fits the bytes behind it.
    EXPECT_FALSE(LanguagePack::parse(QByteArray(whole).replace(lengthOfFirstText, 1, "\x7f")));
}

} // namespace
} // namespace ry::test
