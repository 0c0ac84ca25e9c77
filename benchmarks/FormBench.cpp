/*
 * Builds a form of 200 rows twice, from our RyDCInput fields and from Qt Quick Controls, and
 * compares the time to its first frame and the heap that it takes. The functions showOurs and
 * showControls are template arguments to both measurements, so time and memory are taken of the
 * same two forms. With a limit of 1, ours may cost no more than the reference in either.
 */
#include "Comparison.h"
#include "Windows.h"

#include "ryComponents/scrolling/RyScroller.h"
#include "ryCore/dataManager/DataController.h"
#include "ryDynamicComponents/RyDCInput.h"
#include "ryToolkit/layout/VGroup.h"
#include "support/UI.h"

#include <malloc.h>

namespace ry::bench {
namespace {

constexpr int rowCount = 200;
constexpr QSize screenSize(1280, 800);

/// Bound and themed text rows, each with its label, input and action button.
class OurForm {
public:
    OurForm()
    {
        auto* scroller = _screen.stage.add<RyScroller>(With::fullSize);
        auto* rows = scroller->addViewport<VGroup>(Style::dynamicIcon("Input_Keyboard"));

        const XML module = _data.createModuleNode("form");
        for (int row = 0; row < rowCount; ++row) {
            const QString number = QString::number(row);
            auto* field =
                rows->add<RyDCInput>(With::fullWidth, With::padding(10, 5), Style::dynamicHoverColor("hoverColor1"));
            field->init(
                &_data, nullptr, module.append(XML("field" + number, "Value " + number)),
                XML("field", {XML("label", "Label " + number).with("translation", "true")}).with("editable", "true"));
        }
        // Runs once, after the last row is in and before the first frame is shown.
        _screen.walk.refresh(*scroller);
        showFirstFrame(_screen.stage.window());
    }

private:
    // Declared before _screen, so that it is destroyed after it: the fields on the screen were
    // given a pointer to this data.
    DataController _data;
    test::Screen _screen{screenSize, Stage::authoringDensity};
};

// A named array, because a string literal cannot be a template argument, which is how showControls
// passes it on. The window's rowCount is a required property, so it has to be given a value when
// the window is created.
constexpr char controlsForm[] = R"(
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

Window {
    id: window
    required property int rowCount

    Flickable {
        anchors.fill: parent
        contentHeight: rows.height

        Column {
            id: rows

            Repeater {
                model: window.rowCount

                RowLayout {
                    width: window.width

                    Label { text: "Label " + index; Layout.preferredWidth: window.width / 2 }
                    TextField { text: "Value " + index; Layout.fillWidth: true }
                    Button { text: "..." }
                }
            }
        }
    }
})";

auto showOurs()
{
    return std::make_unique<OurForm>();
}

auto showControls()
{
    return showReferenceWindow<controlsForm>(screenSize, {{"rowCount", rowCount}});
}

double megabytesInUse()
{
    // Large blocks that malloc maps on their own are counted in hblkhd and not in uordblks, so the
    // sum needs both.
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

/// What the form and its window hold on the heap. The script engine's own pages are not in it, which favours the
/// reference.
template<auto show>
void memoryAtFirstFrame(benchmark::State& state)
{
    for (auto _ : state) {
        // Handles events left from earlier work first, so that what they allocate or free stays
        // out of the difference.
        test::processEvents();
        const double before = megabytesInUse();
        const auto form = show();
        // Read while the form is still alive. With 40 MB in use before and 52 MB now, the figure
        // is 12. The form goes at the end of the iteration, so the next one starts without it.
        report(state, megabytesInUse() - before);
    }
}

const Comparison formTime{{.name = "form",
                           .ours = timeToFirstFrame<showOurs>,
                           .reference = timeToFirstFrame<showControls>,
                           .limit = 1,
                           .iterations = 1}};
const Comparison formMemory{{.name = "form-memory",
                             .ours = memoryAtFirstFrame<showOurs>,
                             .reference = memoryAtFirstFrame<showControls>,
                             .limit = 1,
                             .unit = "MB",
                             .iterations = 1}};

} // namespace
} // namespace ry::bench
