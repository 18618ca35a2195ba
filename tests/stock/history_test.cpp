/*
 * Tests that stock::createHistoryItem fills dummyhistoryitem2 with one row per movement of an item
 * inside a date range and dummyhistoryitemakumulasi2 with a single totals row. It also tests that
 * the historyitem window loads an item from saveid, switches between period presets, filters by
 * typed dates, and takes answers from the goods finder and the date picker. HistoryTest adds two
 * readers over the built tables. The first test builds several times in a row, so each build is
 * expected to replace what the previous one wrote.
 */
#include "historytest.h"

#include "core/moneytext.h"
#include "pickers/DatePicker.h"
#include "pickers/FindInOutForm.h"
#include "items/finditems.h"
#include "platform/ui/grid.h"
#include "stock/history.h"
#include "stock/historyitem.h"

namespace {

class HistoryTest : public StockViewTest {
protected:
    // Reads the built rows in id order, so the expected list follows the order the build wrote
    // them. Each row becomes "date|number|type|qty|unit|party", and QString::number prints a qty
    // of 2.0 as "2".
    QStringList listed()
    {
        QStringList out;
        for (const QSqlRecord &r : db::rows("select transdate, nobukti, type, qty, unit, customersupplier from "
                                            "dummyhistoryitem2 order by id"))
            out << QStringList{db::toDate(r.value(0)).toString("yyyy-MM-dd"), r.value(1).toString(),
                               r.value(2).toString(), QString::number(r.value(3).toDouble()), r.value(4).toString(),
                               r.value(5).toString()}
                       .join('|');
        return out;
    }
    // The totals table must hold exactly one row. An empty result returns an empty list, so the
    // comparison fails cleanly instead of reading a missing record.
    QList<double> totals()
    {
        const auto rs = db::rows("select itemid, beli, jual, masuk, keluar, koreksiplus, koreksiminus, returbeli, "
                                 "returjual from dummyhistoryitemakumulasi2");
        EXPECT_EQ(rs.size(), 1);
        QList<double> out;
        if (rs.isEmpty()) return out;
        // The nine values match the nine selected columns, starting with itemid.
        for (int i = 0; i < 9; ++i) out << rs.first().value(i).toDouble();
        return out;
    }
};

TEST_F(HistoryTest, BuildsEveryKindOfThePeriodWithItsTotals)
{
    const qint64 item = addItem("A1"), other = addItem("B1");
    const qint64 vendor = db::insert("insert into vendor (vendorcode) values ('SUP1')");
    const qint64 customer = db::insert("insert into customers (custcode) values ('CUS1')");
    const QDate first(2024, 3, 1), last(2024, 3, 15);
    goodsIn(item, first, 2, "BOX", vendor, "IN-1");           // first day, carton unit
    goodsIn(item, last, 5, "PCS", vendor + 99, "IN-2");       // last day, supplier gone
    goodsIn(item, first.addDays(-1), 7, "PCS", vendor, "IN-0");  // before the period
    goodsIn(other, first, 9, "PCS", vendor, "IN-X");          // another item
    goodsOut(item, QDate(2024, 3, 5), 4, customer, "OUT-1");
    goodsOut(item, QDate(2024, 3, 6), 1, customer + 99, "OUT-2");  // customer gone
    correction(item, QDate(2024, 3, 7), 3, "KOREKSI (+)");
    correction(item, QDate(2024, 3, 8), 2, "KOREKSI (-)");
    correction(item, QDate(2024, 3, 9), 6, QVariant());         // kind missing

    // Receipts come first, then issues, then corrections, each in insertion order. IN-0 is before
    // the period and IN-X belongs to another item, so neither appears. Corrections have no
    // document number, and their party is "Korektor: " followed by the employee. A missing vendor
    // or customer leaves the party empty.
    stock::createHistoryItem(item, first, last);
    EXPECT_EQ(listed(), (QStringList{"2024-03-01|IN-1|MASUK|2|BOX|SUP1", "2024-03-15|IN-2|MASUK|5|PCS|",
                                     "2024-03-05|OUT-1|KELUAR|4|PCS|CUS1", "2024-03-06|OUT-2|KELUAR|1|PCS|",
                                     "2024-03-07||KOREKSI (+)|3|PCS|Korektor: Budi",
                                     "2024-03-08||KOREKSI (-)|2|PCS|Korektor: Budi",
                                     "2024-03-09|||6|PCS|Korektor: Budi"}));
    // masuk is 2+5=7 even though one receipt is in BOX, and keluar is 4+1=5. The correction with
    // no kind counts in neither korektion column, and beli, jual and the returns stay 0 because no
    // such rows exist.
    EXPECT_EQ(totals(), (QList<double>{double(item), 0, 0, 7, 5, 3, 2, 0, 0}));

    // A second build replaces both tables, here for another item and one day.
    stock::createHistoryItem(other, first, first);
    EXPECT_EQ(listed(), QStringList{"2024-03-01|IN-X|MASUK|9|PCS|SUP1"});
    EXPECT_EQ(totals(), (QList<double>{double(other), 0, 0, 9, 0, 0, 0, 0, 0}));

    // No item, or a first day after the last: an empty list and zero totals.
    for (auto [id, from, to] : {std::tuple{qint64(0), first, last}, std::tuple{item, last, first}}) {
        stock::createHistoryItem(id, from, to);
        EXPECT_TRUE(listed().isEmpty());
        EXPECT_EQ(totals(), (QList<double>{double(id), 0, 0, 0, 0, 0, 0, 0, 0}));
    }
}

TEST_F(HistoryTest, WindowLoadsItemPresetsAndFilter)
{
    const qint64 item = addItem("A1");
    const qint64 vendor = db::insert("insert into vendor (vendorcode) values ('SUP1')");
    goodsIn(item, QDate(2024, 3, 15), 2, "PCS", vendor, "IN-TODAY");
    goodsIn(item, QDate(2024, 3, 8), 3, "PCS", vendor, "IN-WEEK");    // 7 days back
    goodsIn(item, QDate(2024, 2, 14), 4, "PCS", vendor, "IN-MONTH");  // 30 days back
    goodsIn(item, QDate(2024, 1, 1), 5, "PCS", vendor, "IN-OLD");

    // The fixture fixes today at 2024-03-15, so the presets below count back from that date.
    auto *w = ui::form<historyitem>("historyitem");
    ASSERT_NE(w, nullptr);
    ui::showWindow("historyitem");
    // Setting saveid alone loads the item; no button is pressed.
    w->saveid->setText(QString::number(item));
    EXPECT_EQ(w->windowTitle(), "Rekap Mutasi Persediaan Barang - Kode Barang: A1");
    // 4500 is the addItem defaults of qty 3 times cost 1500.
    EXPECT_EQ(w->valuebarang->text(), core::formatRupiah(4500.0));
    // On failure, the shown messages are printed to explain why the default "1 Bulan" preset did
    // not load.
    EXPECT_EQ(w->DataGrid2Caption->text(), "Periode : 1 Bulan") << messages->texts().join("; ").toStdString();
    EXPECT_FALSE(w->printmutasibtn->isEnabled());
    // Newest first.
    ASSERT_EQ(w->DataGrid1->model()->rowCount(), 3);
    EXPECT_EQ(ui::rowValue(w->DataGrid1, 0, "nobukti").toString(), "IN-TODAY");
    EXPECT_EQ(ui::rowValue(w->DataGrid1, 2, "nobukti").toString(), "IN-MONTH");

    // Today gives 1 row, and both one and two weeks give 2, since nothing lies between 1 and 2
    // March. Three months reaches January 1 and gives all 4.
    const struct { QRadioButton *option; int rows; const char *caption; } presets[] = {
        {w->Option6, 1, "Periode : Hari Ini"}, {w->Option1, 2, "Periode : 1 Minggu"},
        {w->Option2, 2, "Periode : 2 Minggu"}, {w->Option4, 4, "Periode : 3 Bulan"}};
    for (const auto &p : presets) {
        p.option->click();
        EXPECT_EQ(w->DataGrid1->model()->rowCount(), p.rows) << p.caption;
        EXPECT_EQ(w->DataGrid2Caption->text(), p.caption);
    }

    // With both dates empty, the filter only warns and leaves printing disabled.
    w->Filterbtn->click();
    EXPECT_EQ(messages->last(), "Tanggal awal dan akhir tidak boleh kosong");
    EXPECT_FALSE(w->printmutasibtn->isEnabled());
    // startdate holds month/day/year and the mask fields hold day/month/year. The caption is built
    // from the mask text.
    w->startdate->setText("1/1/2024");
    w->startdatemask->setText("1/1/2024");
    w->enddate->setText("1/31/2024");
    w->enddatemask->setText("31/1/2024");
    w->Filterbtn->click();
    // Only IN-OLD falls in January, so the single row and the masuk total of 5 both come from it.
    EXPECT_EQ(w->DataGrid1->model()->rowCount(), 1);
    EXPECT_EQ(w->DataGrid2Caption->text(), "Periode:1/1/2024 sd 31/1/2024");
    EXPECT_EQ(ui::rowValue(w->DataGrid2, 0, "masuk").toDouble(), 5);
    EXPECT_TRUE(w->printmutasijenisbtn->isEnabled());

    // An id that is no item empties the header.
    w->saveid->setText("999");
    EXPECT_EQ(w->saveid->text(), "0");
    EXPECT_EQ(w->itemname->text(), "");
    EXPECT_EQ(w->windowTitle(), "Rekap Mutasi Persediaan Barang - Kode Barang: ERROR");
}

}  // namespace

namespace {

// The history window's buttons reach the real goods finder and date picker.
TEST_F(HistoryTest, FinderAndDatePickerAnswerIntoTheWindow)
{
    const qint64 item = addItem("B7");
    // The item's id is registered for the finder, and choosing in the finder then writes that id
    // back into the window.
    items::insertFindFormItem(QString::number(item));
    auto *w = ui::form<historyitem>("historyitem");
    ui::showWindow("historyitem");
    w->searchbtn->click();
    auto *finder = ui::loadedForm<FindInOutForm>("FindInOutForm");
    ASSERT_NE(finder, nullptr);
    finder->chosebtn->click();
    EXPECT_EQ(w->saveid->text(), QString::number(item));
    EXPECT_EQ(w->itemname->text(), "B7");

    w->sdatebtn->click();
    auto *picker = ui::loadedForm<DatePicker>("DatePicker");
    ASSERT_NE(picker, nullptr);
    // The same picker instance answers both buttons. The last button pressed decides whether the
    // date goes to the start fields or the end fields, each written in both formats.
    picker->Calendar1_Click(QDate(2024, 2, 1));
    w->edatebtn->click();
    picker->Calendar1_Click(QDate(2024, 2, 29));
    EXPECT_EQ(w->startdate->text(), "2/1/2024");
    EXPECT_EQ(w->enddatemask->text(), "29/2/2024");
}

}  // namespace
