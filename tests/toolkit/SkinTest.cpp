/*
 * Defines a small panel with a few skins and checks how they are put on, swapped and refused. The
 * host names its parts, the skin supplies elements under the same names, and the theme maps keys
 * to styles and may replace the skin class. Theme entries are changed first and take effect with
 * the next refresh, which walks the tree.
 */
#include "ryComponents/theming/Themed.h"
#include "ryPlatform/classes/ClassRegistry.h"
#include "ryToolkit/graphics/Rect.h"
#include "ryToolkit/skins/SkinnableContainer.h"
#include "ryToolkit/text/Label.h"
#include "support/UI.h"

namespace ry::test {
namespace {

using testing::ElementsAre;

class Caption : public Themed<Label> {
public:
    Caption()
    {
        // Pairs the key that a theme looks up with the style that receives the value. Static, so
        // one table serves all instances.
        static constexpr ThemeKey keys[] = {{Style::dynamicColor, Style::color},
                                            {Style::dynamicFontSize, Style::fontSize}};
        useKeys(keys);
    }
};

class Panel : public Themed<SkinnableContainer> {
public:
    // Parts are matched by name and type. Without the title a skin is refused, whereas the badge
    // may be missing.
    SkinPart<Caption> title{this, "title", Required};
    SkinPart<Rect> badge{this, "badge"};
    SkinFactory<Caption> row{this, "row"};

    Panel()
    {
        // The third entry is the key used when the panel names none, so the colour "panel" applies
        // without any style being set.
        static constexpr ThemeKey keys[] = {{Style::dynamicBackgroundColor, Style::backgroundColor, "panel"}};
        useKeys(keys);
        useSkin("PanelSkin");
    }

    Caption* addRow()
    {
        Caption* added = adopt(row.create());
        // A row made after the walk would miss the theme, so it is themed as soon as it has a
        // parent.
        applyTheme(*added);
        return added;
    }
};

class PanelSkin : public Skin {
public:
    PanelSkin()
    {
        dimWhenDisabled();
        add<Caption>("title", With::size(80, 30));
        add<Group>("contentGroup");
        addFactory<Caption>("row", Style::dynamicColor("fontColorInvalid"));
    }

    DisplayObject* dropDown() const override { return _dropDown; }

private:
    // Made but not added, so it is not among the skin's children and the walk has to reach it
    // through dropDown.
    Group* _dropDown = make<Group>([](Group& group) { group.add<Caption>(Style::dynamicColor("fontColor2")); });
};

class BadgeSkin : public PanelSkin {
public:
    BadgeSkin() { make<Rect>("badge"); }
};

class UntitledSkin : public Skin {
public:
    // Has the right name but the wrong type, so it does not count as the title.
    UntitledSkin() { add<Rect>("title"); }
};

class Skinning : public testing::Test, public UI {
public:
    Skinning()
    {
        // Registers the built-in skin before a test creates a Panel, whose constructor asks for it
        // by name.
        ClassRegistry::instance().add<Skin, PanelSkin>("ryDynamicSkins.Default.skinClasses::PanelSkin");
        theme.colors["panel"] = 0x123456;
    }
};

TEST_F(Skinning, ASkinGivesItsHostASizeAndTakesItsStylesAndState)
{
    auto* panel = add<Panel>();
    EXPECT_EQ(panel->size(), QSizeF(80, 30));
    EXPECT_EQ(panel->skin()->style(Style::backgroundColor), 0x123456u);
    // The panel's background is handed to its skin but is not inherited by the parts.
    EXPECT_EQ(panel->title->style(Style::backgroundColor), std::nullopt);
    EXPECT_FALSE(panel->badge);

    panel->setEnabled(false);
    EXPECT_EQ(panel->skin()->currentState(), State::disabled);
    EXPECT_EQ(panel->skin()->alpha(), 0.5);
}

TEST_F(Skinning, AThemeSwapsTheSkinAndItsRemovalSwapsItBack)
{
    auto* panel = add<Panel>(Style::dynamicFontSize(36));
    const auto* content = panel->add<Caption>();
    // Held weakly to see that the first skin is destroyed after the swap, while a refresh without
    // a change keeps it.
    const Weak<Skin> first = panel->skin();
    refresh();
    EXPECT_EQ(panel->skin(), first.get());

    theme.skins["PanelSkin"] = Class<Skin>::of<BadgeSkin>();
    refresh();
    EXPECT_FALSE(first);
    EXPECT_TRUE(panel->badge);
    // The size 36 is set on the panel, which has no such key itself. The new title finds it by
    // inheritance and stores the themed value.
    EXPECT_EQ(panel->title->ownStyle(Style::fontSize), 28.0) << "the new parts are themed from inherited keys";
    EXPECT_THAT(panel->contentGroup->elements(), ElementsAre(content));

    theme.skins.clear();
    refresh();
    EXPECT_FALSE(panel->badge) << "a skin derived from the built-in one is not the built-in one";
    EXPECT_TRUE(content->isOnScreen());
}

TEST_F(Skinning, ASkinWithoutARequiredPartIsRefusedByName)
{
    const TraceLog traces;
    auto* worn = add<Panel>(Style::dynamicColor("panel"));
    // The worn panel keeps its skin when the new one is refused, but the rest of the theme still
    // applies: its title takes the changed colour.
    const Skin* before = worn->skin();
    theme.skins["PanelSkin"] = Class<Skin>::of<UntitledSkin>();
    theme.colors["panel"] = 0x654321;
    auto* fresh = stage.make<Panel>();
    // Themed before it is on the stage, so the refusal also meets a panel that has not been shown
    // yet. It still ends up with a title.
    walk.refresh(*fresh);
    stage.addElement(fresh);
    refresh();

    EXPECT_TRUE(traces.contains("Panel refuses the skin UntitledSkin: it lacks the required part \"title\""));
    EXPECT_EQ(worn->skin(), before);
    EXPECT_EQ(worn->title->ownStyle(Style::color), 0x654321u);
    EXPECT_TRUE(fresh->title);
}

TEST_F(Skinning, TheWalkReachesDropDownsAndLaterChildrenAndSkipsEmptyKeys)
{
    // An empty key is skipped and leaves the 7 alone, while an unknown key is looked up and gives
    // 0.
    auto* panel =
        add<Panel>(Style::dynamicBackgroundColor(""), Style::backgroundColor(7), Style::dynamicColor("noSuchKey"));
    EXPECT_EQ(panel->style(Style::backgroundColor), 7u);
    EXPECT_EQ(panel->title->ownStyle(Style::color), 0u);
    EXPECT_EQ(panel->skin()->dropDown()->elementAt(0)->asComponent()->style(Style::color), 0xffffffu);
    EXPECT_EQ(panel->addRow()->style(Style::color), 0xff0000u);
}

} // namespace
} // namespace ry::test
