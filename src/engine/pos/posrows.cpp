// The walk-in customer of a new database, written as the database reset
// writes it: of the active outlet, entered today. Added only while no
// customer carries its code, so a second start adds nothing.
#include "platform/db/database.h"

#include <QDate>

namespace {

const bool walkInCustomerStep = db::addBootstrapStep([] {
    if (db::exists("select id from customers where custcode = ?", {QStringLiteral("UMUM")})) return;
    const QVariant outlet = db::scalar("select id from masteroutlet where defaultaktif = -1 order by id");
    db::execute("insert into customers (custcode, custname, address, city, phone, hp, notes, status, flagfranchise, "
                "paketid, deposit, depositunit, discount, outletid, statusmember, firstdate) "
                "values (?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, ?, 0, ?, 0, ?)",
                {QStringLiteral("UMUM"), QStringLiteral("UMUM"), QString(""), QString(""), QString(""), QString(""),
                 QStringLiteral("Pelanggan Umum / Gabungan / Tanpa Nama"), db::yesNo(true), QString(""),
                 outlet.isNull() ? 0 : outlet.toInt(), db::date(QDate::currentDate())});
});

}  // namespace
