#include "ryCommonLibrary/tools/RowOrder.h"

#include <QDateTime>
#include <QRegularExpression>

#include <variant>

namespace ry::rows {

namespace {

/// A text as it is compared: without case, and cut where digits begin and end.
struct TextKey {
    QStringList pieces;
};

/// What a row is sorted by. The alternatives stand in their order: none first, then numbers, moments and texts.
using SortKey = std::variant<std::monostate, double, qint64, TextKey>;

std::optional<qint64> momentOf(const QString& text)
{
    static const QRegularExpression timestamp(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d(:\d\d)?([+-]\d\d:?\d\d|Z)?$)");
    if (!timestamp.match(text).hasMatch())
        return std::nullopt;
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODate);
    return moment.isValid() ? std::optional(moment.toMSecsSinceEpoch()) : std::nullopt;
}

TextKey textKeyOf(const QString& text)
{
    static const QRegularExpression pieces(R"(\d+|\D+)");
    TextKey key;
    for (const auto& piece : pieces.globalMatch(text.toCaseFolded()))
        key.pieces << piece.captured();
    return key;
}

/// A run of digits by its number, however many zeros lead.
int compareNumbers(QStringView one, QStringView other)
{
    const auto significant = [](QStringView digits) {
        while (digits.size() > 1 && digits.front() == u'0')
            digits = digits.sliced(1);
        return digits;
    };
    one = significant(one);
    other = significant(other);
    if (one.size() != other.size())
        return one.size() < other.size() ? -1 : 1;
    return one.compare(other);
}

int compare(const TextKey& one, const TextKey& other)
{
    const qsizetype common = std::min(one.pieces.size(), other.pieces.size());
    for (qsizetype index = 0; index < common; ++index) {
        const QString& mine = one.pieces[index];
        const QString& theirs = other.pieces[index];
        const int order = mine.front().isDigit() && theirs.front().isDigit()
                            ? compareNumbers(mine, theirs)
                            : QString::localeAwareCompare(mine, theirs);
        if (order != 0)
            return order;
    }
    return static_cast<int>(one.pieces.size() - other.pieces.size());
}

SortKey keyOf(const QJsonValue& row, const QString& path)
{
    const std::optional<QJsonValue> value = valueAt(row, path);
    if (!value)
        return {};
    if (value->isDouble())
        return value->toDouble();
    const QString text = toText(*value).trimmed();
    bool isNumber = false;
    if (const double number = QLocale::c().toDouble(text, &isNumber); isNumber)
        return number;
    if (const auto moment = momentOf(text))
        return *moment;
    return textKeyOf(text);
}

bool before(const SortKey& one, const SortKey& other)
{
    if (one.index() != other.index())
        return one.index() < other.index();
    if (const auto* number = std::get_if<double>(&one))
        return *number < std::get<double>(other);
    if (const auto* moment = std::get_if<qint64>(&one))
        return *moment < std::get<qint64>(other);
    if (const auto* text = std::get_if<TextKey>(&one))
        return compare(*text, std::get<TextKey>(other)) < 0;
    return false;
}

} // namespace

void sortBy(QJsonArray& rows, const QString& path, bool descending)
{
    // Each key is made once, not at every comparison.
    std::vector<std::pair<SortKey, QJsonValue>> keyed;
    keyed.reserve(rows.size());
    for (const QJsonValue row : std::as_const(rows))
        keyed.emplace_back(keyOf(row, path), row);
    std::ranges::stable_sort(keyed, [descending](const auto& one, const auto& other) {
        return descending ? before(other.first, one.first) : before(one.first, other.first);
    });

    QJsonArray sorted;
    for (auto& [key, row] : keyed)
        sorted.append(std::move(row));
    rows = std::move(sorted);
}

} // namespace ry::rows
