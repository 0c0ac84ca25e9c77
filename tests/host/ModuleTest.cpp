/*
 * Checks how modules are added, built, shown, moved and removed, using controllers that note the
 * hooks called on them. The classes are registered up front and the device is an iOS one, so no
 * package has to load and a module is there when `addModule` returns. Tests act through the
 * shell's structure and ui, then compare three short texts: the hooks from `takeCalls`, the
 * module's `flags`, and the `records` of a region's current and last view. `add` forgets the hooks
 * of the adding itself, so the noted calls begin with the test's own actions.
 */
#include "ryClasses/RyModule.h"
#include "ryComponents/indicators/RyLoadingIndicator.h"
#include "ryDynamicComponents/RyDCInput.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"
#include "ryToolkit/layout/Group.h"
#include "support/ScriptedDevice.h"
#include "support/Shell.h"

using namespace ry;
using namespace ry::test;

namespace {

// Kept outside the classes because the controllers are made through the registry, where a test
// cannot hand them anything.
QStringList calls;
std::function<void()> whenHidden;

/// Notes its hooks in `calls`, and queues the children of its structure's `queue`.
class ProbeController : public RyModuleController {
protected:
    void build(const XML& structure) override
    {
        for (const XML& entry : structure.child("queue").children())
            buildElementQueue.emplace_back(entry.name());
        addEventListener(Event::COMPLETE, this, [this] { note("complete"); });
    }
    void buildElement(const std::any& entry) override { note(std::any_cast<QString>(entry)); }
    void onShowView() override { note("show"); }
    void onHideView() override
    {
        note("hide");
        // Runs inside the hook, while the switch of views is still under way.
        if (whenHidden)
            whenHidden();
    }
    void onMoveView() override { note("move"); }
    void clear() override { note("clear"); }
    void destroy() override { note("destroy"); }

private:
    void note(const QString& hook) const { calls.append(name() + '.' + hook); }
};

/// Gives a field each of the structure nodes `plate` and `fuel`, as a module's code that looks them up by name.
class FieldsController : public RyModuleController {
protected:
    void build(const XML& structure) override
    {
        for (const char* name : {"plate", "fuel"}) {
            auto* field = view()->add<RyDCInput>(name);
            // `createNode` makes the data node, and `structure.child` looks up the description,
            // which is the lookup that gets traced when the node is missing.
            field->init(dataController, uiController, createNode(name), structure.child(name));
            view()->applyTheme(*field);
        }
    }
};

XML expression(const QString& name, const QString& dynamicString, const QString& pattern)
{
    return XML(name, {XML("dynExp", dynamicString), XML("regExp", pattern)});
}

/// On iOS a module's classes come from the application, so it is there as soon as it is added.
class Module : public testing::Test {
protected:
    Module()
    {
        RyModule::registerClasses<RyModuleView, ProbeController>(ClassRegistry::instance(), "Probe");
        // A function left from an earlier test would refer to a fixture that no longer exists.
        whenHidden = nullptr;
    }

    RyModuleView* add(const XML& structure)
    {
        shell.structure.addModule(structure.with("moduleID", "Probe"));
        // Settles the layout but does not work off a `queue`, whose entries wait for frames to be
        // advanced.
        shell.settle();
        calls.clear();
        return shell.structure.getModuleView(structure.name());
    }

    // Empties the list as it reads it, so each call returns what has happened since the last one.
    static QString takeCalls() { return std::exchange(calls, {}).join(' '); }

    /// The values of `visible`, `included` and `valid`.
    QString flags(const QString& name) const
    {
        QStringList values;
        for (const XML& flag : shell.data.dataLayer().child(name).child("moduleFlags").children())
            values.append(flag.text());
        return values.join(' ');
    }

    /// The region's current view, then its last one.
    QString records(int region = 0) const
    {
        const QString name = QStringLiteral("container%1").arg(region);
        return shell.ui.currentViewXML().child(name).text() + '|' + shell.ui.lastViewXML().child(name).text();
    }

    ScriptedDevice device{"IOS"};
    Shell shell;
};

} // namespace

TEST_F(Module, TakesItsFlagsFromLiterals)
{
    // Without expressions a module is hidden, included and valid. A literal must be "true" to
    // count: "yes" leaves `included` false.
    const std::pair<XML, QString> cases[] = {
        {XML("plain"), "false true true"},
        {XML("shown", {XML("visibleExp", "true")}), "true true true"},
        {XML("off", {XML("visibleExp", "false"), XML("includedExp", "yes"), XML("validExp", "false")}),
         "false false false"},
    };
    for (const auto& [structure, expected] : cases) {
        const RyModuleView* view = add(structure);
        EXPECT_EQ(flags(structure.name()), expected);
        EXPECT_EQ(view->isOnScreen(), expected.startsWith("true"));
    }
}

TEST_F(Module, FollowsItsExpressionsUntilItIsRemoved)
{
    const XML step = shell.node("step", "1");
    // The step runs through 1, 2 and 3. At 1 no pattern matches; at 2 the module is visible and
    // included; at 3 it is included and valid but hidden.
    const RyModuleView* view =
        add(XML("a", {expression("visibleExp", "$form.step$", "2"), expression("includedExp", "$form.step$", "[23]"),
                      expression("validExp", "$form.step$", "3")}));
    EXPECT_EQ(flags("a"), "false false false");
    step.setText("2");
    EXPECT_EQ(flags("a"), "true true false");
    EXPECT_TRUE(view->isOnScreen());
    step.setText("3");
    EXPECT_EQ(flags("a"), "false true true");
    EXPECT_EQ(records(), "|a");

    // With an expression, that alone writes the flag.
    shell.ui.showView("a");
    EXPECT_EQ(flags("a"), "false true true");
    EXPECT_EQ(takeCalls(), "a.show a.hide a.show");

    shell.structure.removeModule("a");
    // At 2 the expression would show the module again if it were still listening, so the destroy
    // hook must stay the last call.
    step.setText("2");
    EXPECT_EQ(takeCalls(), "a.destroy");
    EXPECT_EQ(records(), "|a");
    EXPECT_FALSE(shell.data.dataLayer().child("a"));
}

TEST_F(Module, BuildsOneEntryAFrameAndIsNotValidMeanwhile)
{
    add(XML("a", {XML("validExp", "false"), XML("queue", {XML("one"), XML("two")})}));
    // The two entries and the completion take a frame each, and `valid` stays false up to the last
    // of them.
    for (const char* expected : {"a.one", "a.two", "a.complete"}) {
        EXPECT_EQ(flags("a"), "false true false");
        shell.advanceFrames();
        EXPECT_EQ(takeCalls(), expected);
    }
    // The end of the build sets `valid`, even though the literal says "false".
    EXPECT_EQ(flags("a"), "false true true");
    shell.advanceFrames(2);
    EXPECT_EQ(takeCalls(), "");
}

TEST_F(Module, AStructureNodeThatItsCodeAsksForAndLacksIsTracedOnceWithTheNodesThatAreThere)
{
    RyModule::registerClasses<RyModuleView, FieldsController>(ClassRegistry::instance(), "Fields");
    const TraceLog traces;
    // The structure offers `fule` where the controller asks for `fuel`.
    const XML keys("keys", {XML("plate").with("editable", "true"), XML("fule", {XML("label", "Fuel")})});
    // The second round adds the same element again to show that its missing node is not traced
    // twice. The copies let each round build an element of its own.
    for (const char* name : {"keys", "keys"}) {
        shell.structure.addModule(
            XML(name, {keys.child("plate").copy(), keys.child("fule").copy()}).with("moduleID", "Fields"));
        shell.settle();
        shell.structure.removeModule(name);
    }
    // What the framework and the fields look for, such as a label or the flags, may well be missing.
    EXPECT_EQ(traces.lines().filter("has no child"),
              QStringList{"The element keys has no child fuel, which the module keys asks for; it has plate, fule"});
    EXPECT_FALSE(keys.child("fuel")) << "Outside the module's build nothing is traced.";
    EXPECT_EQ(traces.lines().filter("has no child").size(), 1);
}

TEST_F(Module, ViewsAreSwitchedByName)
{
    const RyModuleView* a = add(XML("a"));
    const RyModuleView* b = add(XML("b"));
    shell.ui.showView("a");
    shell.ui.showView("b");
    EXPECT_EQ(takeCalls(), "a.show a.hide b.show");
    EXPECT_EQ(records(), "b|a");
    EXPECT_TRUE(b->isOnScreen() && !a->isOnScreen());

    // None of these calls has anything to do: the view is already shown or already hidden, the
    // name is unknown, or there is no such region. Hooks and records must stay as they were.
    shell.ui.showView("b");
    shell.ui.hideView("a");
    shell.ui.showView("nobody");
    shell.ui.hideView("nobody");
    shell.ui.showView("a", 3);
    shell.structure.removeModule("nobody");
    EXPECT_EQ(takeCalls(), "");
    EXPECT_EQ(records(), "b|a");

    shell.ui.hideView("b");
    // A view can be cleared while it is hidden, and clearing leaves the records alone.
    shell.ui.clearView("a");
    shell.ui.clearView("nobody");
    EXPECT_EQ(takeCalls(), "b.hide a.clear");
    EXPECT_EQ(records(), "|b");
    EXPECT_EQ(flags("b"), "false true true");
    // Several calls used the unknown name, but it is reported once.
    EXPECT_EQ(shell.errors(), QStringList{"MODULE_NOT_DEFINED nobody"});
}

TEST_F(Module, MayShowAViewWhileItIsBeingHidden)
{
    add(XML("a"));
    add(XML("b"));
    shell.ui.showView("a");
    // Hiding "a" asks for "b" while the outer call is about to show it. The outer call must find
    // "b" already there, or its show hook would run twice.
    whenHidden = [&] { shell.ui.showView("b"); };
    shell.ui.showView("b");
    EXPECT_EQ(takeCalls(), "a.show a.hide b.show");
    EXPECT_EQ(records(), "b|a");
}

TEST_F(Module, AMovedViewLeavesBothRegionsWhenItIsRemoved)
{
    add(XML("a", {XML("visibleExp", "true")}));
    // Moving to another region calls neither hide nor show. The old region keeps the view as its
    // last one, and the new region has it as its current one.
    shell.ui.showView("a", 1);
    EXPECT_EQ(takeCalls(), "a.move");
    EXPECT_EQ(records(0), "|a");
    EXPECT_EQ(records(1), "a|");

    shell.structure.removeModule("a");
    EXPECT_EQ(records(1), "|a");
    EXPECT_EQ(shell.stage.mainContainer->numElements(), 1);
}

TEST_F(Module, TheBarsAreAsHighAsTheirViewsAndTheMainRegionTakesTheRest)
{
    // Text, an index beyond the regions and a negative number each fall back to the main region.
    for (const char* index : {"abc", "7", "-1"}) {
        const XML structure = XML(QStringLiteral("at") + index).with("viewParentIndex", index);
        EXPECT_EQ(add(structure)->parentElement(), shell.stage.mainContainer);
    }
    add(XML("menu").with("viewParentIndex", "1"))->add<Group>(With::size(3000, 60));
    add(XML("info").with("viewParentIndex", "2"))->add<Group>(With::height(30));
    // The contents are wider and higher than the window, so a region that grew with its content
    // would be noticed.
    shell.add<Group>(With::size(3000, 3000));
    const auto mainRegion = [&] {
        shell.settle();
        return shell.stage.mainContainer->layoutBounds();
    };
    EXPECT_EQ(mainRegion(), QRectF(0, 0, 1280, 800));

    shell.ui.showView("menu");
    shell.ui.showView("info");
    // The menu takes 60 above and the info bar 30 below, which leaves 800 - 60 - 30 = 710.
    EXPECT_EQ(mainRegion(), QRectF(0, 60, 1280, 710));
    shell.ui.hideView("menu");
    shell.stage.resizeWindow({480, 600});
    // With the menu hidden the region starts at 0 again, and 600 - 30 leaves 570.
    EXPECT_EQ(mainRegion(), QRectF(0, 0, 480, 570));
}

TEST_F(Module, TheIndicatorStaysOverTheContentAndBlursItWhileLoading)
{
    RyModuleView* view = add(XML("a"));
    view->controller()->setLoading(true);
    const Group* appended = view->add<Group>();
    auto* inserted = view->make<Group>();
    // Index 99 is far past the end, yet the group must land below the indicator, which stays the
    // last and so the topmost element.
    view->addElementAt(inserted, 99);

    EXPECT_EQ(view->elements(), (DisplayObject::Elements{view->elementAt(0), inserted, view->loadingIndicator()}));
    // Loading began before this group was added, so the blur must also reach later content.
    EXPECT_NE(appended->filter(), Filter());
    view->controller()->setLoading(false);
    EXPECT_EQ(appended->filter(), Filter());
    EXPECT_EQ(inserted->filter(), Filter());
}

TEST_F(Module, AViewUsesTheIndicatorThatItBrings)
{
    auto view = std::make_unique<RyModuleView>();
    const auto* own = view->add<RyLoadingIndicator>();
    // The test keeps ownership, and the view is destroyed before the fixture's shell. Adding it
    // must not give it a second indicator.
    shell.stage.mainContainer->addView(view.get());
    EXPECT_EQ(view->numElements(), 1);
    EXPECT_EQ(own->iconSize(), 30);
    EXPECT_FALSE(own->visible());
}

TEST_F(Module, TheLanguageIsRecordedAndTheScaleReachesWhatIsOnScreen)
{
    shell.ui.setLanguage("de_DE");
    EXPECT_EQ(shell.ui.currentLanguageXML().text(), "de_DE");
    EXPECT_EQ(shell.ui.currentLanguageShortXML().text(), "de");
    const auto* label = shell.add<RyLabel>(Style::translation(true), Style::dynamicFontSize(36), With::text("YES"));
    EXPECT_EQ(label->text(), "Ja");

    shell.ui.setDpiScale(3);
    EXPECT_DOUBLE_EQ(label->fontSize(), 36);
}

TEST_F(Module, FailedSavesOfOneFileAreShownOnceWithTheirCause)
{
    // As a module saves after each answer.
    ASSERT_TRUE(QDir().mkpath(storage::path("process.xml")));
    for (const char* answer : {"a", "b"}) {
        EXPECT_FALSE(shell.data.setDataSave("storage:/process.xml"));
        add(XML(answer));
    }
    EXPECT_EQ(shell.errors(), QStringList{"ERROR_SAVING_DATA\nREASON_FOLDER_IN_THE_WAY"});
}
