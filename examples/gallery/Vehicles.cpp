/*
 * Supplies sample data for a list: generated rows and the XML that describes their columns, whose
 * element names are keys of the rows.
 */
#include "Vehicles.h"

#include "ryCommonLibrary/tools/RowObject.h"

namespace ry::gallery {

QJsonArray vehicles(int count)
{
    const QStringList owners{"Ada Berg", "Jonas Lindqvist", "Mira Okafor", "Teo Valdez", "Northside Couriers"};
    QJsonArray rows;
    for (int index = 0; index < count; ++index) {
        // The remainders vary the rows without chance, so each run gives the same table. Index 3
        // gives plate QV-1003, the fourth owner, day 13, paid NO, state open and blocked true. The
        // day stays between 10 and 28, so it has two digits.
        rows.append(RowObject{
            {"plate", QString("QV-%1").arg(1000 + index)},
            {"owner", RowObject{{"name", owners[index % owners.size()]},
                                {"address", QString("%1 Harbour Lane, Eastwick Industrial Estate").arg(index + 1)}}},
            {"due", QString("2030-03-%1T09:30:00+0100").arg(10 + index % 19)},
            {"paid", index % 3 == 0 ? "NO" : "YES"},
            {"state", index % 7 == 1 ? "late" : "open"},
            {"blocked", index % 11 == 3},
        });
    }
    return rows;
}

XML vehicleTable()
{
    // `owner.name` names a field of the nested owner object. The four column widths add up to 100
    // percent.
    return *XML::parse(R"(
    <list>
        <listData>
            <plate percentWidth="20">Plate</plate>
            <owner.name percentWidth="40">NAME</owner.name>
            <due percentWidth="20" translation="true" dayVisible="true">Due</due>
            <paid percentWidth="20" translation="true">Paid</paid>
        </listData>
        <selectionData><plate/></selectionData>
        <infoData buttonCall="Call the owner" warningLabel="Call the owner" warningMessage="Place the call now?">
            <owner.name>NAME</owner.name>
            <owner.address>Address</owner.address>
            <due dayVisible="true" timeVisible="true">Due</due>
        </infoData>
        <listColors attribute="state"><late>0xffd9d4</late></listColors>
    </list>)");
}

} // namespace ry::gallery
