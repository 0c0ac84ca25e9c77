/*
 * Opens, hides and closes dialogs through the shell and checks the dialogs, the regions behind
 * them and the events that result. The Dialog template yields small distinct classes that record
 * the structures applied to them and the calls of destroy(), so a test can read back what the
 * library did. The PopUp fixture gives a test its own shell and a log of open and close events;
 * take() empties that log, so an expectation sees what came since the previous take().
 */
#include "ryClasses/RyModuleController.h"
#include "ryCommonLibrary/events/PopUpEvent.h"
#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/indicators/RyLoadingIndicator.h"
#include "ryPopUps/RyPopUpLoader.h"
#include "ryPopUps/RyPopUpOK.h"
#include "ryToolkit/events/KeyboardEvent.h"
#include "ryToolkit/events/MouseEvent.h"
#include "support/Shell.h"

using namespace ry;
using namespace ry::test;

namespace {

class PanelSkin : public Skin {
public:
    PanelSkin()
    {
        add<Group>("contentGroup", With::edges(0), With::minWidth(0), With::minHeight(0))
            ->add<Group>("innerGroup", With::size(800, 600));
    }
};

// Adds nothing, yet is a Skin class of its own, so setting it as the default makes a dialog change
// skins.
class OtherPanelSkin : public PanelSkin {};

template<char Name, bool Boosts = false>
class Dialog : public RyPopUp {
public:
    Dialog()
    {
        setName(QChar(Name));
        configure(*this, Style::defaultSkin(Class<Skin>::of<PanelSkin>()));
    }

    QString getValueAsText() const override { return value; }
    bool fpsBoost() const override { return Boosts; }
    void destroy() override
    {
        // An opener that asked for the value after this call would get an empty string, so the
        // clearing shows up a late read.
        value.clear();
        ++destroyed;
    }

    QString value;
    QStringList applied;
    int destroyed = 0;

protected:
    void initStructure(const XML& structure) override
    {
        if (structure)
            applied.append(structure.name());
    }
};

using A = Dialog<'A'>;
using B = Dialog<'B'>;
using C = Dialog<'C'>;
using Boosting = Dialog<'F', true>;

template<typename T>
const auto classOf = Class<RyPopUp>::of<T>();

class PopUp : public testing::Test {
protected:
    int blurredRegions() const
    {
        const Filter blur = BlurFilter{4, 2, 3};
        return static_cast<int>(std::ranges::count(shell.stage.regions(), blur, &DisplayObject::filter));
    }

    Shell shell;
    // Declared after the shell because it listens to shell.ui: members are built in this order and
    // destroyed in reverse.
    EventLog log{shell.ui, PopUpEvent::OPEN, PopUpEvent::CLOSE};
};

} // namespace

TEST_F(PopUp, KeepsOneInstanceOfEachClassAndSwapsItToTheFront)
{
    // A is named twice but gets one instance. Opening it exchanges it with the last element,
    // turning A, B, C into C, B, A; moving it to the end would have given B, C, A.
    shell.stage.popUpContainer->setPreDefinedPopUps({classOf<A>, classOf<B>, classOf<C>, classOf<A>});
    EXPECT_FALSE(shell.ui.activePopUps());
    const A* first = shell.open<A>();
    EXPECT_EQ(shell.open<A>(), first);

    QString order;
    for (const DisplayObject* dialog : shell.stage.popUpContainer->elements())
        order += dialog->name();
    EXPECT_EQ(order, "CBA");
}

TEST_F(PopUp, BlursTheRegionsUntilTheLastDialogIsHidden)
{
    EXPECT_FALSE(shell.ui.hidePopUp(classOf<A>));
    const A* a = shell.open<A>();
    const B* b = shell.open<B>();
    // A is still showing, so this hides B without a close event and leaves the blur in place.
    shell.ui.hidePopUp(classOf<B>);
    EXPECT_EQ(log.take(), (QStringList{"open", "open"}));
    EXPECT_EQ(blurredRegions(), 3);
    shell.ui.hidePopUp(classOf<A>);
    EXPECT_EQ(log.take(), QStringList{"close"});
    EXPECT_EQ(blurredRegions(), 0);

    shell.open<A>();
    shell.open<B>();
    shell.ui.closeAllPopUps();
    EXPECT_EQ(log.take(), (QStringList{"open", "open", "close"}));
    EXPECT_EQ(blurredRegions(), 0);
    // Both dialogs were shown and hidden twice, and each hiding calls destroy() once: 2 + 2. The
    // pointers from the first round still hold because the instances are kept.
    EXPECT_EQ(a->destroyed + b->destroyed, 4);
}

TEST_F(PopUp, TheIndicatorBehindADialogStandsStillAndTheOneInADialogSpins)
{
    RyModuleView* view = shell.structure.getModuleView("resources");
    view->controller()->setLoading(true);
    const auto spins = [this](const RyLoadingIndicator* indicator) {
        const qreal before = indicator->icon->iconRotation();
        shell.advanceFrames(3);
        return indicator->icon->iconRotation() != before;
    };
    EXPECT_TRUE(spins(view->loadingIndicator()));

    shell.open<A>();
    EXPECT_FALSE(spins(view->loadingIndicator()));
    const auto* loader = shell.open<RyPopUpLoader>();
    EXPECT_TRUE(spins(loader->loadingIndicator));

    shell.ui.closeAllPopUps();
    EXPECT_TRUE(spins(view->loadingIndicator()));
}

TEST_F(PopUp, ABoostingDialogTakesTheViewsOffTheDisplayAndTheyReturnThemed)
{
    const auto* label = shell.add<RyLabel>(Style::dynamicFontSize(36));
    shell.open<Boosting>();
    // A second opening does not nest: the single hidePopUp() below must still bring the views
    // back.
    shell.open<Boosting>();
    EXPECT_FALSE(label->stage());
    shell.ui.setDpiScale(1.5);
    shell.ui.hidePopUp(classOf<Boosting>);
    EXPECT_TRUE(label->isOnScreen());
    EXPECT_DOUBLE_EQ(label->fontSize(), 36);

    shell.open<Boosting>();
    // The module goes while its view is off the display, so closing the dialog must not put that
    // view back.
    shell.structure.removeModule("resources");
    shell.ui.closeAllPopUps();
    EXPECT_EQ(shell.stage.mainContainer->numElements(), 0);
    EXPECT_FALSE(shell.stage.mainContainer->currentView());
}

TEST_F(PopUp, OnlyTheFrontDialogTakesPointerAndKeys)
{
    auto* button = shell.add<RyButton>(With::size(50, 50));
    EventLog clicks(*button, MouseEvent::CLICK);
    EventLog backKeys(*shell.open<A>(), KeyboardEvent::KEY_DOWN);
    EventLog frontKeys(*shell.open<B>(), KeyboardEvent::KEY_DOWN);
    const auto counts = [&] {
        shell.click(button);
        shell.key(Qt::Key_X);
        return std::array{clicks.take().size(), backKeys.take().size(), frontKeys.take().size()};
    };

    EXPECT_THAT(counts(), testing::ElementsAre(0, 0, 1));
    shell.ui.hidePopUp(classOf<B>);
    EXPECT_THAT(counts(), testing::ElementsAre(0, 1, 0));
    shell.ui.hidePopUp(classOf<A>);
    EXPECT_THAT(counts(), testing::ElementsAre(1, 0, 0));
}

TEST_F(PopUp, AppliesItsStructureOnceThereIsASkinAndAgainToEachNewSkin)
{
    A early;
    early.setStyle(Style::skinClass, Class<Skin>::of<PanelSkin>());
    early.setStructureXML(XML("early"));
    EXPECT_EQ(early.applied, QStringList());
    shell.form->addElement(&early);
    EXPECT_EQ(early.applied, QStringList{"early"});

    A* dialog = shell.open<A>(XML("first"));
    dialog->setStructureXML(XML("second"));
    // A refresh with the same skin applies nothing again; the new skin below gets the latest
    // structure, not the first.
    shell.ui.refreshUI();
    shell.settle();
    EXPECT_EQ(dialog->applied, (QStringList{"first", "second"}));
    dialog->setStyle(Style::defaultSkin, Class<Skin>::of<OtherPanelSkin>());
    shell.ui.refreshUI();
    shell.settle();
    EXPECT_EQ(dialog->applied, (QStringList{"first", "second", "second"}));
}

TEST_F(PopUp, ShrinksItsPanelToFitAndNeverEnlargesIt)
{
    const A* dialog = shell.open<A>();
    // The inner group is 800 by 600 and the smaller ratio wins, capped at 1: 400/800 = 0.5;
    // 900/800 and 700/600 both exceed 1; 150/600 = 0.25.
    const std::pair<QSizeF, qreal> cases[] = {{{400, 600}, 0.5}, {{900, 700}, 1}, {{900, 150}, 0.25}};
    for (const auto& [window, scale] : cases) {
        shell.stage.resizeWindow(window);
        shell.settle();
        EXPECT_DOUBLE_EQ(dialog->innerGroup->scale(), scale);
    }
}

TEST_F(PopUp, AnOpenerGetsTheValueOfTheMomentAndMayOpenTheDialogAgain)
{
    PopUpOpener opener;
    QStringList answers;
    auto* dialog = dynamic_cast<A*>(opener.show(shell.ui, classOf<A>, [&](const QString& value) {
        answers.append(value);
        opener.show(shell.ui, classOf<A>, {}, [&] { answers.append("dismissed"); });
    }));
    dialog->value = "typed";
    // close() delivers "typed", and the callback shows the dialog again before close() returns,
    // hence it is still visible. The first cancel() then reports the dismissal, and the second
    // finds nothing to report.
    dialog->close();
    EXPECT_TRUE(dialog->visible());
    dialog->cancel();
    dialog->cancel();

    EXPECT_EQ(answers, (QStringList{"typed", "dismissed"}));
    EXPECT_FALSE(opener.isOpen() || dialog->visible());
}

TEST_F(PopUp, OpenersShareAShowingButNeverHearALaterOne)
{
    std::array<int, 3> answers{};
    std::array<std::unique_ptr<PopUpOpener>, 3> openers;
    const auto show = [&](int index) {
        openers[index] = std::make_unique<PopUpOpener>();
        return openers[index]->show<A>(shell.ui, [&, index](A&) { ++answers[index]; });
    };

    show(0);
    shell.ui.closeAllPopUps();
    show(1);
    // Openers 1 and 2 share this showing, so one close() answers both. Opener 0 belonged to the
    // showing that closeAllPopUps() ended without an answer, and stays at 0.
    show(2)->close();
    EXPECT_THAT(answers, testing::ElementsAre(0, 1, 1));

    // An opener takes its own dialog along, and no one else's.
    show(0);
    shell.ui.closeAllPopUps();
    show(1);
    openers[0].reset();
    EXPECT_TRUE(shell.front<A>());
    openers[1].reset();
    EXPECT_FALSE(shell.front());
}
