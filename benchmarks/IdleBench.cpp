// A screen at rest draws nothing, so the device can sleep.

#include "Comparison.h"
#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/indicators/RyLoadingIndicator.h"
#include "ryPlatform/clock/Clock.h"
#include "ryToolkit/display/With.h"
#include "support/UI.h"

#include <QTest>

namespace ry::bench {
namespace {

constexpr int seconds = 3;

void framesAtRest(benchmark::State& state)
{
    test::UI ui;
    Clock::instance().resume();
    ui.add<RyButton>(With::label("Save"), Style::dynamicIcon("UI_Save"));
    auto* indicator = ui.add<RyLoadingIndicator>();

    // The indicator spins first, which also shows that frames are being counted.
    indicator->setVisible(true);
    if (!test::waitUntil([&] { return ui.stage.framesDrawn() > 10; }))
        qFatal("The spinning indicator draws no frames.");
    indicator->setVisible(false);
    QTest::qWait(500);

    const int before = ui.stage.framesDrawn();
    for ([[maybe_unused]] const auto iteration : state)
        QTest::qWait(seconds * 1000);
    report(state, ui.stage.framesDrawn() - before);
}

void framesAtFullRate(benchmark::State& state)
{
    for ([[maybe_unused]] const auto iteration : state)
        report(state, seconds * Clock::instance().frameRate());
}

const Comparison idle{{.name = "idle",
                       .ours = framesAtRest,
                       .reference = framesAtFullRate,
                       .limit = 0,
                       .unit = "frames",
                       .iterations = 1,
                       .rounds = 1}};

} // namespace
} // namespace ry::bench
