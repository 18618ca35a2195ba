/*
 * Tests recording the batch into the jurnal table, with postings into mutasiakun and balances. It
 * also covers the range and empty refusals, the rollback on a failed update, the number counter,
 * the mapping of accounts to books, the history list, loading a journal's detail and printing it.
 * jurnalRows and movements flatten those tables into pipe-separated strings in id order.
 */
#include "journaltest.h"

#include "journal/historyjurnal.h"
#include "journal/loadjurnaldetail.h"
#include "pickers/DatePicker.h"
#include "printing/CRGENERALFORM.h"
#include "printing/reportkeys.h"

#include <QRadioButton>
#include <cmath>

namespace {

using Record = JournalTest;

// The fields are
// jurnalno|ticketnumber|jurnalid|jenisdebit|jeniscredit|debit|credit|keterangan|type.
QStringList jurnalRows()
{
    QStringList out;
    for (const QSqlRecord &r : db::rows("select jurnalno, ticketnumber, jurnalid, jenisdebit, jeniscredit, debit, "
                                        "credit, keterangan, type from jurnal order by id"))
        out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                   .arg(r.value(0).toString(), r.value(1).toString(), r.value(2).toString(), r.value(3).toString(),
                        r.value(4).toString(), r.value(5).toString(), r.value(6).toString(), r.value(7).toString(),
                        r.value(8).toString());
    return out;
}

// transdate is read through db::toDate and written as yyyy-MM-dd.
QStringList movements()
{
    QStringList out;
    for (const QSqlRecord &r :
         db::rows("select nomutasi, keterangan, codeacct, dk, amount, jenis, transdate from mutasiakun order by id"))
        out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                   .arg(r.value(0).toString(), r.value(1).toString(), r.value(2).toString(), r.value(3).toString(),
                        r.value(4).toString(), r.value(5).toString(), db::toDate(r.value(6)).toString("yyyy-MM-dd"));
    return out;
}

TEST_F(Record, RecordsEveryRowAndPostingUnderOneNumber)
{
    jurnalumum *w = openJournal();
    // An earlier date draws the number of that date.
    w->orderdate->setText("2/10/2026");
    // Editing the date box redraws the number for 2026-02-10.
    EXPECT_EQ(w->notanumber->text(), "JU26021000001");
    addLine(w, "100.001", "500", true, "setoran modal");
    addLine(w, "400.001", "500", false);
    w->Command1_Click();
    addLine(w, "101.001", "75,5", true);
    addLine(w, "600.001", "75,5", false, "koreksi");
    w->Command1_Click();
    messages->clear();
    // Recording shows its message and closes the window.
    w->add_Click();
    EXPECT_EQ(messages->texts(), QStringList{"Jurnal telah dicatat"});
    EXPECT_FALSE(w->isVisible());
    // Every line and each entry's closing separator row (jurnalid 99, zero amounts) share one
    // jurnalno and ticketnumber 1. Notes come out upper-cased, and "75,5" is stored as 75.5.
    EXPECT_EQ(jurnalRows(), (QStringList{
                                "JU26021000001|1|1|KAS BESAR||500|0|SETORAN MODAL|100.001",
                                "JU26021000001|1|1||MODAL|0|500||400.001",
                                "JU26021000001|1|99|||0|0||",
                                "JU26021000001|1|2|BANK||75.5|0||101.001",
                                "JU26021000001|1|2||BIAYA GAJI|0|75.5|KOREKSI|600.001",
                                "JU26021000001|1|99|||0|0||",
                            }));
    // Each line posts once and each book counts its own numbers: the two Akun lines take 00001 and
    // 00002. A line with a note gets "JU - " plus the note, a line without one gets "JURNAL UMUM",
    // and debit and credit post as d and k.
    EXPECT_EQ(movements(), (QStringList{
                               "KB26021000001|JU - SETORAN MODAL|100.001|d|500|Kas Besar|2026-02-10",
                               "MA26021000001|JURNAL UMUM|400.001|k|500|Akun|2026-02-10",
                               "MB26021000001|JURNAL UMUM|101.001|d|75.5|Bank|2026-02-10",
                               "MA26021000002|JU - KOREKSI|600.001|k|75.5|Akun|2026-02-10",
                           }));
    // Balances move in the current month by each class's side.
    EXPECT_EQ(balance("100.001"), 500.0);
    EXPECT_EQ(balance("400.001"), 500.0);
    EXPECT_EQ(balance("600.001"), -75.5);
    // All six rows, separators included, carry the year 2026.
    EXPECT_EQ(db::scalar("select count(*) from jurnal where tahun = 2026").toInt(), 6);
}

TEST_F(Record, AmountsAndDatesOutOfRangeAreRefusedWithNothingRecorded)
{
    const QString amount = "Jumlah Debit/Credit harus diisi angka 0 sampai 1.000.000.000.000";
    for (double bad : {-10.0, 1e15}) {
        try {
            // Called without the window, addLine itself throws the bound message for -10 and 1e15.
            // Reaching ADD_FAILURE means no throw.
            journal::addLine({"KAS BESAR", "100.001", bad, true, ""});
            ADD_FAILURE() << bad;
        } catch (const db::Error &e) {
            EXPECT_EQ(e.text(), amount);
        }
    }
    EXPECT_EQ(journal::lineCount(), 0);
    jurnalumum *w = openJournal();
    addEntry(w, "100.001", "400.001", "500");
    const struct {
        double debit;  // the batch's debit line as stored
        QDate date;
        QString message;
    } cases[] = {
        {-10, {2026, 3, 15}, amount},
        {1e15, {2026, 3, 15}, amount},
        {500, {2100, 1, 1}, "Tanggal harus di antara 1/1/1900 dan 31/12/2099"},
        {500, {1899, 12, 31}, "Tanggal harus di antara 1/1/1900 dan 31/12/2099"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.debit);
        // Rewrites the stored debit of the valid entry, so recordJournal has to catch the value on
        // its own. The last two cases put back 500 and test only the date bounds, one day beyond
        // each end.
        db::execute(QStringLiteral("update %1 set debit = ? where type = '100.001'").arg(journal::batchTable()),
                    {c.debit});
        try {
            journal::recordJournal(c.date);
            ADD_FAILURE() << "recorded";
        } catch (const db::Error &e) {
            EXPECT_EQ(e.text(), c.message);
        }
        // Every refusal leaves no jurnal row, no movement and no balance change.
        EXPECT_EQ(jurnalRows(), QStringList{});
        EXPECT_EQ(movements(), QStringList{});
        EXPECT_EQ(balance("100.001"), 0.0);
    }
}

TEST_F(Record, AnEntryAtTheBoundRecordsAndBalancesToTheCent)
{
    jurnalumum *w = openJournal();
    // Dots group thousands and the comma marks cents: 999999999999.99, just under the bound.
    addEntry(w, "100.001", "400.001", "999.999.999.999,99");
    addEntry(w, "101.001", "400.001", "999.999.999.999,99");
    messages->clear();
    w->add_Click();
    EXPECT_EQ(messages->texts(), QStringList{"Jurnal telah dicatat"});
    // Sums are compared in whole cents through llround. Two entries give 1999999999999.98, that is
    // 199999999999998 cents.
    const auto cents = [](const char *sql) { return std::llround(db::scalar(sql).toDouble() * 100); };
    EXPECT_EQ(cents("select sum(debit) from jurnal"), 199999999999998LL);
    EXPECT_EQ(cents("select sum(amount) from mutasiakun where dk = 'd'"),
              cents("select sum(amount) from mutasiakun where dk = 'k'"));
    EXPECT_EQ(std::llround(balance("400.001") * 100), 199999999999998LL);
}

TEST_F(Record, EachAccountPostsInItsBook)
{
    const struct {
        QString account, book, kind;
    } cases[] = {
        {"100.001", "Kas Besar", "mutasibesar"},   {"100.002", "Kas Kecil", "mutasikecil"},
        {"100.003", "Kas Sementara", "mutasisementara"}, {"101.001", "Bank", "mutasibank"},
        {" 101.007", "Bank", "mutasibank"},        {"100.004", "Akun", "mutasiakun"},
        {"102.001", "Akun", "mutasiakun"},         {"600.001", "Akun", "mutasiakun"},
    };
    for (const auto &c : cases) {
        // The cash and bank accounts go to their own books. A leading space in " 101.007" still
        // maps to Bank, and every other code, 100.004 included, goes to Akun.
        const journal::Book b = journal::bookOf(c.account);
        EXPECT_EQ(b.book, c.book) << c.account.toStdString();
        EXPECT_EQ(b.kind, c.kind) << c.account.toStdString();
    }
}

TEST_F(Record, RefusesAnEmptyBatchOrNumberAndAFailureLeavesNothing)
{
    jurnalumum *w = openJournal();
    w->notanumber->clear();
    messages->clear();
    w->add_Click();
    // An empty batch and an empty number each give a message, batch first.
    EXPECT_EQ(messages->texts(), (QStringList{"Jurnal tidak boleh kosong!", "Nomor Jurnal tidak boleh kosong!"}));

    w = openJournal();
    addEntry(w, "600.001", "400.001", "20", 2);
    // The current row on a later line of the entry.
    testsupport::clickCell(w->DataGrid2, 2, 2);
    messages->clear();
    w->add_Click();
    // With the current row on a later line of the entry, recording is refused as if the batch were
    // empty.
    EXPECT_EQ(messages->texts(), QStringList{"Jurnal tidak boleh kosong!"});

    testsupport::clickCell(w->DataGrid2, 0, 2);
    // After row 0 is selected, recording goes on until an update of kasakun fails with the given
    // text.
    testsupport::refuseUpdates("kasakun", "disk penuh");
    messages->clear();
    w->add->click();
    EXPECT_EQ(messages->texts().size(), 1);
    // Only the failure is reported, and it carries the database's text.
    EXPECT_TRUE(messages->last().contains("disk penuh")) << messages->last().toStdString();
    // No jurnal row, movement or kasakun change remains, so the whole recording was undone.
    EXPECT_EQ(db::scalar("select count(*) from jurnal").toInt(), 0);
    EXPECT_EQ(db::scalar("select count(*) from mutasiakun").toInt(), 0);
    EXPECT_EQ(db::scalar("select count(*) from kasakun where mutasidebit <> 0 or mutasicredit <> 0").toInt(), 0);
}

TEST_F(Record, NumberKeepsItsWholeCounter)
{
    // The 10,000th journal of a year follows the 9,999th.
    db::execute("insert into jurnal (ticketnumber, tahun, jurnalno, jurnalid, type, transdate) values "
                "(9999, 2026, 'JU26031409999', 1, '600.001', '2026-03-14')");
    jurnalumum *w = openJournal();
    // The counter follows the year's highest ticketnumber, even one from another day, and 10000
    // keeps all its digits.
    EXPECT_EQ(w->notanumber->text(), "JU26031510000");
    addEntry(w, "600.001", "400.001", "1");
    w->add_Click();
    EXPECT_EQ(db::scalar("select max(ticketnumber) from jurnal").toInt(), 10000);
    // The recorded journal gets its own number beside the inserted one.
    EXPECT_EQ(db::scalar("select count(distinct jurnalno) from jurnal").toInt(), 2);
}

TEST_F(Record, ListsByPeriodAndOpensTheDetail)
{
    // Days before the 2026-03-15 today: JU-F is three days ahead, JU-D falls on 2026-02-14 and
    // JU-E on 2025-12-05. Each journal gets a line row and a separator row.
    const struct {
        int daysBack;
        QString number;
    } journals[] = {{0, "JU-A"}, {-3, "JU-F"}, {7, "JU-B"}, {8, "JU-C"}, {29, "JU-D"}, {100, "JU-E"}};
    for (const auto &j : journals) {
        const QDate d = today.addDays(-j.daysBack);
        for (int id : {1, 99})
            db::execute("insert into jurnal (ticketnumber, tahun, jurnalno, jurnalid, type, transdate) "
                        "values (1, ?, ?, ?, ?, ?)",
                        {d.year(), j.number, id, id == 1 ? "600.001" : "", db::date(d)});
    }
    ui::openRegisteredEntry("historyjurnalumumshort");
    auto *h = ui::loadedForm<historyjurnal>("historyjurnal");
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->Option3->isChecked());
    auto listed = [&] {
        QStringList out;
        for (int r = 0; r < h->DataGrid1->model()->rowCount(); ++r)
            out << ui::rowValue(h->DataGrid1, r, "jurnalnos").toString();
        return out;
    };
    // The default Option3 lists all but JU-E, newest date first, the future JU-F included.
    EXPECT_EQ(listed(), (QStringList{"JU-F", "JU-A", "JU-B", "JU-C", "JU-D"}));
    h->Option6->setChecked(true);
    // Option6 keeps only today's journal, and Option1 keeps JU-F, JU-A and JU-B, the ones at most
    // seven days back plus the future one.
    EXPECT_EQ(listed(), QStringList{"JU-A"});
    h->Option1->setChecked(true);
    EXPECT_EQ(listed(), (QStringList{"JU-F", "JU-A", "JU-B"}));

    // The filter needs both dates; both ends count.
    testsupport::click(h->clearbtn);
    h->enddatehistoryjurnal->setText("3/15/2026");
    messages->clear();
    testsupport::click(h->Filterbtn);
    EXPECT_EQ(messages->texts(), QStringList{"Tanggal awal dan akhir tidak boleh kosong"});
    h->startdatehistoryjurnal->setText("3/7/2026");
    testsupport::click(h->Filterbtn);
    // From 3/7 to 3/15 both ends are included: JU-C on 3/7 and JU-A on 3/15. JU-F on 3/18 is left
    // out.
    EXPECT_EQ(listed(), (QStringList{"JU-A", "JU-B", "JU-C"}));
    // A hidden list keeps its date boxes when the menu shows it again.
    h->recclosebtn_Click();
    ui::openRegisteredEntry("historyjurnalumumshort");
    EXPECT_EQ(h->startdatehistoryjurnal->text(), "3/7/2026");

    testsupport::click(h->Filterbtn);
    // Row 2 of the filtered list is JU-C. The detail shows its number and its date as
    // day/month/year.
    testsupport::clickCell(h->DataGrid1, 2, 0);
    h->viewbtn_Click();
    auto *d = ui::loadedForm<loadjurnaldetail>("loadjurnaldetail");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Combojurnalno->currentText(), "JU-C");
    EXPECT_EQ(d->tgljurnal->text(), "7/3/2026");
    EXPECT_TRUE(d->isVisible());
}

TEST_F(Record, DetailDropsLeadingAndDoubleSeparators)
{
    // separator, line, line, separator, separator, line, separator
    const QList<QPair<int, QString>> stored = {{99, ""},         {1, "600.001"}, {1, "400.001"}, {99, ""},
                                               {99, ""},         {2, "101.001"}, {99, ""}};
    // Stored in the commented order, all under JU-X and dated 2026-03-02.
    for (const auto &s : stored)
        db::execute("insert into jurnal (ticketnumber, tahun, jurnalno, jurnalid, type, debit, credit, transdate) "
                    "values (1, 2026, 'JU-X', ?, ?, 1, 0, '2026-03-02')",
                    {s.first, s.second});
    // Loading the detail into the batch table returns the journal's date.
    EXPECT_EQ(journal::fillDummySecondJurnal("JU-X"), QDate(2026, 3, 2));
    const auto rows =
        db::rows(QStringLiteral("select nomor, jurnalid, type from %1 order by id").arg(journal::batchTable()));
    auto slot = [&](int i) {
        const QSqlRecord &r = rows[i];
        return QStringLiteral("%1:%2:%3").arg(r.value(0).isNull() ? "-" : r.value(0).toString(),
                                              r.value(1).toString(), r.value(2).isNull() ? "-" : r.value(2).toString());
    };
    // The leading separator is dropped, the two separators in a row become one, and only the first
    // line of each entry gets nomor. The last slot stays free with a null type, while separators
    // have an empty type.
    EXPECT_EQ(slot(0), "1:1:600.001");
    EXPECT_EQ(slot(1), ":1:400.001");
    EXPECT_EQ(slot(2), "-:99:");
    EXPECT_EQ(slot(3), "2:2:101.001");
    EXPECT_EQ(slot(4), "-:99:");
    EXPECT_EQ(slot(5), "-:99:-");
}

TEST_F(Record, PrintShowsTheJournalInTheCombo)
{
    // Each journal has one line whose jenisdebit holds its own number, so the report can show
    // which journal it read.
    for (const QString &no : {QStringLiteral("JU-1"), QStringLiteral("JU-2")})
        for (int id : {1, 99})
            db::execute("insert into jurnal (ticketnumber, tahun, jurnalno, jurnalid, type, jenisdebit, debit, "
                        "transdate) values (1, 2026, ?, ?, ?, ?, 5, '2026-03-04')",
                        {no, id, id == 1 ? "600.001" : "", id == 1 ? no : QString()});
    auto *d = ui::form<loadjurnaldetail>("loadjurnaldetail");
    // Fills the detail for JU-1 through the form object rather than the journal store.
    d->fillDummySecondJurnal("JU-1");
    // The journal window's batch takes the shared slots meanwhile.
    jurnalumum *w = openJournal();
    addEntry(w, "600.001", "400.001", "9");
    // Calling the key's factory builds the report. It still shows JU-1 with its date, its line and
    // separator, though the window has since written its own entry.
    report::Report &r = printing::reportKey("crjurnaldetail")();
    EXPECT_EQ(r.title(), "JU-1");
    EXPECT_EQ(r.subtitle(), "04 Mar 2026");
    ASSERT_EQ(r.data().count(), 2);
    EXPECT_EQ(r.data().value(0, "jenisdebit").toString(), "JU-1");
}

}  // namespace
