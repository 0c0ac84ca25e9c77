/*
 * Turns the text styles of a component into a font and measures text with it. A TextFormat is a
 * plain value that serves as the key to a shared cache of faces, so components with equal formats
 * share the font, its metrics and the widths already measured. The cache belongs to the
 * application object, which has to exist before a font or a measure is asked for. It takes no
 * lock, so callers have to stay on one thread.
 */
#include "ryToolkit/text/TextFormat.h"

#include "ryToolkit/display/UIComponent.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPointer>

namespace ry {
namespace {

QStringList familiesIn(const QString& list)
{
    // Qt itself looks for the substitutes of the first name only.
    QStringList families;
    // "A, B" yields A, the substitutes of A, B, then those of B, so a substitute for the first
    // name is preferred to the second name.
    for (const QString& name : list.split(u',', Qt::SkipEmptyParts))
        families << name.trimmed() << QFont::substitutes(name.trimmed());
    return families;
}

QFont::Capitalization capitalizationOf(TextCase textCase)
{
    // Indexed by the value of TextCase, so the order here has to follow its enumerators.
    constexpr QFont::Capitalization all[] = {QFont::MixedCase, QFont::AllUppercase, QFont::AllLowercase,
                                             QFont::SmallCaps};
    return all[static_cast<int>(textCase)];
}

QFont makeFont(const TextFormat& format)
{
    constexpr qreal largestSize = 2000;
    QFont font;
    // An empty list would name no font at all; without it the application's default stays.
    if (!format.family.isEmpty())
        font.setFamilies(familiesIn(format.family));
    // Qt takes whole pixel sizes above 0: 0 becomes 1, 12.5 becomes 13 and 5000 becomes 2000.
    font.setPixelSize(qRound(std::clamp<qreal>(format.size, 1, largestSize)));
    font.setBold(format.bold);
    font.setItalic(format.italic);
    font.setUnderline(format.decoration == TextDecoration::Underline);
    font.setStrikeOut(format.decoration == TextDecoration::LineThrough);
    font.setCapitalization(capitalizationOf(format.textCase));
    font.setWordSpacing(format.wordSpacing);
    font.setKerning(format.kerning);
    if (format.letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, format.letterSpacing);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The members are initialised in the order of their declaration, and each of font, metrics and
// height is made from the one before, so they must not be reordered.
struct Face {
    explicit Face(const TextFormat& format)
        : format(format)
        , font(makeFont(format))
        , metrics(font)
        , height(std::ceil(metrics.ascent() + metrics.descent()))
    {
    }

    TextFormat format;
    QFont font;
    QFontMetricsF metrics;
    // The ascent and descent without the leading, rounded up: 14.6 becomes 15.
    qreal height;
    QHash<QString, qreal> widths;
};

/// The faces in recent use. It ends with the application object, as fonts must.
class FaceCache : public QObject {
public:
    /// Valid until the next call.
    static Face& faceOf(const TextFormat& format)
    {
        constexpr std::size_t capacity = 64;
        // Turns null when the application object deletes the cache, so the next call makes a new
        // one instead of using a dead pointer.
        static QPointer<FaceCache> cache;
        if (!cache)
            cache = new FaceCache;

        auto& faces = cache->_faces;
        const auto found = std::ranges::find(faces, format, &Face::format);
        if (found != faces.end())
            return *found;
        // Emptied as a whole, so no order of use has to be kept. A 65th format starts the list
        // anew, and faces still needed are rebuilt when next asked for.
        if (faces.size() == capacity)
            faces.clear();
        return faces.emplace_back(format);
    }

private:
    FaceCache()
        : QObject(qGuiApp)
    {
        // Other fonts can change what a family resolves to, which makes the kept fonts, metrics
        // and widths stale alike.
        connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, [this] { _faces.clear(); });
    }

    std::vector<Face> _faces;
};

} // namespace

TextFormat TextFormat::of(const UIComponent& component)
{
    return {
        .family = component.styleOr(Style::fontFamily),
        .size = component.fontSize(),
        .bold = component.styleOr(Style::fontWeight) == FontWeight::Bold,
        .italic = component.styleOr(Style::fontStyle) == FontStyle::Italic,
        .decoration = component.styleOr(Style::textDecoration),
        .textCase = component.styleOr(Style::textCase),
        .kerning = component.styleOr(Style::kerning, true),
        .letterSpacing = component.styleOr(Style::letterSpacing),
        .wordSpacing = component.styleOr(Style::wordSpacing),
        .lineHeight = component.styleOr(Style::lineHeight, 1),
    };
}

QFont TextFormat::font() const
{
    return FaceCache::faceOf(*this).font;
}

qreal TextFormat::widthOf(const QString& text) const
{
    // Tables and forms show the same few texts many times, and shaping one is the dearest part of a label.
    constexpr qsizetype keptWidths = 2000;
    if (text.isEmpty())
        return 0;
    // The reference stays valid to the end, because nothing below asks the cache for another face.
    Face& face = FaceCache::faceOf(*this);
    if (const auto known = face.widths.constFind(text); known != face.widths.cend())
        return *known;

    // The widest line counts, each rounded up: lines of 40.2 and 55.6 give 56.
    qreal width = 0;
    for (const QString& line : text.split(u'\n'))
        width = std::max(width, std::ceil(face.metrics.horizontalAdvance(line)));
    // Bounds the memory of a face whose texts keep changing; the widths in use are simply measured
    // again.
    if (face.widths.size() == keptWidths)
        face.widths.clear();
    face.widths.insert(text, width);
    return width;
}

qreal TextFormat::lineSpacing() const
{
    // lineHeight is a factor on the face's height: 15 at 1.2 gives 18.
    return FaceCache::faceOf(*this).height * lineHeight;
}

} // namespace ry
