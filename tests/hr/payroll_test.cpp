/*
 * Drives the three payroll windows and the hr store as a user would: the salary master
 * (masterpayroll), the monthly slip window (payroll) and the recap with its printed slips
 * (historypayroll). Tests move the current grid row and click buttons, then check the dialog texts
 * that messages records, the rows in payroll and payroll2, and the Log lines. Period names and
 * month-end dates come from hr::periodText and hr::periodDate; slip saves, the duplicate-period
 * check and the recap's date filter all rest on these. The fixture fixes today at 15 March 2024
 * and DBStart at January 2022, so year lists and stored dates are predictable.
 */
#include "hrtest.h"

#include "core/identity.h"
#include "hr/hrstore.h"
#include "hr/payrollwindows.h"
#include "printing/reportkeys.h"

#include <cmath>

namespace {

// Adds helpers that set the slip window's month and year the way a user choice does, and one that
// reads back a saved slip.
class PayrollTest : public HrTest {
protected:
    void chooseMonth(payroll *w, int month)
    {
        // setCurrentIndex alone does not emit activated, because Qt sends that signal only for a
        // user's choice, so it is emitted by hand. Month 1 is index 0, so February is index 1.
        w->combomonth->setCurrentIndex(month - 1);
        emit w->combomonth->activated(month - 1);
    }
    void chooseYear(payroll *w, const QString &year)
    {
        // findText gives -1 for a year missing from the list, which would leave no year selected.
        const int i = w->comboyear->findText(year);
        w->comboyear->setCurrentIndex(i);
        emit w->comboyear->activated(i);
    }
    QSqlRecord slip(qint64 emp, const QString &periode)
    {
        // value(0) on an empty result gives an empty QSqlRecord, so callers can test isEmpty() to
        // mean that no slip was saved.
        return db::rows("select * from payroll2 where empid = ? and periode = ?", {emp, periode}).value(0);
    }
};

TEST_F(PayrollTest, MasterInsertsThenUpdatesTheOneSalaryRow)
{
    // The inactive employee appears in neither grid. DataGrid1 also shows the logged-in
    // ADMINISTRATOR. DataGrid2 holds the employees still without a salary, so once Ani is saved
    // only Budi is left.
    const qint64 ani = addEmp("Ani"), budi = addEmp("Budi");
    addEmp("Lama", QString(), false);
    auto *w = open<masterpayroll>("masterpayroll");
    EXPECT_EQ(column(w->DataGrid1, "empname"), (QStringList{"ADMINISTRATOR", "Ani", "Budi"}));
    EXPECT_EQ(column(w->DataGrid2, "empname"), (QStringList{"Ani", "Budi"}));
    EXPECT_TRUE(w->nama->isReadOnly());

    messages->clear();
    // Saving before any employee is current is refused first.
    w->add->click();
    EXPECT_EQ(messages->texts(), QStringList{"Pilih Karyawan"});

    messages->clear();
    pick(w->DataGrid1, rowOf(w->DataGrid1, "id", ani));
    // Moving to an employee who has no payroll row warns and puts 0 in the basic salary.
    EXPECT_EQ(messages->texts(), QStringList{"Gaji Ani Belum Diset\nSilahkan Isi Gaji Ani"});
    EXPECT_EQ(w->gajipokok->text(), "0");
    // infogaji writes the amount as rupiah the Indonesian way: dots group thousands and a comma
    // starts the cents.
    EXPECT_EQ(w->infogaji->text(), "Rp.0,00");
    w->gajipokok->clear();
    messages->clear();
    w->add->click();
    EXPECT_EQ(messages->texts(), QStringList{"Gaji Pokok Tidak Boleh Kosong"});
    // "5.000.000,56" is read as 5000000.56, as the stored value checked below shows.
    w->gajipokok->setText("5.000.000,56");
    EXPECT_EQ(w->infogaji->text().left(12), "Rp.5.000.000");
    w->notes->setPlainText("awal");
    messages->clear();
    w->add->click();
    // No answers are queued, so the question counts as a yes and the save goes ahead with its
    // confirmation.
    EXPECT_EQ(messages->texts(), (QStringList{"Yakin Simpan?", "Gaji Karyawan Telah Ditambah"}));
    EXPECT_EQ(db::scalar("select gajipokok from payroll where empid = ?", {ani}).toDouble(), 5000000.56);
    EXPECT_EQ(logLines("Input Set Payroll, Nama = Ani"), 1);

    // Reopened: Ani is no longer missing a salary; saving again updates her row.
    w = ui::loadedForm<masterpayroll>("masterpayroll");
    // Pending events run before the form is fetched again, so its grids show the state after the
    // save.
    testsupport::processEvents();
    w = ui::loadedForm<masterpayroll>("masterpayroll");
    EXPECT_EQ(column(w->DataGrid2, "empname"), QStringList{"Budi"});
    // Budi is picked first so the current row really changes when Ani is picked; only then are her
    // stored salary and notes loaded again.
    pick(w->DataGrid1, rowOf(w->DataGrid1, "id", budi));
    pick(w->DataGrid1, rowOf(w->DataGrid1, "id", ani));
    EXPECT_EQ(w->gajipokok->text(), "5.000.000,56");
    EXPECT_EQ(w->notes->toPlainText(), "awal");
    // Zero is an allowed salary. Because a row already exists, the save updates it, and the
    // employee keeps exactly one payroll row.
    w->gajipokok->setText("0");
    messages->clear();
    w->add->click();
    EXPECT_EQ(messages->texts(), (QStringList{"Yakin Rubah?", "Gaji Karyawan Telah Dirubah"}));
    EXPECT_EQ(db::scalar("select count(*) from payroll where empid = ?", {ani}).toInt(), 1);
    EXPECT_EQ(db::scalar("select gajipokok from payroll where empid = ?", {ani}).toDouble(), 0);
    EXPECT_EQ(logLines("Rubah Set Payroll, Nama = Ani"), 1);
}

// The text is the capitalised Indonesian month name and the year. The date is the last day of that
// month, so February follows the leap-year rule: 2016 and 2000 give the 29th, 2015 the 28th.
TEST_F(PayrollTest, PeriodTextsAndDates)
{
    struct Case {
        int month, year;
        QString text;
        QDate date;
    } cases[] = {
        {2, 2016, "FEBRUARI 2016", {2016, 2, 29}}, {2, 2015, "FEBRUARI 2015", {2015, 2, 28}},
        {2, 2000, "FEBRUARI 2000", {2000, 2, 29}}, {4, 2024, "APRIL 2024", {2024, 4, 30}},
        {12, 2024, "DESEMBER 2024", {2024, 12, 31}}, {3, 2015, "MARET 2015", {2015, 3, 31}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(hr::periodText(c.month, c.year), c.text);
        EXPECT_EQ(hr::periodDate(c.month, c.year), c.date) << c.text.toStdString();
    }
}

TEST_F(PayrollTest, SlipRefusesInOrderSavesOncePerPeriodAndWordsTheTotal)
{
    const qint64 ani = addEmp("Ani"), tanpa = addEmp("Tanpa Gaji");
    db::insert("insert into payroll (empid, gajipokok) values (?, 1500)", {ani});
    auto *w = open<payroll>("payroll");
    // The year list starts at the DBStart year (2022) and selects today's year (2024).
    EXPECT_EQ(w->comboyear->itemText(0), "2022");
    EXPECT_EQ(w->comboyear->currentText(), "2024");
    // dibuatoleh shows the logged-in user.
    EXPECT_EQ(w->dibuatoleh->text(), "ADMINISTRATOR");

    messages->clear();
    w->savebtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Pilih Karyawan"});

    // An employee without a salary is not taken.
    messages->clear();
    pick(w->DataGrid1, rowOf(w->DataGrid1, "id", tanpa));
    EXPECT_EQ(messages->texts(), QStringList{"Nama : Tanpa Gaji\nKaryawan ini belum di set master gaji\nTidak bisa dilanjutkan"});
    // The refused pick leaves empid at "0", so no slip can be saved for this employee.
    EXPECT_EQ(w->empid->text(), "0");

    pick(w->DataGrid1, rowOf(w->DataGrid1, "id", ani));
    // diterimaoleh takes the picked employee's name.
    EXPECT_EQ(w->diterimaoleh->text(), "Ani");
    messages->clear();
    // The first save has no month yet and gives "Pilih Bulan". The second save, after the period
    // is set, has no bonus and gives "Masukan Bonus".
    w->savebtn->click();
    chooseYear(w, "2023");
    // Choosing only a year leaves the period empty. Once a month is chosen, each later change of
    // year rewrites the period.
    EXPECT_TRUE(w->periode->text().isEmpty());
    chooseMonth(w, 2);
    EXPECT_EQ(w->periode->text(), "FEBRUARI 2023");
    chooseYear(w, "2024");
    EXPECT_EQ(w->periode->text(), "FEBRUARI 2024");
    w->savebtn->click();
    EXPECT_EQ(messages->texts(), (QStringList{"Pilih Bulan", "Masukan Bonus"}));

    // The words follow the total rounded to whole rupiah, ties to even.
    struct Words {
        // The total is 1500 plus the bonus. A bonus of 0,5 gives 1500.5, whose words are those of
        // 1500. A bonus of 1,5 gives 1501.5, whose words are those of 1502.
        QString bonus, words;
    } words[] = {{"0,5", "seribu lima ratus Rupiah"}, {"1,5", "seribu lima ratus dua Rupiah"},
                 {"999998500", " Rupiah"}, {"0", "seribu lima ratus Rupiah"}};
    for (const Words &c : words) {
        w->bonus->setText(c.bonus);
        // Case and spacing are ignored, so only the words themselves are compared.
        EXPECT_EQ(w->terbilang->toPlainText().toLower().simplified(), c.words.toLower().simplified()) << c.bonus.toStdString();
    }
    w->bonus->setText("250,26");
    // The total is shown as plain 1750.26 with a decimal point, unlike the comma typed into the
    // bonus.
    EXPECT_EQ(w->totalgaji->text(), "1750.26");
    w->notes->setPlainText("catatan");
    messages->clear();
    w->savebtn->click();
    EXPECT_EQ(messages->texts(), (QStringList{"Yakin Simpan?", "Gaji Karyawan telah disimpan"}));
    QSqlRecord s = slip(ani, "FEBRUARI 2024");
    // periodedate is the last day of February 2024, the 29th. transdate is the fixed today.
    EXPECT_EQ(db::toDate(s.value("periodedate")), QDate(2024, 2, 29));
    EXPECT_EQ(db::toDate(s.value("transdate")), QDate(2024, 3, 15));
    EXPECT_EQ(s.value("gajipokok").toDouble(), 1500);
    EXPECT_EQ(s.value("bonus").toDouble(), 250.26);
    EXPECT_EQ(s.value("totalgaji").toDouble(), 1750.26);
    EXPECT_EQ(s.value("notes").toString(), "catatan");
    EXPECT_EQ(s.value("diterimaoleh").toString(), "Ani");
    EXPECT_EQ(logLines("Input Payroll, Nama = Ani, Periode : FEBRUARI 2024"), 1);

    // The same period again is refused and writes nothing; another month is saved.
    testsupport::processEvents();
    w = ui::loadedForm<payroll>("payroll");
    pick(w->DataGrid1, rowOf(w->DataGrid1, "id", ani));
    chooseMonth(w, 2);
    w->bonus->setText("0");
    messages->clear();
    w->savebtn->click();
    // A second slip for the same employee and period is refused, and saveSlip called directly
    // returns false. The table keeps its one slip, and a different month (March) is saved.
    EXPECT_EQ(messages->texts(), QStringList{"Nama :Ani\nGaji Periode : FEBRUARI 2024 sudah disimpan sebelumnya\n"
                                             "Silahkan lihat di Rekap Payroll"});
    EXPECT_FALSE(hr::saveSlip({ani, QDate(2024, 3, 15), QDate(2024, 2, 29), "FEBRUARI 2024"}, "Ani"));
    EXPECT_EQ(db::scalar("select count(*) from payroll2").toInt(), 1);
    chooseMonth(w, 3);
    w->savebtn->click();
    EXPECT_EQ(db::scalar("select count(*) from payroll2").toInt(), 2);
}

// Each amount must lie from 0 to 1e12 inclusive, and NaN is refused. The slip's sum is bounded
// too, so 1e12 + 1 is refused as the total while (1e12 - 1) + 1 is saved. A refusal comes back as
// a db::Error and writes neither a row nor a Log line.
TEST_F(PayrollTest, SalaryAndSlipAmountsLieFromZeroWithinTheBound)
{
    const qint64 ani = addEmp("Ani");
    const QString basic = "Gaji Pokok harus diisi angka 0 sampai 1.000.000.000.000";
    const QString bonus = "Bonus harus diisi angka 0 sampai 1.000.000.000.000";
    const QString total = "Total Gaji harus diisi angka 0 sampai 1.000.000.000.000";
    const struct {
        bool slip;  // false: the basic salary of the payroll master
        double basic, bonus;
        QString message;  // empty: saved
    } cases[] = {
        {false, -1000, 0, basic},
        {false, 1e15, 0, basic},
        {false, 1e12 + 0.01, 0, basic},
        {false, std::nan(""), 0, basic},
        {false, 0, 0, ""},
        {false, 1e12, 0, ""},
        {true, 1500, -1e15, bonus},
        {true, 1500, -0.01, bonus},
        {true, 1500, 1e15, bonus},
        {true, -1, 0, basic},
        {true, 1e13, 0, basic},
        {true, 1e12, 1, total},
        {true, 0, 0, ""},
        {true, 1e12 - 1, 1, ""},
    };
    // The month only advances for slip cases, and each one uses the next 2024 period, so none is
    // refused as a period already saved.
    int month = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.basic) + " + " + std::to_string(c.bonus));
        const QString periode = c.slip ? hr::periodText(++month, 2024) : QString();
        // The salary is read before the call, so a refused master save can be shown to leave the
        // stored value unchanged.
        const QString salaryBefore = db::scalar("select gajipokok from payroll where empid = ?", {ani}).toString();
        const int logs = db::scalar("select count(*) from Log").toInt();
        QString refusal;
        try {
            if (c.slip)
                hr::saveSlip({ani, QDate(2024, 3, 15), hr::periodDate(month, 2024), periode, c.basic, c.bonus}, "Ani");
            else
                hr::saveSalary(ani, c.basic, QString(), "Ani");
        } catch (const db::Error &e) {
            // An empty refusal means the call returned without throwing.
            refusal = e.text();
        }
        EXPECT_EQ(refusal, c.message);
        const bool saved = c.message.isEmpty();
        // Each accepted save adds exactly one Log line; a refused save adds none.
        EXPECT_EQ(db::scalar("select count(*) from Log").toInt(), logs + (saved ? 1 : 0));
        if (c.slip) {
            EXPECT_EQ(slip(ani, periode).isEmpty(), !saved);
            // The stored total is the sum of the basic salary and the bonus.
            if (saved) EXPECT_EQ(slip(ani, periode).value("totalgaji").toDouble(), c.basic + c.bonus);
        } else {
            const QString after = db::scalar("select gajipokok from payroll where empid = ?", {ani}).toString();
            if (saved) EXPECT_EQ(after.toDouble(), c.basic);
            else EXPECT_EQ(after, salaryBefore);
        }
    }
}

TEST_F(PayrollTest, StartInTheFutureStillOffersThisYear)
{
    // A DBStart after today, or one that is not a date at all, still leaves a one-entry year list
    // holding 2024.
    for (const char *start : {"1/1/2030", "rusak"}) {
        core::setDBProperty("DBStart", start);
        auto *w = open<payroll>("payroll");
        EXPECT_EQ(w->comboyear->count(), 1);
        EXPECT_EQ(w->comboyear->currentText(), "2024");
    }
}

// Seeds slips of 100 plus 10 in 2015: Ani for January to March, Budi for February, and one
// February slip whose employee is then deleted. It also gives the outlet whose defaultaktif is
// nonzero the header texts used by the printed reports.
class RecapPayrollTest : public PayrollTest {
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        ani = addEmp("Ani");
        budi = addEmp("Budi");
        const qint64 gone = addEmp("Pergi");
        for (int m : {1, 2, 3}) add(ani, m);
        add(budi, 2);
        add(gone, 2);
        // The deleted employee's slip stays in payroll2, yet the recap shows 4 rows, not 5.
        db::execute("delete from employee where id = ?", {gone});
        db::execute("update masteroutlet set mastername = 'TOKO MAJU', companyslogan = 'Murah', companyaddress = 'Jl. A', "
                    "companyphone = '021', companyfax = '022' where defaultaktif <> 0");
    }
    void add(qint64 emp, int month)
    {
        // A fatal assertion in a helper returns only from the helper, not from the test, so later
        // steps still run.
        ASSERT_TRUE(hr::saveSlip({emp, QDate(2024, 3, 15), hr::periodDate(month, 2015), hr::periodText(month, 2015), 100, 10},
                                 "x"));
    }
    qint64 ani = 0, budi = 0;
};

TEST_F(RecapPayrollTest, ListsFiltersByPeriodDateAndPrintsSlips)
{
    auto *w = open<historypayroll>("historypayroll");
    // The 4 rows are Ani's three slips and Budi's one, with the latest period, MARET 2015, in the
    // first row. Combo1 holds the three distinct periods and starts with none selected.
    EXPECT_EQ(w->DataGrid1->model()->rowCount(), 4);
    EXPECT_EQ(ui::rowValue(w->DataGrid1, 0, "periode").toString(), "MARET 2015");
    EXPECT_EQ(w->DataGrid1->model()->headerData(4, Qt::Horizontal).toString(), "empid");
    EXPECT_EQ(w->Combo1->count(), 3);
    EXPECT_EQ(w->Combo1->itemText(0), "MARET 2015");
    EXPECT_EQ(w->Combo1->currentIndex(), -1);

    messages->clear();
    // Printing the combined slip with no period chosen is refused, and so is filtering with empty
    // dates.
    w->printpayrollallbtn->click();
    w->filterbtn->click();
    EXPECT_EQ(messages->texts(),
              (QStringList{"Jika Slip Gabungan maka Pilih Periode", "Tanggal awal dan akhir tidak boleh kosong"}));
    struct Range {
        QString from, to;
        int rows;
    } ranges[] = {{"2/1/2015", "2/27/2015", 0}, {"2/28/2015", "2/28/2015", 2}, {"1/1/2015", "12/31/2015", 4}};
    for (const Range &r : ranges) {
        w->startdate->setText(r.from);
        w->enddate->setText(r.to);
        w->filterbtn->click();
        EXPECT_EQ(w->DataGrid1->model()->rowCount(), r.rows) << r.from.toStdString();
    }
    // Clearing empties the dates and shows all four rows again.
    w->clearbtn->click();
    EXPECT_TRUE(w->enddate->text().isEmpty());
    EXPECT_EQ(w->DataGrid1->model()->rowCount(), 4);

    // One employee's slips, every period, with the outlet's header on each.
    pick(w->DataGrid1, rowOf(w->DataGrid1, "empname", "Ani"));
    // reportKey gives a factory. The report it builds covers the current row's employee: Ani's
    // three slips, each with its own Text1 and the outlet fax "022" in every Text5.
    report::Report &one = printing::reportKey("crpayrollslip")();
    EXPECT_EQ(one.data().count(), 3);
    const report::Document doc = one.format();
    EXPECT_EQ(doc.find("Text1").size(), 3);
    for (const report::Placed *p : doc.find("Text5")) EXPECT_EQ(p->text, "022");
    EXPECT_TRUE(doc.texts().contains("TOKO MAJU"));
    EXPECT_TRUE(doc.texts().contains("021"));

    w->Combo1->setCurrentIndex(w->Combo1->findText("FEBRUARI 2015"));
    // The combined report lists every employee with a slip in the chosen period, and its Text2
    // carries the outlet's slogan.
    report::Report &all = printing::reportKey("crpayrollslipall")();
    QStringList names;
    for (int r = 0; r < all.data().count(); ++r) names << all.data().value(r, "empname").toString();
    EXPECT_EQ(names, (QStringList{"Ani", "Budi"}));
    EXPECT_EQ(all.format().find("Text2").first()->text, "Murah");
}

}  // namespace
