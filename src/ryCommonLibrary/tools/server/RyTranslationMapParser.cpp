#include "ryCommonLibrary/tools/server/RyTranslationMapParser.h"

#include "ryPlatform/translation/TranslationManager.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace ry {
namespace {

QString asText(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    const QByteArray listOfOne = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(listOfOne.sliced(1).chopped(1));
}

} // namespace

QString RyTranslationMapParser::applyTranslationMap(const QString& text, const QJsonObject& map, bool translateText)
{
    const QString translation = translateText ? TranslationManager::instance().translate(text) : QString();
    QStringList pieces = (translation.isEmpty() ? text : translation).split(u'$');
    for (qsizetype i = 1; i < pieces.size(); i += 2) {
        if (map.contains(pieces[i]))
            pieces[i] = asText(map[pieces[i]]);
    }
    return pieces.join(QString());
}

} // namespace ry
