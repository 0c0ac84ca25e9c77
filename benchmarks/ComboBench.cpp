#include "Comparison.h"
#include "ryComponents/lists/RyComboBox.h"
#include "support/UI.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickWindow>

namespace ry::bench {
namespace {

/// From the press on the button of a new combo box to a drawn frame with its list.
template<int optionCount>
void openDropDown(benchmark::State& state)
{
    QJsonArray options;
    for (int index = 0; index < optionCount; ++index)
        options.append(QJsonObject{{"id", index}, {"label", QString("Option %1").arg(index)}});

    test::UI ui;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        const std::unique_ptr<RyComboBox> combo(ui.add<RyComboBox>(With::width(300)));
        combo->setDataProvider(options);
        ui.grab();
        state.ResumeTiming();

        ui.click(combo->openButton);
        ui.grab();
        if (!combo->dataGroup->rendererAt(0))
            state.SkipWithError("The list has not opened.");
    }
}

const Comparison combo{
    {.name = "combo", .ours = openDropDown<20'000>, .reference = openDropDown<20>, .limit = 2, .iterations = 20}};

} // namespace
} // namespace ry::bench
