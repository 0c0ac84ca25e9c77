/*
 * Checks the resources shipped with the default theme and the carried languages: icons, fonts,
 * image, translations and keyboard layouts. The icon test walks the embedded directory and renders
 * each entry, so a new icon is covered without being named. The language tests take their keys
 * from the translation sources through keysOf and look them up in the running translations and in
 * the documentation.
 */
#include "ryDynamicSkins/Theme.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/translation/TranslationManager.h"
#include "support/Testing.h"

#include <QDir>
#include <QFontInfo>
#include <QRegularExpression>

namespace ry {
namespace {

// The mean opacity, from 0 for a blank image to 1 for a solid one: 32 by 32 opaque pixels give
// 1024 / 1024. The image must not be empty.
double coverage(const QImage& image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            sum += image.pixelColor(x, y).alphaF();
    }
    return sum / (image.width() * image.height());
}

TEST(DefaultTheme, EveryIconHasItsViewBoxAndDrawsASilhouetteOfItsOwn)
{
    // Only the exceptions are listed; an icon missing here is expected to measure 200 by 200.
    const QHash<QString, QSizeF> otherViewBoxes{
        {"Image_Empty", {124, 93}},
        {"Image_Loading", {124, 93}},
        {"Image_LinkBroken", {124, 93}},
        {"DataList_Blocked", {169.304, 169.304}},
        {"LoadingIndicator", {86.1099, 86.1089}},
        {"DrawingTool_Palette", {70.6372, 115.569}},
        {"UI_Save", {512, 512}},
    };

    QList<QImage> seen;
    for (const QFileInfo& file : QDir(":/ryDynamicSkins/Default/icons").entryInfoList()) {
        SCOPED_TRACE(qPrintable(file.baseName()));
        const auto icon = Theme("Default").icon(file.baseName()).create();
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->size(), otherViewBoxes.value(file.baseName(), {200, 200}));

        const QImage image = icon->render({32, 32});
        // The limits rule out an icon that draws next to nothing as well as one that fills its box
        // like a block.
        EXPECT_THAT(coverage(image), testing::AllOf(testing::Gt(0.05), testing::Lt(0.6)));
        EXPECT_FALSE(seen.contains(image));
        seen.append(image);
    }
    // Guards against a directory that is empty or incomplete, which the loop alone would pass.
    // Adding or removing an icon means changing this number.
    EXPECT_EQ(seen.size(), 45);
}

TEST(DefaultTheme, TheFontAnswersToBothOfItsNamesAndTheImageDecodes)
{
    const Theme theme("Default");
    const QList<FontFace> faces = theme.fontClass().value().skinFonts;
    ASSERT_EQ(faces.size(), 6);
    // The faces have to be installed before QFont can resolve the family name below.
    for (const FontFace& face : faces)
        face.install();
    EXPECT_EQ(QFontInfo(QFont("Open SansNoCFF")).family(), "Open Sans");

    EXPECT_FALSE(theme.imageClass().value().images.value("background").create().isNull());
}

QStringList keysOf(const QString& language)
{
    // The dot does not match a line break, so a key has to stand on one line. XML entities in a
    // key are not decoded.
    static const QRegularExpression source("<source>(.*?)</source>");
    const QString texts = QString::fromUtf8(*files::read(QELVO_LOCALE_DIRECTORY "/" + language + ".ts"));
    QStringList keys;
    for (const auto& match : source.globalMatch(texts))
        keys.append(match.captured(1));
    return keys;
}

TEST(CarriedLanguages, EachHasATextForEveryKeyAndFullKeyboardLayouts)
{
    auto& translations = TranslationManager::instance();
    // Must come before setLocaleChain, since it tests the language in force when none has been
    // chosen.
    EXPECT_EQ(translations.translate("YES"), "Yes") << "A first start shows words.";

    // Joining both lists exposes a key that only one language has. Keys found in both are merely
    // checked twice.
    const QStringList keys = keysOf("en_US") + keysOf("de_DE");
    for (const char* language : {"en_US", "de_DE"}) {
        translations.setLocaleChain({language});
        for (const QString& key : keys) {
            // A missing text becomes an empty one here, so both cases fail alike.
            EXPECT_NE(translations.getString(TranslationManager::shellBundle, key).value_or(""), "")
                << language << " lacks " << qPrintable(key);
        }
        const QString small = translations.translate("KEYBOARDLAYOUT");
        const QString capital = translations.translate("KEYBOARDCAPLAYOUT");
        EXPECT_EQ(small.size(), 46);
        EXPECT_EQ(capital.size(), 46);
        // A touch screen has no other way to write "Tyres (rear) & rims +2 mm" or "O'Neill".
        for (const QChar sign : QStringView(u"()&+'")) {
            EXPECT_TRUE(small.contains(sign) || capital.contains(sign))
                << language << " has no key for " << QString(sign).toStdString();
        }
    }
}

TEST(CarriedLanguages, TheDocumentsNameEveryKeyOfTheShell)
{
    const QString document = QString::fromUtf8(*files::read(QELVO_KEYS_DOCUMENT));
    // The backticks keep a key from passing merely because it is part of a longer one.
    for (const QString& key : keysOf("en_US"))
        EXPECT_TRUE(document.contains('`' + key + '`')) << qPrintable(key) << " is missing from docs/languages.md";
}

} // namespace
} // namespace ry
