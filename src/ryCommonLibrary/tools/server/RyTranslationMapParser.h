#pragma once

#include <QJsonObject>
#include <QString>

namespace ry {

class RyTranslationMapParser {
public:
    /// Translates the text, if it is a known key, and fills each `$name$` in it from the map. A name that the map lacks
    /// stays, without its dollar signs.
    static QString applyTranslationMap(const QString& text, const QJsonObject& map, bool translateText = true);
};

} // namespace ry
