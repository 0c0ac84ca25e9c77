/*
 * Plays the dialogs that the tests keep passing through, from entering a domain to the finished
 * screen. The steps act through Program, whose waits throw when something does not appear, so they
 * return nothing. Only comparisons of texts and of the way the program ends are reported as test
 * expectations.
 */
#include "Example.h"

#include "ryPlatform/translation/TranslationManager.h"
#include "support/Testing.h"

namespace ry::test {

void enterText(Program& app, const Program::Path& field, const QString& text)
{
    app.click(field + Program::Path{"itemInput"});
    app.scrollTo({"RyPopUpKeyboard", "buttonClose"});
    // Selects the former text, so that typing replaces it instead of adding to it.
    app.press("ctrl+a");
    app.type(text);
    app.click({"RyPopUpKeyboard", "buttonClose"});
}

void enterDomain(Program& app, const QString& domain)
{
    enterText(app, {"RyPopUpAutorisation", "url"}, domain);
    app.click({"RyPopUpAutorisation", "buttonClose"});
}

void dismissError(Program& app, const QString& message, const QString& language)
{
    TranslationManager& translations = TranslationManager::instance();
    // The translations belong to the test's own process and are shared by all its tests, so the
    // former languages are put back below.
    const QStringList formerChain = translations.localeChain();
    translations.setLocaleChain({language});
    // The dialog translates each word of each line.
    QStringList lines = message.split(u'\n');
    for (QString& line : lines) {
        QStringList words = line.split(u' ');
        for (QString& word : words)
            word = TranslationManager::instance().translate(word);
        line = words.join(u' ');
    }
    translations.setLocaleChain(formerChain);
    app.waitFor({"RyPopUpError"});
    // It also lets a line break where a name has a point, which nobody sees.
    EXPECT_EQ(app.texts({"RyPopUpError", "message"}).replaceInStrings(QChar(0x200B), ""),
              QStringList{lines.join(u'\n')});
    app.click({"RyPopUpError", "buttonCancel"});
}

void agreeToStartOffline(Program& app, const QString& language)
{
    dismissError(app, "ERROR_NO_INTERNET_OR_WRONG_DOMAIN", language);
    app.waitFor({"RyPopUpOK", "USERMESSAGE_START_OFFLINE_LABEL"});
    app.click({"RyPopUpOK", "buttonClose"});
}

void waitForModules(Program& app)
{
    app.waitFor({"menuBarContainer", "menu_vehicle"});
    app.waitFor({"infoBarContainer", "connectionState"});
    app.waitFor(firstScreen + Program::Path{"history"});
    // Asked last, when all regions are there. The list is empty only if no dialog shows any text.
    EXPECT_EQ(app.texts({"popUpContainer"}), QStringList());
}

void install(const QString& domain)
{
    // Quits properly instead of leaving it to the destructor, which kills the program.
    Program app;
    enterDomain(app, domain);
    waitForModules(app);
    EXPECT_TRUE(app.terminate());
}

} // namespace ry::test
