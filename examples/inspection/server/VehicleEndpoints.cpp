/*
 * Serves four lists of generated data. For each path one function builds all rows that the request
 * asks for, and `answerPage` then sorts, reverses and cuts them. A vehicle is nothing but a number
 * from which its fields are computed, so repeated requests see the same fleet, and a VIN from the
 * vehicle list finds its history. The handlers change no shared data.
 */
#include "Endpoints.h"

#include <QDate>
#include <QJsonArray>

#include <algorithm>

namespace inspection {
namespace {

using Rows = std::vector<QJsonObject>;

// `models` must not be empty, because `vehicle` takes a remainder by its size.
struct Make {
    QString name;
    QStringList models;
};

// Makes, models and vehicles are all invented.
const Make makes[] = {
    {"Aldora", {"Brisa", "Cima", "Lago"}}, {"Brennik", {"B20", "B40", "Cargo"}}, {"Corvane", {"Ember", "Quill"}},
    {"Fjellby", {"Tind", "Vidde", "Elv"}}, {"Kestrow", {"City", "Tourer"}},      {"Ombrelo", {"Nuvo", "Piano"}},
};
constexpr int fleetSize = 57;

QJsonObject option(const QString& name)
{
    // The lower-case name serves as the id, and `listModels` compares its parameter `make` with
    // that same form.
    return {{"id", name.toLower()}, {"name", name}};
}

QString timestamp(QDate day)
{
    return day.toString(Qt::ISODate) + "T12:00:00+0000";
}

QDate registrationOf(int number)
{
    // Adds 0 to 71 months: number 3 gives 87 % 72 = 15, hence 2015-04-10. As 29 and 72 have no
    // common factor, no two vehicles of the fleet share a month.
    return QDate(2014, 1, 10).addMonths(number * 29 % 72);
}

QString vinOf(int number)
{
    // The first number always has three digits, and the second grows with the vehicle, which keeps
    // VINs distinct. Number 1 gives `XRV137K7T40221896`.
    return QStringLiteral("XRV%1K7T%2").arg(100 + number * 37 % 900).arg(40213977 + number * 7919);
}

QJsonObject vehicle(int number)
{
    static const QStringList districts{"B", "HH", "K", "M", "S"};
    // Number 7 gives 35 % 6 = 5, so Ombrelo, and 7 / 6 % 2 = 1, so Piano, with the plate `K-XZ
    // 209`. The division by 6 moves on to the next model once every make has had its turn.
    const Make& make = makes[number * 5 % std::size(makes)];
    const QString letters = QString(QChar('A' + number * 7 % 26)) + QChar('A' + number * 11 % 26);
    return {
        {"plate", QStringLiteral("%1-%2 %3").arg(districts[number % districts.size()], letters).arg(104 + number * 15)},
        {"vin", vinOf(number)},
        {"make", option(make.name)},
        {"model", option(make.models[number / 6 % make.models.size()])},
        {"registered", timestamp(registrationOf(number))},
    };
}

Rows historyOf(int number)
{
    static const QStringList works{"SERVICE", "OIL", "TYRES", "OIL", "SERVICE", "BRAKES", "BATTERY"};
    Rows visits;
    // Between 11 and 13 visits, 167 days apart, with mileage growing evenly: vehicle 1 has 3 *
    // 6171 = 18513 at its third.
    for (int visit = 1; visit <= 11 + number % 3; ++visit) {
        visits.push_back({{"date", timestamp(registrationOf(number).addDays(visit * 167))},
                          {"work", "WORK_" + works[(number + visit) % works.size()]},
                          {"mileage", visit * (6130 + number * 41)}});
    }
    return visits;
}

QString parameter(const httplib::Request& request, const char* name)
{
    return QString::fromStdString(request.get_param_value(name));
}

QJsonValue valueAt(QJsonValue value, const QString& path)
{
    // For `make.name` this steps into `make` and then takes `name`. A missing segment leads to an
    // undefined value, not to an error.
    for (const QString& segment : path.split(u'.'))
        value = value.toObject().value(segment);
    return value;
}

/// Heeds the parameters `sort` (a dotted path), `direction`, `start` and `count`, where the request has them.
void answerPage(const httplib::Request& request, httplib::Response& response, Rows rows)
{
    const QString path = parameter(request, "sort");
    if (!path.isEmpty()) {
        std::ranges::sort(rows, {}, [&path](const QJsonObject& row) {
            const QJsonValue value = valueAt(row, path);
            // Text counts as 0 and a number as empty text, so one key orders both kinds.
            // Timestamps, being ISO text, sort by date.
            return std::pair(value.toDouble(), value.toString());
        });
    }
    // This works without `sort` too, and then turns the list's own order round.
    if (parameter(request, "direction") == u"DESC")
        std::ranges::reverse(rows);

    const qsizetype total = std::ssize(rows);
    const qsizetype start = parameter(request, "start").toUInt();
    // Without `count` the page runs to the end, but one that is not a number counts as 0 and gives
    // an empty page.
    const qsizetype count = request.has_param("count") ? parameter(request, "count").toUInt() : total;
    QJsonArray page;
    // Of 57 rows, `start` 50 and `count` 10 give the last seven; a start past the end gives none.
    for (qsizetype index = start; index < std::min(start + count, total); ++index)
        page.append(rows[index]);
    answer(response, {{"data", page}, {"totalCount", total}});
}

Rows listMakes(const httplib::Request&)
{
    Rows rows;
    for (const Make& make : makes)
        rows.push_back(option(make.name));
    return rows;
}

Rows listModels(const httplib::Request& request)
{
    Rows rows;
    for (const Make& make : makes) {
        if (make.name.toLower() == parameter(request, "make"))
            std::ranges::transform(make.models, std::back_inserter(rows), option);
    }
    return rows;
}

Rows listVehicles(const httplib::Request&)
{
    Rows rows;
    for (int number = 0; number < fleetSize; ++number)
        rows.push_back(vehicle(number));
    return rows;
}

Rows listHistory(const httplib::Request& request)
{
    for (int number = 0; number < fleetSize; ++number) {
        // The VIN is computed anew for each number until one matches; an unknown one gets an empty
        // list, not a failure.
        if (vinOf(number) == parameter(request, "vin"))
            return historyOf(number);
    }
    return {};
}

} // namespace

void addVehicleEndpoints(httplib::Server& server)
{
    for (const auto& [path, list] : {std::pair{"/api/makes", &listMakes},
                                     {"/api/models", &listModels},
                                     {"/api/vehicles", &listVehicles},
                                     {"/api/history", &listHistory}}) {
        // The handler outlives the loop, so it holds a copy of the function pointer.
        server.Get(path, [list = list](const httplib::Request& request, httplib::Response& response) {
            answerPage(request, response, list(request));
        });
    }
}

} // namespace inspection
