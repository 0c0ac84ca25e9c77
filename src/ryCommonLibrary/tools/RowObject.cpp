#include "ryCommonLibrary/tools/RowObject.h"

#include <QJsonDocument>
#include <QLocale>

namespace ry::rows {

namespace {

QString numberText(const QJsonValue& number)
{
    // A long identifier must keep the digits that a double would round away.
    if (const qint64 whole = number.toInteger(); whole != 0 || number.toDouble() == 0)
        return QString::number(whole);
    return QString::number(number.toDouble(), 'f', QLocale::FloatingPointShortest);
}

QString listText(const QJsonArray& list)
{
    QStringList texts;
    for (const QJsonValue entry : list)
        texts << toText(entry);
    return texts.join(u',');
}

QJsonValue member(const QJsonValue& value, QStringView name)
{
    if (!value.isArray())
        return value[name];
    bool isIndex = false;
    const int index = name.toInt(&isIndex);
    return isIndex ? value[index] : QJsonValue();
}

} // namespace

bool isSet(const QJsonValue& value)
{
    if (value.isString())
        return !value.toString().isEmpty();
    return value.isObject() || value.isArray() || value.toBool() || value.toDouble() != 0;
}

QString toText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        return numberText(value);
    case QJsonValue::Array:
        return listText(value.toArray());
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    default:
        return value.toString();
    }
}

std::optional<QJsonValue> valueAt(const QJsonValue& row, QStringView path)
{
    QJsonValue current = row;
    bool found = false;
    for (const QStringView segment : path.tokenize(u'.')) {
        QJsonValue next = member(current, segment);
        found = isSet(next);
        if (found)
            current = std::move(next);
    }
    return found ? std::optional(current) : std::nullopt;
}

QString textAt(const QJsonValue& row, QStringView path)
{
    return toText(valueAt(row, path).value_or(QJsonValue()));
}

QJsonArray objectsOf(const QJsonArray& entries)
{
    QJsonArray objects;
    for (const QJsonValue entry : entries) {
        if (entry.isObject())
            objects.append(entry);
    }
    return objects;
}

} // namespace ry::rows
