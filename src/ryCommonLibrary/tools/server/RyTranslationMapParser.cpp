#include "ryCommonLibrary/tools/server/RyTranslationMapParser.h"

#include "ryCommonLibrary/tools/RowObject.h"
#include "ryPlatform/translation/TranslationManager.h"

namespace ry {

QString RyTranslationMapParser::applyTranslationMap(const QString& text, const QJsonObject& map, bool translateText)
{
    const QString translation = translateText ? TranslationManager::instance().translate(text) : QString();
    QStringList pieces = (translation.isEmpty() ? text : translation).split(u'$');
    for (qsizetype i = 1; i < pieces.size(); i += 2) {
        if (map.contains(pieces[i]))
            pieces[i] = rows::toText(map[pieces[i]]);
    }
    return pieces.join(QString());
}

} // namespace ry
