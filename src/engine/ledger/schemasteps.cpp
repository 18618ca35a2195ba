#include "ledger/schemasteps.h"

#include "platform/db/database.h"

#include <QDate>

namespace ledger {

// The year of every movement line in a column of its own, and an index that
// answers a book's highest counter of a year from its top, however many
// lines the book holds.
void addMovementYear()
{
    db::execute("ALTER TABLE mutasiakun ADD COLUMN tahun INTEGER");
    db::execute("CREATE INDEX IF NOT EXISTS mutasiakun_book_year_ticket ON mutasiakun(jenis, tahun, ticketnumber)");
    // One update per year the lines hold, found from the earliest line not
    // yet given its year.
    // A year's lines are those the counter counted: dated from its 1 January
    // to its 31 December.
    QDate from(1, 1, 1);
    for (;;) {
        const QDate first =
            db::toDate(db::scalar("select min(transdate) from mutasiakun where transdate >= ?", {db::date(from)}));
        if (!first.isValid() || first.year() < from.year()) break;
        db::execute("UPDATE mutasiakun SET tahun = ? WHERE transdate >= ? AND transdate <= ?",
                    {first.year(), db::date(QDate(first.year(), 1, 1)), db::date(QDate(first.year(), 12, 31))});
        from = QDate(first.year() + 1, 1, 1);
    }
}

// A day's debit lines found without reading the whole ledger: an invoice's
// deletion looks up the lines its receipts were booked in by day.
void addMovementDayIndex()
{
    db::execute("CREATE INDEX IF NOT EXISTS mutasiakun_date_side ON mutasiakun(transdate, dk)");
}

}  // namespace ledger
