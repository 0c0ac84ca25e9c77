/*
 * Drives the drawing tool by pointer and by its public calls, and checks the forms it holds, the
 * selections it reports and the pixels it renders. The tests with a parameter run once by mouse
 * and once by finger on a fixture that has already loaded a photo of 640 by 480. They speak in the
 * photo's coordinates, which onPhoto turns into those of the stage, and read the outcome from the
 * tool's own text of the drawing. The tests off screen have no stage: they call init and
 * createEditedBitmap, wait for the events and then look at the bytes.
 */
#include "ryComponents/ryDrawingTool/RYDEvent.h"
#include "ryComponents/ryDrawingTool/RyDrawingTool.h"
#include "ryPlatform/events/ErrorEvent.h"
#include "ryToolkit/display/With.h"
#include "support/UI.h"

#include <QBuffer>
#include <QtEndian>

namespace ry::test {
namespace {

// Each channel is 100, which makes the brightened and darkened values below easy to follow.
constexpr QRgb grey = 0x646464;
constexpr QRgb red = 0xff0000;
using Points = QList<QPointF>;

// PNG is lossless, so the tests may compare the photo's pixels for equality.
QByteArray photo(QSize size = {640, 480})
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(grey));
    QBuffer file;
    picture.save(&file, "PNG");
    return file.data();
}

/// A tool whose box is wider than its photo, which it shows at half size.
class DrawingTool : public testing::TestWithParam<User::Pointer> {
protected:
    DrawingTool()
    {
        ui.pointer = GetParam();
        // A report reads like "measure|7 mm". When nothing is selected any more, both parts are
        // empty and a bare "|" is left.
        tool->addEventListener(RYDEvent::OBJECT_SELECTED, tool, [this](const RYDEvent& event) {
            reports << event.objectType + '|' + event.measureText;
        });
        load({});
    }

    void load(const DrawData& data)
    {
        tool->init(photo(), data.toString());
        // The photo is not there as soon as init returns; its size stays empty until then, and
        // pointer input before that would meet no photo.
        ASSERT_TRUE(waitUntil([this] { return !tool->imageSize().isEmpty(); }));
        ui.settle();
    }

    // At half size the photo is 320 wide in a box of 400, which leaves 40 on either side. The
    // photo's point (100, 100) is thus at (90, 50) in the box.
    static Spot onPhoto(QPointF point) { return QPointF(40, 0) + point / 2; }
    void arm(const QString& type) { tool->addForm(type, red, 1, 20, type == RYDObject::SQUARE); }
    // The way is a difference of two points, so it is halved like them but takes no margin. It is
    // covered in 5 steps.
    void drag(QPointF from, QPointF to) { ui.drag(onPhoto(from), (to - from) / 2, 5); }
    QList<DrawData::Form> forms() const { return DrawData::parse(tool->drawData()).forms; }

    UI ui;
    RyDrawingTool* tool = ui.add<RyDrawingTool>(With::size(400, 240));
    QStringList reports;
};

INSTANTIATE_TEST_SUITE_P(With, DrawingTool, testing::Values(User::Pointer::Mouse, User::Pointer::Finger));

TEST_P(DrawingTool, AStrokeMakesAShapeThatStaysSelected)
{
    for (const QString type : {"arrow", "circle", "rect", "measure"}) {
        load({});
        arm(type);
        drag({300, 240}, {400, 300});
        // The new colour reaches only a selected shape, so finding it in the form proves that the
        // selection outlasted the stroke.
        tool->changeColor(0x00ff00);

        const QString text = type == u"measure" ? "10 cm" : "";
        EXPECT_EQ(forms(), (QList<DrawData::Form>{{type, 0x00ff00, 20, {{300, 240}, {400, 300}}, text}}));
        // The report names the preset label for each type, though only the measuring line keeps it
        // as its text. The exchange empties the list for the next type.
        EXPECT_EQ(std::exchange(reports, {}), QStringList{type + "|10 cm"});
    }
}

TEST_P(DrawingTool, AStrokeThatEndsBeforeTheNextFrameKeepsItsLength)
{
    arm("arrow");
    ui.press(onPhoto({100, 100}));
    ui.moveTo(onPhoto({300, 200}));
    // The end point has to be taken over at the release, without counting on a frame in between to
    // do it.
    ui.release();
    EXPECT_EQ(forms().value(0).points, (Points{{100, 100}, {300, 200}}));
}

TEST_P(DrawingTool, FourTapsMakeAnAreaUnlessItIsCancelledHalfWay)
{
    const Points corners{{100, 100}, {300, 120}, {280, 300}, {120, 260}};
    arm("square");
    for (const QPointF corner : corners) {
        // The point (200, 200) lies within the four corners, and it is looked at before each tap,
        // so an area that fills after three corners is caught.
        EXPECT_EQ(ui.pixel(onPhoto({200, 200})), grey) << "filled before its fourth corner";
        ui.click(onPhoto(corner));
    }
    EXPECT_EQ(ui.pixel(onPhoto({200, 200})), red);

    arm("square");
    ui.click(onPhoto({500, 100}));
    ui.click(onPhoto({500, 300}));
    // Two corners of the second area are set by now. Cancelling drops them, leaves the first area
    // alone and reports an empty selection. Each area has reported itself once, not once for each
    // corner.
    tool->cancelDraw();
    EXPECT_EQ(forms(), (QList<DrawData::Form>{{"square", red, 20, corners}}));
    EXPECT_EQ(reports, QStringList({"square|10 cm", "square|10 cm", "|"}));
}

TEST_P(DrawingTool, ATapSelectsAndRaisesAShapeWithoutMovingIt)
{
    const DrawData::Form line{"measure", red, 20, {{10, 100}, {500, 100}}, "7 mm"};
    const DrawData::Form arrow{"arrow", red, 20, {{100, 300}, {500, 300}}};
    load({.forms = {line, arrow}, .bounds = {640, 480}});

    ui.press(onPhoto({100, 100}));
    // The frames give the tool time to take the resting pointer for a drag, which must not shift
    // the line.
    ui.advanceFrames(2);
    ui.release();
    // The order of the list is the order of drawing, so the raised line has moved to the end.
    EXPECT_EQ(forms(), (QList{arrow, line}));

    // This tap hits neither shape and deselects the line, so the removal after it finds nothing to
    // remove. It still reports an empty selection, hence two bare "|" in a row.
    ui.click(onPhoto({300, 200}));
    tool->removeSelectedForm();
    ui.click(onPhoto({300, 300}));
    tool->removeSelectedForm();
    EXPECT_EQ(forms(), QList{line});
    EXPECT_EQ(reports, QStringList({"measure|7 mm", "|", "|", "arrow|", "|"}));
}

TEST_P(DrawingTool, HandlesReshapeOnlyWhileShown)
{
    load({.forms = {{"rect", red, 20, {{100, 100}, {300, 300}}}, {"circle", red, 20, {{450, 200}, {500, 200}}}}});
    // The circle is not selected yet, so its centre has no handle to take hold of.
    drag({450, 200}, {450, 300});
    EXPECT_EQ(forms()[1].points, (Points{{450, 200}, {500, 200}}));

    // This is a point of the outline, 50 to the left of the centre. Once the circle is selected,
    // dragging its centre moves both of its points by the same 100.
    ui.click(onPhoto({400, 200}));
    drag({450, 200}, {450, 300});
    EXPECT_EQ(forms()[1].points, (Points{{450, 300}, {500, 300}}));

    ui.click(onPhoto({200, 100}));
    // The tap has raised the rectangle to index 1. The corner dragged takes its x from the second
    // point and its y from the first, so one coordinate of each changes and the opposite corner
    // stays put.
    drag({300, 100}, {340, 60});
    EXPECT_EQ(forms()[1].points, (Points{{100, 60}, {340, 300}}));
}

TEST_P(DrawingTool, NothingIsDraggedOverThePhotosBorder)
{
    load({.forms = {{"arrow", red, 20, {{100, 100}, {300, 100}}}, {"circle", red, 20, {{300, 380}, {340, 380}}}}});
    // A move by (-180, -90) would put the start at (-80, 10). The arrow is held at (25, 25)
    // instead and keeps its length of 200.
    drag({200, 100}, {20, 10});
    EXPECT_EQ(forms()[0].points, (Points{{25, 25}, {225, 25}}));

    // The rim goes out in steps of 40, and the second of them would take the outline off the photo.
    ui.click(onPhoto({260, 380}));
    // The centre lies 100 above the lower border. A radius of 80 reaches down to 460 and fits, one
    // of 120 would reach 500, so the tool stays at 80.
    drag({340, 380}, {540, 380});
    tool->changeColor(0x0000ff);
    EXPECT_EQ(forms()[1], (DrawData::Form{"circle", 0x0000ff, 20, {{300, 380}, {380, 380}}}));
}

TEST_P(DrawingTool, ShowsTheBrightnessOnThePhotoAlone)
{
    load({.forms = {{"arrow", red, 20, {{100, 100}, {500, 100}}}}, .brightness = 7});
    // Brightness 5 leaves the photo as it is, and 7 lifts its 100 to 150. The arrow keeps its pure
    // red, as the change applies to the photo beneath it.
    EXPECT_EQ(ui.pixel(onPhoto({300, 300})), 0x969696);
    EXPECT_EQ(ui.pixel(onPhoto({300, 100})), red);
    tool->setBrightness(5);
    EXPECT_EQ(ui.pixel(onPhoto({300, 300})), grey);
}

TEST(DrawingToolOffScreen, RendersRescaledShapesOverTheBrightenedPhotoAnyNumberOfTimes)
{
    RyDrawingTool tool;
    EventLog log(tool, Event::CHANGE, Event::COMPLETE);
    // The drawing was made for 640 by 480, but the photo is twice as wide. Its rectangle therefore
    // goes from 200 to 600 across and still from 100 to 300 down.
    const DrawData data{{{"rect", red, 20, {{100, 100}, {300, 300}}}}, {640, 480}, 0};
    tool.init(photo({1280, 480}), data.toString());
    // The picture is asked for before the photo has arrived. The tool has to remember the request
    // and complete it afterwards.
    tool.createEditedBitmap();
    EXPECT_EQ(tool.drawData(), data.toString());
    ASSERT_TRUE(waitUntil([&] { return log.names().size() == 2; }));
    EXPECT_EQ(log.take(), QStringList({"change", "complete"}));

    tool.setBrightness(4);
    tool.createEditedBitmap();
    const QByteArray pixels = tool.data();
    // The bytes run row by row, four to a pixel with alpha first, so reading them as big endian
    // gives a QRgb on any machine.
    const auto pixel = [&](int x, int y) { return qFromBigEndian<QRgb>(pixels.data() + 4 * (y * 1280 + x)); };
    EXPECT_EQ(tool.imageSize(), "1280x480");
    ASSERT_EQ(pixels.size(), 1280 * 480 * 4);
    EXPECT_EQ(pixel(600, 200), 0xffff0000);
    // Brightness 4 takes the photo's 100 down to 75, which is 0x4b. Had the earlier rendering been
    // brightened again, the value would be another.
    EXPECT_EQ(pixel(400, 200), 0xff4b4b4b);
    EXPECT_EQ(pixel(615, 315), 0xff4b4b4b) << "where a handle would be";
}

/// The photo with a drawing rendered over it.
QImage rendered(const QList<DrawData::Form>& forms)
{
    RyDrawingTool tool;
    EventLog log(tool, Event::COMPLETE);
    // The bounds equal the photo's size, so the points of the forms are pixels of the result.
    tool.init(photo(), DrawData{forms, {640, 480}, DrawData::neutralBrightness}.toString());
    tool.createEditedBitmap();
    EXPECT_TRUE(waitUntil([&] { return !log.names().isEmpty(); }));
    QImage picture(640, 480, QImage::Format_ARGB32);
    // QImage holds a pixel as a number in the machine's own byte order, hence the conversion. Rows
    // of four-byte pixels have no padding, so one call covers them all.
    qFromBigEndian<QRgb>(tool.data().constData(), 640 * 480, picture.bits());
    return picture;
}

TEST(DrawingToolOffScreen, ShapesKeepTheirRulesOfSize)
{
    // The limits allow for softened edges, while the grey photo with its red of 100 stays well
    // below them.
    const auto isRed = [](QRgb color) { return qRed(color) > 200 && qGreen(color) < 60; };
    // Each shape is stroked 4 wide; the points say where the stroke must be and where it must not.
    for (const auto& [rule, form, stroked, bare] : {
             // Where a rule sets in, the bare points lie where the shape would be without it: a
             // radius of 5 would touch (305, 240), but 15 is drawn. The rectangle 25 wide becomes
             // a square from (200, 300) to (180, 280), up and to the left like its second corner.
             std::tuple{"A circle's radius is at least 15", DrawData::Form{"circle", red, 4, {{300, 240}, {305, 240}}},
                        Points{{315, 240}, {300, 225}}, Points{{305, 240}, {310, 240}}},
             std::tuple{"A circle's radius above 15 is its own",
                        DrawData::Form{"circle", red, 4, {{300, 240}, {340, 240}}}, Points{{340, 240}, {300, 200}},
                        Points{{315, 240}}},
             std::tuple{"A rectangle 25 wide is a 20x20 square towards its second corner",
                        DrawData::Form{"rect", red, 4, {{200, 300}, {175, 100}}}, Points{{190, 280}, {180, 290}},
                        Points{{190, 100}, {175, 200}}},
             std::tuple{"A rectangle 26 wide is drawn as it is",
                        DrawData::Form{"rect", red, 4, {{200, 300}, {226, 100}}}, Points{{213, 100}, {226, 200}},
                        Points{{220, 290}}},
         }) {
        const QImage picture = rendered({form});
        for (const QPointF point : stroked)
            EXPECT_TRUE(isRed(picture.pixel(point.toPoint()))) << rule << " at " << point.x() << ", " << point.y();
        for (const QPointF point : bare)
            EXPECT_FALSE(isRed(picture.pixel(point.toPoint()))) << rule << " at " << point.x() << ", " << point.y();
    }
}

TEST(DrawingToolOffScreen, AMeasuringLineDrawnEitherWayReadsTheSame)
{
    const Points leftToRight{{100, 300}, {500, 200}};
    const Points rightToLeft{leftToRight[1], leftToRight[0]};
    const QImage forwards = rendered({{"measure", red, 20, leftToRight, "25 cm"}});
    // Without this check, the comparison below would also pass if no label were drawn at all.
    EXPECT_NE(rendered({{"measure", red, 20, leftToRight, "99 mm"}}), forwards) << "The label must show.";
    EXPECT_EQ(rendered({{"measure", red, 20, rightToLeft, "25 cm"}}), forwards);
}

TEST(DrawingToolOffScreen, ReportsAPhotoThatDoesNotDecode)
{
    RyDrawingTool tool;
    EventLog log(tool, Event::CHANGE, Event::COMPLETE, ErrorEvent::ERROR);
    tool.init("no picture", {});
    // The request is still open when decoding fails. It must end in the error alone, with neither
    // a change nor a completion.
    tool.createEditedBitmap();
    ASSERT_TRUE(waitUntil([&] { return !log.names().isEmpty(); }));
    EXPECT_EQ(log.take(), QStringList{"error"});
}

} // namespace
} // namespace ry::test
