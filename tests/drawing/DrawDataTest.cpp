/*
 * Checks that a drawing survives being written to text and read back, and what is left of it when
 * the text is damaged. The text is JSON with apostrophes in place of double quotes.
 */
#include "ryComponents/ryDrawingTool/DrawData.h"
#include "support/Testing.h"

namespace ry::test {
namespace {

TEST(DrawData, AnyLabelSurvivesTheSwapOfQuotes)
{
    // The label mixes both quotes, backslashes and a letter beyond ASCII, and a third has no
    // finite decimal form, so any loss on the way shows.
    const DrawData data{
        .forms = {{"measure", 0xff0000, 20, {{30.25, 40}, {1.0 / 3, 400}}, R"(5" isn't \" \ ü)"}},
        .bounds = {640, 480},
        .brightness = 7,
    };
    const QString text = data.toString();

    EXPECT_FALSE(text.contains(u'"'));
    EXPECT_EQ(DrawData::parse(text), data);
    EXPECT_EQ((DrawData{.bounds = {640, 480}}.toString()),
              "{'bounds':{'height':480,'width':640,'x':0,'y':0},'brightness':5,'forms':[]}");
}

TEST(DrawData, ATextThatIsNoRecordIsAnEmptyDrawing)
{
    // The last text is well formed, but its values have the wrong types and give way to the
    // defaults.
    for (const char* text : {"", "null", " {'brightness':1}", "{'brightness':1", "{'forms':7,'brightness':'dark'}"})
        EXPECT_EQ(DrawData::parse(text), DrawData()) << text;
}

TEST(DrawData, DamagedFormsAreLeftOutAndSoundOnesKept)
{
    const QString sound = "{'type':'arrow','color':255,'thickness':20,'points':[{'x':10,'y':20},{'x':30,'y':40}]}";
    // Each pair spoils the sound form in one place. Even "square" does, since the arrow has two
    // points and an area takes four.
    const std::pair<const char*, const char*> damages[] = {
        {"arrow", "star"}, {"arrow", "square"}, {",{'x':30,'y':40}", ""}, {"'x':10", "'x':1e300"},
        {"'x':10,", ""},   {"255", "-1"},       {"255", "'red'"},         {"'thickness':20", "'thickness':1e9"},
    };
    for (const char* bounds : {",'bounds':{'width':640,'height':480}", ",'bounds':{'width':0,'height':0}", ""}) {
        for (const auto& [from, to] : damages) {
            // The damaged form and a bare 7 come first, so reading has to go on past both to reach
            // the sound one.
            const QString text = "{'forms':[" + QString(sound).replace(from, to) + ",7," + sound + "]" + bounds + "}";
            EXPECT_EQ(DrawData::parse(text).forms, (QList<DrawData::Form>{{"arrow", 255, 20, {{10, 20}, {30, 40}}}}))
                << text.toStdString();
        }
    }
}

} // namespace
} // namespace ry::test
