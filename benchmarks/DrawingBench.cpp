/*
 * Measures how long RyDrawingTool takes from a move of an arrow's tip to the next drawn frame,
 * over a large photo and over a small one. Both sides run dragHandle with the same twenty shapes
 * and the same tool size, so the ratio shows what the photo's size adds to a drag.
 */
#include "Comparison.h"

#include "ryComponents/ryDrawingTool/RyDrawingTool.h"
#include "ryToolkit/display/With.h"
#include "support/UI.h"

#include <QBuffer>

namespace ry::bench {
namespace {

constexpr int shapeCount = 20;

QByteArray photoOf(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkGray);
    QBuffer file;
    picture.save(&file, "JPEG");
    return file.data();
}

/// Shapes of every type in rows, for a photo of 640 by 480. The last is an arrow from (440, 380) to (540, 420).
DrawData drawing()
{
    const QStringList types{"circle", "rect", "measure", "square", "arrow"};
    DrawData data{.bounds = {640, 480}, .brightness = 6};
    for (int i = 0; i < shapeCount; ++i) {
        // Five shapes to a row: index 19 falls in column 4 of row 3, so its corner is (120 + 320,
        // 140 + 240) = (440, 380).
        const QPointF corner(120 + 80 * (i % 5), 140 + 80 * (i / 5));
        DrawData::Form form{types[i % 5], 0xff0000, 20, {corner, corner + QPointF(100, 40)}};
        // A square gets four points, the other types two.
        if (form.type == RYDObject::SQUARE)
            form.points << corner + QPointF(50, 60) << corner + QPointF(0, 50);
        data.forms << form;
    }
    return data;
}

/// One iteration moves the arrow's tip and draws the frame that shows it.
void dragHandle(benchmark::State& state, QSize photoSize)
{
    test::UI ui({1280, 800});
    auto* tool = ui.add<RyDrawingTool>(With::size(640, 480));
    tool->init(photoOf(photoSize), drawing().toString());
    if (!test::waitUntil([tool] { return !tool->imageSize().isEmpty(); }))
        return state.SkipWithError("the photo did not load");

    // The click hits the middle of the arrow, halfway between its ends, and the press its tip. The
    // button then stays down through all iterations.
    ui.click({490, 400});
    ui.press({540, 420});
    const QPointF tailBefore = DrawData::parse(tool->drawData()).forms.last().points.first();
    int step = 0;
    for (auto _ : state) {
        const int framesBefore = ui.stage.framesDrawn();
        // x runs from 542 to 560, then 541, and round again. Each move differs from the one
        // before, so there is a change to draw; the loop below waits until a frame comes.
        ui.moveTo({541.0 + ++step % 20, 420});
        ui.advanceFrames();
        while (ui.stage.framesDrawn() == framesBefore)
            test::processEvents();
    }
    // Dragging the tip leaves the tail in place. A tail that moved means that the whole arrow was
    // dragged.
    if (DrawData::parse(tool->drawData()).forms.last().points.first() != tailBefore)
        state.SkipWithError("the press missed the handle");
}

const Comparison annotate{{
    .name = "annotate",
    .ours =
        [](benchmark::State& state) {
            dragHandle(state, {4000, 3000});
        },
    .reference =
        [](benchmark::State& state) {
            dragHandle(state, {640, 480});
        },
    .limit = 1.5,
    .iterations = 40,
}};

} // namespace
} // namespace ry::bench
