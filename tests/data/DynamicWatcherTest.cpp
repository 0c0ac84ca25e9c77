/*
 * Binds strings with references such as $a$ to the data layer and changes the layer, expecting the
 * watcher to evaluate again, write its target and dispatch CHANGE. A target that is itself in the
 * layer can be referred to by others, which allows chains and also circles. Circles that keep
 * changing must be broken off with a trace. RegExpWatcher builds a flag on top by testing the
 * evaluated text against a pattern.
 */
#include "ryCommonLibrary/tools/RegExpWatcher.h"
#include "ryCore/dataManager/DataController.h"
#include "support/Testing.h"

namespace ry {
namespace {

class Binding : public testing::Test {
protected:
    // The target stays outside the layer, so no other string can refer to its result.
    std::unique_ptr<DynamicWatcher> watch(const QString& text, bool sameValueDispatch = false)
    {
        return _data.setDynamicNode(XML("target", text), sameValueDispatch);
    }

    /// Binds a child of the root, so that other strings can refer to it.
    std::unique_ptr<DynamicWatcher> bind(const QString& name, const QString& text, bool sameValueDispatch = false)
    {
        return _data.setDynamicNode(_root.setChildText(name, text), sameValueDispatch);
    }

    DataController _data;
    const XML _root = _data.dataLayer();
    const XML _a = _root.append(XML("a", "A"));
};

TEST_F(Binding, FollowsTheGrammar)
{
    // Holds two elements named n, of which the first is read, and a raw text that looks like a
    // reference itself.
    _root.append(XML("m", {XML("n", "N"), XML("n", "second"), XML("o?!", "O"), XML("raw", "$a$")}));
    _root.append(XML("tree", {XML("leaf", "1")}));
    // The log shows this fixed mask for a reference marked with an exclamation mark, whether its
    // value has one character or is missing, so the log does not give away the length.
    const QString mask(11, u'\u2588');
    // A missing reference empties the whole value, unless it starts with a doubled dollar sign:
    // then it just adds nothing. A backslash protects the special characters but stays in front of
    // others, as in \n. An unclosed reference is dropped, inserted text is not evaluated again,
    // and an element with children gives its markup.
    const struct {
        QString text;
        QString value;
        QString logValue = value;
    } cases[] = {
        {"", ""},
        {"plain?!", "plain?!"},
        {"<$a$$m.n$>", "<AN>"},
        {"x$missing$y", ""},
        {"x$$missing$y", "xy"},
        {"$?a$ $m.o?!$", "A O"},
        {"$a$=$!m.n$", "A=N", "A=" + mask},
        {"x$!$missing$$$?!a$", "xA", "x" + mask + mask},
        {R"(\$a\$ \! \? \n)", R"($a$ ! ? \n)"},
        {"x$a", "x"},
        {"$a$x$$", "Ax"},
        {"$m.raw$", "$a$"},
        {"$tree$", "<tree>\n  <leaf>1</leaf>\n</tree>"},
    };
    for (const auto& [text, value, logValue] : cases) {
        SCOPED_TRACE(text.toStdString());
        const auto watcher = watch(text);
        EXPECT_EQ(watcher->value(), value);
        EXPECT_EQ(watcher->xml().text(), value);
        EXPECT_EQ(watcher->logValue(), logValue);
    }
}

TEST_F(Binding, WalksItsPathAsTheElementsAppear)
{
    const auto watcher = watch("$m.n$/$a$$$extra$");
    test::EventLog events(*watcher, Event::CHANGE);
    // Lists the references without a value, optional ones included, each followed by a space.
    EXPECT_EQ(watcher->nullValues(), "m.n extra ");
    EXPECT_EQ(watcher->getValue("a"), "A");
    // As long as m is missing, the first reference gets no further than the root. The index 3 lies
    // behind the three references, 0 to 2.
    EXPECT_EQ(watcher->itemXML(), _root);
    EXPECT_FALSE(watcher->itemXML(3));

    const XML m = _root.append(XML("m"));
    EXPECT_EQ(watcher->itemXML(), m);
    // The element fits the path only after its renaming, so a watcher must react to names as well
    // as to added nodes.
    m.append(XML("other", "N")).setName("n");
    EXPECT_EQ(watcher->xml().text(), "N/A");
    // Adding the two elements left the value empty, so just the renaming is announced.
    EXPECT_EQ(events.take().size(), 1);
}

TEST_F(Binding, AnEmptyReferenceEmptiesTheValueButNotTheTarget)
{
    const XML b = _root.append(XML("b", "B"));
    const auto watcher = watch("$a$$b$");
    test::EventLog events(*watcher, Event::CHANGE);
    _a.setText("");
    b.setText("C");
    // Both changes are announced although the value is empty after each. The target keeps "AB",
    // the last text for which both references had a value.
    EXPECT_EQ(events.take().size(), 2);
    EXPECT_EQ(watcher->value(), "");
    EXPECT_EQ(watcher->xml().text(), "AB");
}

TEST_F(Binding, ReportsAnUnchangedValueOnlyWhenAskedToAndNothingOnceDestroyed)
{
    const auto plain = watch("$a$");
    const auto eager = watch("$a$", true);
    test::EventLog plainEvents(*plain, Event::CHANGE);
    test::EventLog eagerEvents(*eager, Event::CHANGE);
    // Writes the text that is already there: the plain watcher stays silent, while the eager one
    // dispatches its single event.
    _a.setText("A");
    eager->destroy();
    // Destroying a second time must do no harm, and the last value stays readable afterwards.
    eager->destroy();
    _a.setText("B");
    EXPECT_EQ(plainEvents.take().size(), 1);
    EXPECT_EQ(eagerEvents.take().size(), 1);
    EXPECT_EQ(eager->value(), "A");
}

TEST_F(Binding, KeepsARemovedNodeUntilAReset)
{
    const XML b = _root.append(XML("b", "B"));
    const auto replaced = watch("$a$");
    const auto untouched = watch("$b$");
    // Starts on a private tree that has its own b and c. The reset moves it to the data layer,
    // where b is "B" and the optional c is missing, hence "B-".
    const DynamicWatcher foreign(XML("private", {XML("b", "own"), XML("c", "own")}), XML("target", "$b$-$$c$"));
    test::EventLog events(*untouched, Event::CHANGE);
    _a.remove();
    const XML successor = _root.append(XML("a", "new"));
    // The watcher still holds the removed element, and a successor of the same name does not
    // replace it by itself.
    EXPECT_EQ(replaced->value(), "A");

    _data.resetDynamicNodes();
    EXPECT_EQ(replaced->value(), "new");
    EXPECT_EQ(foreign.value(), "B-");
    // The reset evaluates this watcher to the same value as before, so it must not announce
    // anything.
    EXPECT_TRUE(events.take().isEmpty());
    successor.setText("newer");
    EXPECT_EQ(replaced->value(), "newer");
}

TEST_F(Binding, ANodeNamedManyTimesIsReadOnceForEachChange)
{
    // Evaluated once for each reference, such a string would take minutes for one change.
    const auto many = watch(QString("$a$,").repeated(20'000));
    test::EventLog events(*many, Event::CHANGE);
    _a.setText("B");
    EXPECT_EQ(events.take(), QStringList{"change"});
    EXPECT_EQ(many->value(), QString("B,").repeated(20'000));
}

TEST_F(Binding, MayBeDeletedByWhatItSetsOff)
{
    auto first = bind("b", "$a$$a$");
    auto second = watch("$b$");
    // One change of a runs through the first watcher into b and on to the second, whose listener
    // deletes both while the first is still delivering.
    second->addEventListener(Event::CHANGE, &_data, [&] {
        first.reset();
        second.reset();
    });
    _a.setText("B");
    EXPECT_FALSE(first || second);

    // A flag hears of its watcher's value first, and may be deleted, watcher and all, by what its flip sets off.
    auto flag = std::make_unique<RegExpWatcher>("$a$", "^C$", &_data);
    auto later = watch("$a$");
    flag->addEventListener(Event::CHANGE, &_data, [&] { flag.reset(); });
    _a.setText("C");
    EXPECT_FALSE(flag);
    // The flag's deletion in mid-delivery must not keep the watcher behind it from hearing of the
    // change.
    EXPECT_EQ(later->value(), "C");
}

TEST_F(Binding, CirclesThatSettleAreLeftAlone)
{
    const test::TraceLog traces;
    const auto there = bind("b", "$a$");
    const auto back = bind("a", "$b$");
    // The text goes from b to a and back to b, where it is already present. Nothing changes any
    // more, and the circle ends by itself.
    _root.child("b").setText("B");
    _a.setText("C");
    EXPECT_EQ(_root.child("b").text(), "C");
    EXPECT_TRUE(traces.lines().isEmpty());
}

TEST_F(Binding, CirclesThatDoNotSettleAreBrokenOffAndRecover)
{
    const auto expectBrokenOff = [this](int size, const auto& textOf, bool sameValueDispatch = false) {
        std::vector<std::unique_ptr<DynamicWatcher>> circle;
        // The references to the circle's own members are optional, because some of them are bound
        // later than the string that names them.
        for (int index = 0; index < size; ++index)
            circle.push_back(bind(QString("n%1").arg(index), "$a$" + textOf(index), sameValueDispatch));
        // The second text shows that a circle which was broken off still follows the next change.
        for (const QString text : {"B", "C"}) {
            const test::TraceLog traces;
            _a.setText(text);
            EXPECT_TRUE(traces.contains("too long")
                        || (traces.contains("circle") && circle.back()->value().startsWith(text)))
                << size;
        }
    };
    expectBrokenOff(
        1, [](int) { return QString("$$n0$"); }, true);
    expectBrokenOff(2, [](int) { return QString("$$n0$$$n1$"); });
    expectBrokenOff(5, [](int index) { return QString("$$n%1$").arg((index + 1) % 5); });
}

TEST_F(Binding, ACircleThatDoublesItsTextStopsGrowing)
{
    const test::TraceLog traces;
    const auto doubling = bind("b", "$a$$$b$$$b$");
    // A text that at least doubles with each of 24 changes would grow past 16 million characters,
    // so the limit must take effect on the way.
    for (int change = 0; change < 24; ++change)
        _a.setText(QString::number(change));
    EXPECT_TRUE(traces.contains("too long"));
    EXPECT_LE(_root.child("b").text().size(), 1'000'000);
}

TEST_F(Binding, AFlagFlipsWithTheDataAndWritesItsMirror)
{
    const XML mirror("visible", "untouched");
    // The flag starts as false, because "A" is not a number. Construction leaves the mirror alone,
    // and the first flip writes it.
    RegExpWatcher flag(XML("visibleExp", {XML("dynExp", "$a$"), XML("regExp", R"(^\d*$)")}), &_data, mirror);
    test::EventLog events(flag, Event::CHANGE);
    EXPECT_EQ(mirror.text(), "untouched");

    const struct {
        const char* text;
        const char* mirrored;
        // Counts changes of the flag, not of the data: going from "1" to "2" matches both times
        // and announces nothing. The empty text matches as well.
        int flips;
    } steps[] = {{"1", "true", 1}, {"2", "true", 0}, {"x", "false", 1}, {"", "true", 1}};
    for (const auto& [text, mirrored, flips] : steps) {
        _a.setText(text);
        EXPECT_EQ(mirror.text(), mirrored) << text;
        EXPECT_EQ(events.take().size(), flips) << text;
    }

    flag.destroy();
    _a.setText("x");
    // After being destroyed the flag keeps its last state, although "x" would make it false.
    EXPECT_TRUE(flag.value());
    EXPECT_TRUE(RegExpWatcher(XML("emptyRule"), &_data).value());
}

TEST_F(Binding, AFlagThatDeniesItselfIsBrokenOff)
{
    const test::TraceLog traces;
    // The mirror is the very element that the flag reads. "false" matches and writes "true", which
    // no longer matches and writes "false" again, without end.
    const RegExpWatcher flag("$a$", "^false$", &_data, _a);
    _a.setText("false");
    EXPECT_TRUE(traces.contains("circle"));
}

} // namespace
} // namespace ry
