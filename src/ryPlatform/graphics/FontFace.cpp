/*
 * Registers font data with Qt once per distinct content, and links suffixed family names to the
 * plain ones through Qt's table of substitutions.
 */
#include "ryPlatform/graphics/FontFace.h"

#include "ryPlatform/Trace.h"

#include <QFont>
#include <QFontDatabase>
#include <QMap>

namespace ry {

QString FontFace::measuringFamily(const QString& family)
{
    const QString alias = family + measuringSuffix;
    QFont::insertSubstitution(alias, family);
    return alias;
}

void FontFace::install() const
{
    static QMap<QByteArray, QStringList> familiesByFile;
    if (!familiesByFile.contains(file))
        familiesByFile[file] = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(file));

    // A file that gave no families keeps its empty list, so it is not registered again, but each
    // further install traces the failure.
    const QStringList families = familiesByFile.value(file);
    if (families.isEmpty())
        trace("A font face of a theme cannot be read.");
    if (aliasSuffix.isEmpty())
        return;
    for (const QString& family : families)
        QFont::insertSubstitution(family + aliasSuffix, family);
}

} // namespace ry
