// The module "MenuBar": the way to each screen and to the maintenance view, and the switches for language and skin.
// It brings its own icons, and keeps the two choices in the process file.

#include "MenuBarView.h"
#include "common/Process.h"
#include "ryClasses/RyModule.h"
#include "ryCommonLibrary/tools/DynamicWatcher.h"
#include "ryComponents/buttons/RyButton.h"
#include "ryDynamicSkins/Theme.h"
#include "ryPlatform/classes/PackageEntry.h"

using namespace ry;
using namespace inspection;

namespace {

/// The maintenance view is that of the shell's own module.
constexpr QLatin1String maintenance("resources");

/// The text of the option after the one that has this text; the first follows the last.
QString nextOption(const std::vector<XML>& options, const QString& current)
{
    auto found = std::ranges::find(options, current, &XML::text);
    if (found != options.end())
        ++found;
    if (found == options.end())
        found = options.begin();
    return found == options.end() ? current : found->text();
}

class MenuBarController : public RyModuleController {
protected:
    void build(const XML& structure) override
    {
        process::resume(*dataController, *uiController);
        auto& bar = static_cast<MenuBarView&>(*view());
        bar.setTitle(label());

        for (const XML& screen : structure.child("screens").children()) {
            const QString caption = structureController->getMoudleLabel(screen.name());
            leadTo(screen.name(), bar.addTab("menu_" + screen.name(), screen.attribute("icon"), caption));
        }
        bar.addTool("switchLanguage", "UI_Language")
            .addEventListener(MouseEvent::CLICK, this, &MenuBarController::switchLanguage);
        bar.addTool("switchSkin", "DrawingTool_Palette")
            .addEventListener(MouseEvent::CLICK, this, &MenuBarController::switchSkin);
        leadTo(maintenance, bar.addTool("menu_maintenance", "Menu_Maintenance"));

        _currentScreen = dataController->setDynamicNode(XML("screen", "$resources.currentView.container0$"));
        _currentScreen->addEventListener(Event::CHANGE, this, &MenuBarController::markCurrentScreen);
        markCurrentScreen();
        restoreChoices();
    }

    void destroy() override { _currentScreen.reset(); }

private:
    void leadTo(const QString& screen, RyButton& button)
    {
        _entries.emplace_back(screen, &button);
        button.setToggle(true);
        button.addEventListener(Event::CHANGE, this, [this, screen] {
            uiController->showView(screen);
            markCurrentScreen(); // A tap on the current entry has switched it off.
        });
    }

    void markCurrentScreen()
    {
        for (const auto& [screen, button] : _entries)
            button->setIsToggled(screen == _currentScreen->value());
    }

    void restoreChoices()
    {
        if (const XML language = dataXML.child("language"))
            uiController->setLanguage(language.text());
        if (const XML skin = dataXML.child("skin"))
            uiController->setSkin(skin.text());
    }

    void switchLanguage() { uiController->setLanguage(advance("language", uiController->currentLanguageXML().text())); }
    void switchSkin() { uiController->setSkin(advance("skin", dataXML.child("skin").text())); }

    /// Stores and returns the next of the structure's options of that name.
    QString advance(const QString& choice, const QString& current)
    {
        const QString next = nextOption(structureXML.children(choice), current);
        dataXML.setChildText(choice, next);
        return next;
    }

    std::vector<std::pair<QString, RyButton*>> _entries;
    std::unique_ptr<DynamicWatcher> _currentScreen;
};

} // namespace

void qelvoRegisterClasses(ClassRegistry& registry)
{
    RyModule::registerClasses<MenuBarView, MenuBarController>(registry, "MenuBar");

    Q_INIT_RESOURCE(MenuBar);
    Theme("MenuBar", registry).addFolder(":/MenuBar");
    Q_CLEANUP_RESOURCE(MenuBar);
}
