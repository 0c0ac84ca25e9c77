/*
 * Checks that loading a language replaces the one in use completely, or leaves it untouched on
 * failure. The fixture stores a French pack and puts a Dutch one in use; each test runs loaders
 * against the shared TranslationManager and reads back the translation of "DENT", whose wording
 * tells which pack is in force. On iOS, packs in storage are passed over for those the application
 * carries.
 */
#include "ryCore/uiManager/LanguageLoader.h"

#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"
#include "ryPlatform/translation/TranslationManager.h"
#include "support/Languages.h"
#include "support/Mentions.h"
#include "support/Outcome.h"
#include "support/ScriptedDevice.h"

namespace ry::test {
namespace {

class LanguageSwitch : public testing::Test {
protected:
    LanguageSwitch()
    {
        store("locale/fr_FR.qm", languagePack({{"DENT", "Bosse"}}));
        useLanguage("nl_NL", {{"DENT", "Deuk"}, {"SCRATCH", "Kras"}});
    }

    static void store(const QString& name, const QByteArray& bytes)
    {
        EXPECT_TRUE(files::replace(storage::path(name), bytes));
    }

    static QString switchTo(const QString& language)
    {
        LanguageLoader loader(language);
        // Attached before load(), so that no ending can be missed; the loader lives until next()
        // has returned it.
        Outcome outcome(loader);
        loader.load();
        return outcome.next();
    }

    TranslationManager& translations = TranslationManager::instance();
};

TEST_F(LanguageSwitch, LeavesTheNewLanguageAloneInTheChain)
{
    EventLog changes(translations, Event::CHANGE);
    EXPECT_EQ(switchTo("fr_FR"), "complete");
    EXPECT_EQ(translations.translate("DENT"), "Bosse");
    // The French pack lacks this key and the Dutch one is no longer asked, so the key itself comes
    // back.
    EXPECT_EQ(translations.translate("SCRATCH"), "SCRATCH");
    EXPECT_EQ(changes.take().size(), 1);

    // Asking for the language already in use reads its file again and reports a change.
    store("locale/fr_FR.qm", languagePack({{"DENT", "Choc"}}));
    EXPECT_EQ(switchTo("fr_FR"), "complete");
    EXPECT_EQ(translations.translate("DENT"), "Choc");
    EXPECT_EQ(changes.take().size(), 1);
}

TEST_F(LanguageSwitch, ABadPackLeavesTheLanguageAndTracesWhy)
{
    store("locale/cut.qm", languagePack({{"DENT", "x"}}).chopped(1));
    store("locale/other.qm", languagePack({{"DENT", "x"}}, "otherBundle"));
    // A sound pack that "locale/../outside.qm" would reach, so the refusal comes from the name
    // alone.
    store("outside.qm", languagePack({{"DENT", "x"}}));

    const std::pair<const char*, const char*> cases[] = {
        {"es_ES", "Cannot read"}, {"cut", "damaged"}, {"other", "lacks the bundle"}, {"../outside", "nothing inside"}};
    for (const auto& [language, reason] : cases) {
        const TraceLog traces;
        EXPECT_THAT(switchTo(language), Mentions(reason));
        EXPECT_TRUE(traces.contains(reason));
        EXPECT_EQ(translations.translate("DENT"), "Deuk");
    }
}

TEST_F(LanguageSwitch, TheOneAskedForLastWinsThoughItFinishesFirst)
{
    LanguageLoader slow("fr_FR");
    const EventLog log(slow, Event::COMPLETE, Event::CANCEL);
    slow.load();
    // load() has returned, but the old language stays until the event loop runs.
    EXPECT_EQ(translations.translate("DENT"), "Deuk");

    const ScriptedDevice device("IOS");
    // On iOS the load is over within the call, so this temporary may go at once. The French load
    // ends afterwards and must give way.
    LanguageLoader("de_DE").load();
    processEvents();
    EXPECT_EQ(log.names(), QStringList{"cancel"});
    EXPECT_EQ(translations.localeChain(), QStringList{"de_DE"});
}

TEST_F(LanguageSwitch, OnIOSOnlyTheCarriedPacksCount)
{
    const ScriptedDevice device("IOS");
    // The French pack does lie in storage, yet it does not count here.
    EXPECT_THAT(switchTo("fr_FR"), Mentions("carries no pack"));
    EXPECT_EQ(translations.translate("DENT"), "Deuk");
    EXPECT_EQ(switchTo("de_DE"), "complete");
    EXPECT_TRUE(translations.getString("ryTranslation", "ERROR_DOWNLOADING_RESOURCES"));
}

} // namespace
} // namespace ry::test
