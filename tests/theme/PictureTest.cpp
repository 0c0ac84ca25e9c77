/*
 * Checks how a themed icon, a picture and a line spacer end up on the stage, mostly by reading
 * back pixels and bounds. Each test builds its own UI, so theme changes do not carry over.
 * Pictures are made in memory and reach the image either as pixels, which are ready at once, or as
 * encoded bytes, which load later and report an event.
 */
#include "ryComponents/images/RyIconImage.h"
#include "ryComponents/images/RyImage.h"
#include "ryComponents/images/RyLineSpacer.h"
#include "ryPlatform/events/ErrorEvent.h"
#include "ryToolkit/display/With.h"
#include "support/UI.h"

#include <QBuffer>
#include <QThreadPool>

namespace ry {
namespace {

constexpr QRgb white = 0xffffff;
constexpr QRgb red = 0xff0000;
constexpr QRgb blue = 0x0000ff;

QImage picture(int width, int height, QRgb color = red)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(color));
    return image;
}

// PNG is lossless, so a colour can be compared exactly after the round trip.
QByteArray encoded(const QImage& image)
{
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

TEST(RyIconImage, FitsTintsShiftsAndTurnsTheThemesIcon)
{
    test::UI ui;
    auto* view = ui.add<RyIconImage>(With::size(100, 100), Style::dynamicIcon("Bar"));
    EXPECT_FALSE(view->icon());

    ui.theme.icons["Bar"] =
        IconClass(R"(<svg viewBox="0 0 200 100"><rect width="200" height="100" fill="blue"/></svg>)");
    ui.refresh();
    // Maps the icon's own box to the stage, so turning and shifting are included. The 200 by 100
    // icon is drawn at 80 by 40, centred: (100 - 80) / 2 = 10 and (100 - 40) / 2 = 30.
    const auto drawnBox = [&] { return view->icon()->mapToStage(QRectF({}, view->icon()->size())).toRect(); };
    EXPECT_EQ(drawnBox(), QRect(10, 30, 80, 40));
    EXPECT_EQ(ui.pixel(view), blue);

    view->setStyle(Style::color, red);
    view->setIconRotation(90);
    EXPECT_EQ(ui.pixel({50, 15}), red);
    EXPECT_EQ(ui.pixel({15, 50}), white);

    view->setIconOffsetX(1);
    view->setSize(200, 50);
    EXPECT_EQ(drawnBox(), QRect(180, -15, 40, 80));

    view->setStyle(Style::source, {});
    EXPECT_FALSE(view->icon());
}

TEST(RyImage, MaxSizeScalesOnlyASourceGivenAsPixels)
{
    test::UI ui;
    auto* image = ui.add<RyImage>(Style::dynamicImage("background"));
    image->setMaxSize(500);
    EXPECT_EQ(image->currentState(), State::ready);
    EXPECT_EQ(image->scale(), 1);

    image->setSource(picture(300, 600));
    EXPECT_DOUBLE_EQ(image->scale(), 500.0 / 600);
    image->setSource(picture(1000, 400));
    ui.settle();
    EXPECT_EQ(image->layoutBounds().size(), QSizeF(500, 200));

    // The scale stays at the 0.5 of the 1000 pixel wide source, since encoded bytes do not set it
    // anew.
    image->setSource(encoded(picture(10, 10)));
    ASSERT_TRUE(test::waitUntil([&] { return image->currentState() == State::ready; }));
    EXPECT_EQ(image->scale(), 0.5);
}

TEST(RyImage, ShowsABrokenPictureUntilOneLoadsAndNeverAnOutdatedOne)
{
    test::UI ui;
    auto* image = ui.add<RyImage>(With::size(200, 100));
    test::EventLog log(*image, Event::COMPLETE, ErrorEvent::ERROR);
    // The indicator is looked for before any waiting, so it must appear within setSource itself.
    // Taking the names empties the log, or the next wait would end at once.
    const auto load = [&](const QByteArray& bytes) {
        image->setSource(bytes);
        EXPECT_TRUE(image->findElement("progressIndicator"));
        EXPECT_TRUE(test::waitUntil([&] { return !log.names().isEmpty(); }));
        return log.take().join(' ');
    };

    EXPECT_EQ(load("no picture"), "error");
    EXPECT_TRUE(image->findElement("brokenImageIcon"));
    // Qt would draw it, and a picture that it names with it. Only the kinds of a photo are shown.
    EXPECT_EQ(
        load(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/></svg>)"),
        "error");

    EXPECT_EQ(load(encoded(picture(10, 10))), "complete");
    EXPECT_FALSE(image->findElement("brokenImageIcon"));
    EXPECT_EQ(ui.pixel(image), red);
    EXPECT_EQ(ui.pixel({10, 50}), white);
    image->setStyle(Style::backgroundColor, 0);
    EXPECT_EQ(ui.pixel({10, 50}), 0u);

    image->setSource(encoded(picture(10, 10)));
    // Lets the pool finish the red picture before the blue one replaces it, so a late result
    // exists that must be dropped without an event.
    QThreadPool::globalInstance()->waitForDone();
    image->setSource(picture(10, 10, blue));
    EXPECT_EQ(ui.pixel(image), blue);
    EXPECT_TRUE(log.names().isEmpty());
}

TEST(RyLineSpacer, TakesFromTheThemeOnlyWhatItNames)
{
    test::UI ui;
    auto* line = ui.add<RyLineSpacer>(With::y(10));
    line->setDynamicColor("fontColorInvalid");
    line->setDynamicWidth(90);
    line->refreshSkin(ui.theme);
    EXPECT_EQ(line->size(), QSizeF(70, 0));
    EXPECT_EQ(ui.pixel({30, 10}), red);
}

} // namespace
} // namespace ry
