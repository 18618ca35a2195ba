/*
 * Covers the accounting period start, the four statement previews and month-end closing through
 * the tutupbuku window and journal::closeBooks. Statements writes month balance rows straight into
 * kasakun and records closings without posting anything. The expected texts assume the fixture's
 * today is 15 Mar 2026, with the period running from 1 Jan 2026. Closing replaces the end-program
 * hook so a finished closing only sets ended. It reads the posted mutasiakun lines back as joined
 * strings and checks several things: the lines posted, the balances zeroed, the next month's
 * opening capital, the archives and the closing history. Both refusals and failures must leave
 * every table as it was.
 */
#include "journaltest.h"

#include "core/session.h"
#include "core/moneytext.h"
#include "journal/perkiraan.h"
#include "journal/statements.h"
#include "journal/statementwindows.h"
#include "journal/tutupbuku.h"
#include "platform/report/viewer.h"

namespace {

class Statements : public JournalTest {
protected:
    // A month balance of the current month.
    void setBalance(const QString &account, double amount, const QDate &month = QDate())
    {
        // A month row is keyed to the first day of its month. Only the closing balance is set,
        // with the opening balance and both movements left at 0.
        const QDate d = month.isValid() ? month : ledger::today();
        db::execute("insert into kasakun (codeacct, transdate, saldoawal, mutasidebit, mutasicredit, saldoakhir, jenis) "
                    "values (?, ?, 0, 0, 0, ?, 'Akun')",
                    {account, db::date(QDate(d.year(), d.month(), 1)), amount});
    }
    // Adds a history row only, with no archives or postings.
    void closed(const QDate &start, const QDate &end) { journal::insertToHistoryTutupBuku(start, end); }
    template <class W>
    W *preview(const QString &window, const QString &end)
    {
        // The end date is typed as M/d/yyyy. Messages are cleared first, so the test sees only
        // what the print click says.
        ui::openWindow(window);
        auto *w = ui::loadedForm<W>(window);
        w->enddate->setText(end);
        messages->clear();
        w->printbtn_Click();
        return w;
    }
};

TEST_F(Statements, PeriodStartsAfterTheLatestClosing)
{
    // With no closing recorded, the period starts on 1 Jan of the current year.
    EXPECT_EQ(journal::periodStart(), QDate(2026, 1, 1));
    EXPECT_EQ(journal::profitPeriodStart(today), QDate(2026, 1, 1));
    closed(QDate(2026, 1, 1), QDate(2026, 1, 31));
    // After a closing, the period starts on the day after the latest closing's end.
    EXPECT_EQ(journal::periodStart(), QDate(2026, 2, 1));
    closed(QDate(2026, 2, 1), today.addDays(-1));
    EXPECT_EQ(journal::periodStart(), today);
    EXPECT_EQ(journal::profitPeriodStart(today), today);
    closed(today, today);
    EXPECT_EQ(journal::periodStart(), today.addDays(1));
    // A closing that ends today moves periodStart to tomorrow, but profitPeriodStart(today) stays
    // at today.
    EXPECT_EQ(journal::profitPeriodStart(today), today);
}

TEST_F(Statements, PreviewsRefuseMissingAndLaterDates)
{
    // Every window needs an end date. CRNeraca refuses a day past today (16 March). CRBukuBesar
    // accepts up to the month's last day and refuses the next month with the balance-sheet text.
    // CRLabaRugi accepts a date a year ahead.
    const struct {
        QString window, end;
        QStringList said;
    } cases[] = {
        {"CRBukuBesar", "", {"Pilih Tanggal Akhir Periode"}},
        {"CRNeraca", "", {"Pilih Tanggal Akhir Periode"}},
        {"CRLabaRugi", "", {"Pilih Tanggal Akhir Periode"}},
        {"CRPerubahanModal", "", {"Pilih Tanggal Akhir Periode"}},
        {"CRNeraca", "3/16/2026", {"Tidak bisa membuat Neraca ditanggal berikutnya"}},
        {"CRNeraca", "3/15/2026", {}},
        {"CRBukuBesar", "4/1/2026", {"Tidak bisa membuat Neraca ditanggal berikutnya"}},
        {"CRBukuBesar", "3/31/2026", {}},
        {"CRLabaRugi", "5/1/2027", {}},
    };
    for (const auto &c : cases) {
        ui::openWindow(c.window);
        QWidget *w = ui::loaded(c.window);
        w->findChild<QLineEdit *>("enddate")->setText(c.end);
        messages->clear();
        QMetaObject::invokeMethod(w->findChild<QPushButton *>("printbtn"), "click");
        EXPECT_EQ(messages->texts(), c.said) << c.window.toStdString() << " " << c.end.toStdString();
    }
    // No month rows were stored for April.
    EXPECT_FALSE(db::exists("select id from kasakun where transdate >= '2026-04-01'"));
}

TEST_F(Statements, PreviewsShowTheirFiguresAndTexts)
{
    // Makes Toko Maju the only outlet with defaultaktif set, so its name is the one the profit and
    // loss preview shows.
    db::execute("update masteroutlet set defaultaktif = 0");
    db::execute("insert into masteroutlet (mastername, defaultaktif) values ('Toko Maju', -1)");
    setBalance("500.001", 1000);
    setBalance("501.001", 500);
    setBalance("600.001", 300);
    setBalance("400.001", 2000);
    setBalance("400.002", 100);
    // A February balance with no March row still appears in a trial balance ending 3 March.
    setBalance("104.001", 7.5, QDate(2026, 2, 1));  // only an earlier month

    auto *tb = preview<journal::StatementWindow>("CRBukuBesar", "3/3/2026");
    report::Report *r = tb->CRViewer91->reportSource();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->title(), "LAPORAN NERACA SALDO");
    EXPECT_EQ(r->subtitle(), "Periode : 01 Jan 2026 - 03 Mar 2026");
    double equipment = -1;
    // The type column holds the account code indented by four spaces.
    for (int i = 0; i < r->data().count(); ++i)
        if (r->data().value(i, "type").toString() == "    104.001") equipment = r->data().value(i, "amount").toDouble();
    EXPECT_EQ(equipment, 7.5);

    auto *bs = preview<journal::StatementWindow>("CRNeraca", "3/15/2026");
    r = bs->CRViewer91->reportSource();
    EXPECT_EQ(r->title(), "LAPORAN PERKIRAAN NERACA");
    double capital = -1;
    for (int i = 0; i < r->data().count(); ++i)
        if (r->data().value(i, "type").toString() == "    400.001") capital = r->data().value(i, "amount2").toDouble();
    // Revenue 1000 + 500 less expense 300 gives a profit of 1200, and 2000 + 1200 = 3200. The 100
    // on 400.002 is not subtracted here.
    EXPECT_EQ(capital, 3200.0);  // capital 2000 + profit 1200, drawings shown apart

    auto *pl = preview<journal::StatementWindow>("CRLabaRugi", "3/20/2026");
    r = pl->CRViewer91->reportSource();
    ASSERT_EQ(r->data().count(), 1);
    EXPECT_EQ(r->data().value(0, "netsales").toDouble(), 1500.0);
    EXPECT_EQ(r->data().value(0, "biayaop").toDouble(), 300.0);
    EXPECT_EQ(r->data().value(0, "grossmargin").toDouble(), 1500.0);
    for (const char *c : {"labarugi", "earningops", "compearnings"}) EXPECT_EQ(r->data().value(0, c).toDouble(), 1200.0);
    EXPECT_EQ(r->object("namausaha").text, "Toko Maju");
    EXPECT_EQ(r->subtitle(), "Periode : 01 Jan 2026 - 20 Mar 2026");

    // Closing Jan–Feb moves the capital-change period to start on 1 March.
    closed(QDate(2026, 1, 1), QDate(2026, 2, 28));
    auto *pm = preview<journal::StatementWindow>("CRPerubahanModal", "3/31/2026");
    r = pm->CRViewer91->reportSource();
    EXPECT_EQ(r->object("modallama").text, "Modal Lama  - 01 Mar 2026");
    EXPECT_EQ(r->object("modalbaru").text, "Modal Baru  - 31 Mar 2026");
    // 2000 + 1200 profit − 100 drawings = 3100.
    EXPECT_EQ(r->data().value(0, "modalasetbaru").toDouble(), 3100.0);
    EXPECT_GT(r->format().pageCount(), 0);
}

class Closing : public Statements {
protected:
    void SetUp() override
    {
        Statements::SetUp();
        // Cleared again in TearDown, so the hook does not outlive this fixture.
        core::setEndProgramHook([this] { ended = true; });
    }
    void TearDown() override
    {
        core::setEndProgramHook({});
        Statements::TearDown();
    }
    tutupbuku *openClosing(const QString &password = "admin")
    {
        ui::openRegisteredEntry("tutupbukushort");
        auto *w = ui::loadedForm<tutupbuku>("tutupbuku");
        w->passwdsu->setText(password);
        // Ticking Check1 is what checks the password and unlocks the closing button.
        w->Check1->click();
        return w;
    }
    // Capital 1,000 before the period, revenue 500, expense 300, drawings 50.
    void workedMonth(double revenue = 500, double expense = 300, double drawings = 50)
    {
        setBalance("400.001", 1000);
        setBalance("500.001", revenue);
        setBalance("600.001", expense);
        setBalance("400.002", drawings);
    }
    QStringList lines()
    {
        QStringList out;
        // One string per line, in posting order, with the date printed as yyyy-MM-dd so lines
        // compare as plain text.
        for (const QSqlRecord &r : db::rows("select nomutasi, keterangan, codeacct, dk, amount, transdate from "
                                            "mutasiakun order by id"))
            out << QStringLiteral("%1|%2|%3|%4|%5|%6")
                       .arg(r.value(0).toString(), r.value(1).toString(), r.value(2).toString(), r.value(3).toString(),
                            r.value(4).toString(), db::toDate(r.value(5)).toString("yyyy-MM-dd"));
        return out;
    }
    bool ended = false;
};

TEST_F(Closing, UnlocksOnlyWithTheUsersOwnPassword)
{
    // The stored password is "admin", so "Admin" is refused and the password check is
    // case-sensitive.
    tutupbuku *w = openClosing("Admin");
    EXPECT_EQ(messages->texts(), QStringList{"Anda Tidak Mempunyai Akses Manager"});
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_FALSE(w->tutupbukuBulanbtn->isEnabled());
    w->passwdsu->setText("admin");
    w->Check1->click();
    EXPECT_TRUE(w->Check1->isChecked());
    EXPECT_TRUE(w->tutupbukuBulanbtn->isEnabled());
    w->Check1->click();  // clearing it ticks it again
    EXPECT_TRUE(w->Check1->isChecked());

    // The right is checked again at the click.
    db::execute("update employee set manageakunting = 0 where id = 1");
    messages->clear();
    w->tutupbukuBulanbtn_Click();
    EXPECT_EQ(messages->texts(), QStringList{"Anda Tidak Mempunyai Akses Manager"});
    EXPECT_FALSE(w->tutupbukuBulanbtn->isEnabled());
}

TEST_F(Closing, RunsOnlyOnTheMonthsLastDayOnce)
{
    tutupbuku *w = openClosing();
    EXPECT_EQ(w->periodecap->text(), "01 Jan 2026 - 31 Mar 2026");
    messages->clear();
    w->tutupbukuBulanbtn_Click();
    // It is 15 March, not the month's last day, so nothing is closed or recorded.
    EXPECT_EQ(messages->last(), "Tanggal Sekarang Bukan Akhir Bulan!\nCek Tanggal Komputer Anda\n"
                                "Tanggal Akhir Bulan March ini adalah Tanggal : 31 Mar 26\n"
                                "Tanggal Komputer Anda sekarang : 15 Mar 26\n"
                                "Pastikan tanggal komputer Anda adalah tanggal akhir bulan");
    EXPECT_FALSE(db::exists("select id from historytutupbuku"));

    ledger::setToday(QDate(2026, 3, 31));
    // A history row already covers this period, so the window refuses.
    closed(QDate(2026, 1, 1), QDate(2026, 3, 31));
    messages->clear();
    w->tutupbukuBulanbtn_Click();
    EXPECT_EQ(messages->texts(), QStringList{"Buku Telah di tutup untuk periode ini!"});
    // The check is repeated inside the closing's own transaction.
    EXPECT_EQ(journal::closeBooks(QDate(2026, 3, 31)).result, journal::ClosingResult::AlreadyClosed);
    EXPECT_FALSE(db::exists("select id from labarugiarchive"));
    EXPECT_FALSE(ended);
}

TEST_F(Closing, ClosesAWorkedMonth)
{
    ledger::setToday(QDate(2026, 3, 31));
    workedMonth();
    tutupbuku *w = openClosing();
    messages->clear();
    w->tutupbukuBulanbtn_Click();
    const QString period = "01 Jan 2026 - 31 Mar 2026";
    // The confirmation comes first, followed by the closing's notices, and the program is then
    // ended through the hook.
    EXPECT_EQ(messages->texts(),
              (QStringList{"Yakin untuk menutup buku periode: " + period + "?",
                           "Buku Periode : " + period + " telah di Tutup",
                           "(* Peringatan: Tidak Boleh Ada Aktivitas Hari ini, Setelah Tutup Buku *)",
                           "Transaksi boleh dilakukan besok", "This application will be close!"}));
    EXPECT_TRUE(ended);

    const QSqlRecord pl = db::rows("select * from labarugiarchive").first();
    EXPECT_EQ(pl.value("netsales").toDouble(), 500.0);
    EXPECT_EQ(pl.value("biayaop").toDouble(), 300.0);
    // 500 revenue − 300 expense = 200. New capital is 1000 + 200 − 50 drawings = 1150.
    EXPECT_EQ(pl.value("labarugi").toDouble(), 200.0);
    EXPECT_EQ(pl.value("prive").toDouble(), 50.0);
    EXPECT_EQ(pl.value("modalasetlama").toDouble(), 1000.0);
    EXPECT_EQ(pl.value("modalasetbaru").toDouble(), 1150.0);
    EXPECT_EQ(pl.value("keteranganperiode").toString(), period);

    const auto capital = db::rows("select saldoawal, saldoakhir from kasakun where codeacct = '400.001' and "
                                  "transdate >= '2026-04-01'");
    ASSERT_EQ(capital.size(), 1);
    EXPECT_EQ(capital.first().value(0).toDouble(), 1150.0);
    EXPECT_EQ(capital.first().value(1).toDouble(), 1150.0);
    // Numbers are MA, then yyMMdd, then a five-digit count. The next month's opening capital line
    // comes first, dated 1 April. The closing lines follow in account order, each on the side that
    // brings its balance to zero: revenue is debited, while expense and drawings are credited.
    EXPECT_EQ(lines(), (QStringList{"MA26040100001|MODAL AWAL|400.001|k|1150|2026-04-01",
                                    "MA26033100002|MENUTUP AKUN 400.002 - PRIVE|400.002|k|50|2026-03-31",
                                    "MA26033100003|MENUTUP AKUN 500.001|500.001|d|500|2026-03-31",
                                    "MA26033100004|MENUTUP AKUN 600.001|600.001|k|300|2026-03-31"}));
    for (const char *a : {"400.002", "500.001", "600.001"}) EXPECT_EQ(balance(a), 0.0) << a;

    // Archives: section rows carry "---" and zeros, blank rows empty texts.
    for (const char *archive : {"neracasaldoarchive", "neracaarchive"}) {
        const auto rows = db::rows(QStringLiteral("select name, type, amount, amount2 from %1 order by id").arg(archive));
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_EQ(rows.first().value("name").toString(), "ASSET");
        EXPECT_EQ(rows.first().value("type").toString(), "---");
        EXPECT_EQ(rows.first().value("amount").toDouble(), 0.0);
        EXPECT_TRUE(db::exists(QStringLiteral("select id from %1 where name = '' and type = ''").arg(archive)));
    }
    // The trial-balance archive keeps revenue at its amount before the closing.
    EXPECT_TRUE(db::exists("select id from neracasaldoarchive where type = '    500.001' and amount2 = 500"));
    const auto history = db::rows("select transdateawal, transdateakhir, keteranganperiode from historytutupbuku");
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(db::toDate(history.first().value(0)), QDate(2026, 1, 1));
    EXPECT_EQ(db::toDate(history.first().value(1)), QDate(2026, 3, 31));
}

TEST_F(Closing, BringsNegativeBalancesToZero)
{
    ledger::setToday(QDate(2026, 3, 31));
    // Negative balances are closed on the opposite sides: drawings debited, revenue credited,
    // expense debited.
    workedMonth(-200, -100, -30);
    journal::closeBooks(ledger::today());
    const QStringList all = lines();
    EXPECT_EQ(all.mid(1), (QStringList{"MA26033100002|MENUTUP AKUN 400.002 - PRIVE|400.002|d|30|2026-03-31",
                                       "MA26033100003|MENUTUP AKUN 500.001|500.001|k|200|2026-03-31",
                                       "MA26033100004|MENUTUP AKUN 600.001|600.001|d|100|2026-03-31"}));
    for (const char *a : {"400.002", "500.001", "600.001"}) EXPECT_EQ(balance(a), 0.0) << a;
    // Loss of 100 and negative drawings: 1000 - 100 + 30.
    EXPECT_TRUE(all.first().startsWith("MA26040100001|MODAL AWAL|400.001|k|930|"));
}

TEST_F(Closing, ClosesAMonthWithoutPostingsFromItsLastDaysRows)
{
    // February worked and left open; nothing posted in March, so the closing
    // opens every account's March row on the 31st.
    ledger::setToday(QDate(2026, 2, 10));
    workedMonth();
    setBalance("501.001", 40);
    setBalance("600.002", 15);
    ledger::setToday(QDate(2026, 3, 31));
    journal::closeBooks(ledger::today());
    // 1000 + (500 + 40) − (300 + 15) − 50 = 1175.
    EXPECT_EQ(lines(), (QStringList{"MA26040100001|MODAL AWAL|400.001|k|1175|2026-04-01",
                                    "MA26033100002|MENUTUP AKUN 400.002 - PRIVE|400.002|k|50|2026-03-31",
                                    "MA26033100003|MENUTUP AKUN 500.001|500.001|d|500|2026-03-31",
                                    "MA26033100004|MENUTUP AKUN 501.001|501.001|d|40|2026-03-31",
                                    "MA26033100005|MENUTUP AKUN 600.001|600.001|k|300|2026-03-31",
                                    "MA26033100006|MENUTUP AKUN 600.002|600.002|k|15|2026-03-31"}));
    for (const char *a : {"400.002", "500.001", "501.001", "600.001", "600.002"}) EXPECT_EQ(balance(a), 0.0) << a;
    EXPECT_EQ(db::scalar("select count(*) from kasakun where transdate = '2026-03-31'").toInt(),
              db::scalar("select count(*) from kasakun where transdate = '2026-02-01'").toInt());
}

TEST_F(Closing, DecemberNumbersTheOpeningForTheNewYear)
{
    ledger::setToday(QDate(2026, 12, 31));
    workedMonth();
    journal::closeBooks(ledger::today());
    const QStringList all = lines();
    // The opening line is numbered under the new year. The first closing line also carries count
    // 00001, so the count runs separately for each prefix.
    EXPECT_EQ(all.first(), "MA27010100001|MODAL AWAL|400.001|k|1150|2027-01-01");
    EXPECT_TRUE(all.at(1).startsWith("MA26123100001|"));
    const auto january = db::rows("select saldoawal, saldoakhir from kasakun where codeacct = '400.001' and "
                                  "transdate >= '2027-01-01'");
    ASSERT_EQ(january.size(), 1);
    EXPECT_EQ(january.first().value(0).toDouble(), 1150.0);
    EXPECT_EQ(january.first().value(1).toDouble(), 1150.0);
}

TEST_F(Closing, RefusesWhileTheLedgerHoldsALaterMonth)
{
    // Books worked in April and June, then the clock went back to March's last day.
    const auto post = [](const QDate &day, const QString &debit, const QString &credit, double amount) {
        ledger::setToday(day);
        ledger::postLines("jurnal", {{debit, "d", amount}, {credit, "k", amount}}, "Akun", day);
    };
    ledger::setToday(QDate(2026, 3, 31));
    workedMonth();
    post(QDate(2026, 4, 10), "100.001", "400.001", 200);
    post(QDate(2026, 6, 5), "100.001", "500.001", 80);
    ledger::setToday(QDate(2026, 3, 31));
    const auto snapshot = [] {
        QStringList out;
        for (const char *t : {"kasakun", "mutasiakun"})
            for (const QSqlRecord &r : db::rows(QStringLiteral("select * from %1 order by id").arg(t))) {
                QStringList cells;
                for (int i = 0; i < r.count(); ++i) cells << r.value(i).toString();
                out << cells.join('|');
            }
        return out;
    };
    const QStringList before = snapshot();

    ui::openRegisteredEntry("tutupbukushort");
    auto *w = ui::loadedForm<tutupbuku>("tutupbuku");
    // Typed and clicked as a user would, not set directly.
    testsupport::typeText(w->passwdsu, "admin");
    testsupport::click(w->Check1);
    messages->clear();
    testsupport::click(w->tutupbukuBulanbtn);
    EXPECT_EQ(messages->texts(), QStringList{"Buku tidak bisa ditutup: Buku Besar sudah berisi data bulan June "
                                             "2026, sesudah periode ini.\nCek Tanggal Komputer Anda"});
    EXPECT_FALSE(ended);

    // The store refuses on its own too, inside its transaction.
    const journal::Closing refused = journal::closeBooks(QDate(2026, 3, 31));
    EXPECT_EQ(refused.result, journal::ClosingResult::LaterMonth);
    // The later month is given as its first day.
    EXPECT_EQ(refused.later, QDate(2026, 6, 1));
    EXPECT_EQ(snapshot(), before);
    for (const char *t : {"historytutupbuku", "labarugiarchive", "neracaarchive", "neracasaldoarchive"})
        EXPECT_EQ(db::scalar(QStringLiteral("select count(*) from %1").arg(t)).toInt(), 0) << t;

    // Rows up to the period's last day are no refusal, and postings dated in
    // a closed month are still taken.
    db::execute("delete from kasakun where transdate > '2026-03-31'");
    EXPECT_EQ(journal::closeBooks(QDate(2026, 3, 31)).result, journal::ClosingResult::Closed);
    post(QDate(2026, 3, 31), "600.001", "100.001", 25);
    EXPECT_EQ(balance("600.001"), 25.0);
}

TEST_F(Closing, AFailureLeavesNothingAndARerunClosesOnce)
{
    ledger::setToday(QDate(2026, 3, 31));
    workedMonth();
    tutupbuku *w = openClosing();
    // Writes to kasakun now fail with this text. The closing must report it and roll back every
    // table, including the lines already posted.
    testsupport::refuseUpdates("kasakun", "disk penuh");
    messages->clear();
    w->tutupbukuBulanbtn->click();
    EXPECT_TRUE(messages->last().contains("disk penuh")) << messages->last().toStdString();
    EXPECT_FALSE(ended);
    for (const char *t : {"historytutupbuku", "labarugiarchive", "neracaarchive", "neracasaldoarchive", "mutasiakun"})
        EXPECT_EQ(db::scalar(QStringLiteral("select count(*) from %1").arg(t)).toInt(), 0) << t;
    EXPECT_FALSE(db::exists("select id from kasakun where transdate >= '2026-04-01'"));

    // The statement to drop the trigger differs between PostgreSQL and the other engine.
    db::execute(db::engine() == db::Engine::PostgreSQL ? "drop trigger refuse_kasakun on kasakun"
                                                       : "drop trigger refuse_kasakun");
    // The rerun closes exactly once: one archive row and one April capital row.
    w->tutupbukuBulanbtn->click();
    EXPECT_TRUE(ended);
    EXPECT_EQ(db::scalar("select count(*) from labarugiarchive").toInt(), 1);
    EXPECT_EQ(db::scalar("select count(*) from kasakun where codeacct = '400.001' and transdate >= '2026-04-01'").toInt(),
              1);
}

TEST_F(Closing, ArchiveListsNewestFirstAndShowsAChosenPeriod)
{
    ui::openRegisteredEntry("historytutupbukushort");
    auto *w = ui::loadedForm<perkiraan>("perkiraan");
    ASSERT_TRUE(w);
    // The viewer stays hidden until a report is shown.
    EXPECT_FALSE(w->CRViewer91->isVisible());
    EXPECT_EQ(w->windowTitle(), "Perkiraan Neraca,Biaya - Pendapatan, dan Laba/Rugi per Periode");
    messages->clear();
    w->neracabtn_Click();
    EXPECT_EQ(messages->texts(), QStringList{"Pilih Periode"});

    ledger::setToday(QDate(2026, 1, 31));
    workedMonth();
    journal::closeBooks(ledger::today());
    ledger::setToday(QDate(2026, 2, 28));
    journal::closeBooks(ledger::today());
    ui::openRegisteredEntry("historytutupbukushort");
    w = ui::loadedForm<perkiraan>("perkiraan");
    ASSERT_EQ(w->periodecombo->count(), 2);
    // The newest period is listed first, so index 1 is January.
    EXPECT_EQ(w->periodecombo->itemText(0), "01 Feb 2026 - 28 Feb 2026");
    // Text that only matches an entry does not count as a chosen period.
    w->periodecombo->setEditText("01 Feb 2026 - 28 Feb 2026");  // typed, not chosen
    messages->clear();
    w->labarugibtn_Click();
    EXPECT_EQ(messages->texts(), QStringList{"Pilih Periode"});

    w->periodecombo->setCurrentIndex(1);
    w->perubahanmodalbtn_Click();
    EXPECT_TRUE(w->CRViewer91->isVisible());
    report::Report *r = w->CRViewer91->reportSource();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->object("modallama").text, "Modal Lama  - 01 Jan 2026");
    EXPECT_EQ(r->object("modalbaru").text, "Modal Baru  - 31 Jan 2026");
    EXPECT_EQ(r->data().value(0, "modalasetbaru").toDouble(), 1150.0);
    w->neracasaldobtn_Click();
    r = w->CRViewer91->reportSource();
    EXPECT_EQ(r->title(), "LAPORAN NERACA SALDO");
    EXPECT_EQ(r->subtitle(), "Periode : 01 Jan 2026 - 31 Jan 2026");
    // The first archived row is a section row.
    EXPECT_EQ(r->data().value(0, "type").toString(), "---");
}

}  // namespace
