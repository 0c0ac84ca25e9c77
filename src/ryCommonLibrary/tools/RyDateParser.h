#pragma once

#include <QDateTime>
#include <QRegularExpression>
#include <QString>

namespace ry {

/// Recognises the data layer's timestamps, such as "2024-03-09T14:05:00+0100", and shortens them for display.
class RyDateParser {
public:
    /// Matches a text in which a timestamp stands anywhere.
    static const QRegularExpression& dateExp();

    /// The moment as its own zone's clock shows it, to the second, with that zone's offset from UTC.
    static QString timestamp(const QDateTime& moment);
    /// That offset alone, such as "+0100".
    static QString zoneSuffix(const QDateTime& moment);

    /// What stands in the text where the field stands in "YYYY-MM-DDThh:mm", be the text a timestamp or not.
    static QString piece(const QString& date, QStringView field);

    /// "03.2024", with the day "09.03.2024", with the time also "09.03.2024 14:05". The pieces are taken from fixed
    /// positions, counted from the first character, and no zone is converted.
    static QString parseDate(const QString& date, bool dayVisible = false, bool timeVisible = false);
};

} // namespace ry
