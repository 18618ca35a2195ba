/*
 * Builds one item with two vendor receipts, a correction, a history range, two month balance rows
 * a year apart, a per-item history record and two groups (one holding the item, one empty). It
 * then opens the print window of each report key in turn. For every key it checks that no message
 * was raised, the viewer has a page, and the document shows the title, the default outlet's master
 * name and one expected text. It also checks that the key's data source gives the listed row count
 * and that the exported PDF starts with the PDF signature.
 */
#include "historytest.h"
#include "items/groupstore.h"
#include "platform/report/viewer.h"
#include "printing/CRGENERALFORM.h"
#include "printing/reportkeys.h"
#include "stock/history.h"
#include "stock/historysaldoitem.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

class StockReportTest : public StockViewTest {};

// Each key prints its rows under the business name and its title, and the
// document exports to a PDF.
TEST_F(StockReportTest, EveryKeyPrintsItsRowsAndExportsToPdf)
{
    const qint64 item = addItem("A1");
    const qint64 vendor = db::insert("insert into vendor (vendorcode) values ('SUP1')");
    goodsIn(item, QDate(2024, 3, 1), 2, "PCS", vendor, "IN-1");
    goodsIn(item, QDate(2024, 3, 2), 3, "PCS", vendor, "IN-2");
    correction(item, QDate(2024, 3, 2), 1, "KOREKSI (+)");
    // The history range covers March 1 to 15, so both receipts and the correction fall inside it.
    stock::createHistoryItem(item, QDate(2024, 3, 1), QDate(2024, 3, 15));
    db::execute("insert into saldoitem (itemid, transdate, saldoawal, mutasidebit, mutasicredit, saldoakhir) "
                "values (?, ?, 0, 5, 0, 5)", {item, db::date(QDate(2024, 3, 31))});
    // This row lies a year before the March 2024 row, and crsaldoitem still expects one row
    // showing Mar 2024, so the report must leave it out.
    db::execute("insert into saldoitem (itemid, transdate, saldoawal, mutasidebit, mutasicredit, saldoakhir) "
                "values (?, ?, 0, 9, 0, 9)", {item, db::date(QDate(2023, 3, 31))});
    historysaldoitem::openForItem(item, {"A1", "Nama A1", "GRUP A", "T1", "3", "PCS", 4500});
    const qint64 g = items::addGroup("GABUNG 1");
    // The empty group must still print: crinventorygroup expects 2 rows showing KOSONG, while
    // crinventorygroupdetail expects 1 row, the group with a member.
    items::addGroup("KOSONG");
    items::addGroupMember(g, item);
    items::setGroupQty(g, 7);
    const QString business = db::scalar("select mastername from masteroutlet where defaultaktif = -1").toString();

    // Per key: the report key, its printed title, the row count its data source must give, and one
    // text that must appear in the document.
    const struct { const char *key, *title; int rows; const char *shown; } keys[] = {
        {"crsaldoitem", "Rekap Saldo Inventory", 1, "Mar 2024"},
        {"crinventorymutasi", "Rekap Mutasi Inventory", 3, "IN-2"},
        {"crinventorymutasitanggal", "Rekap Mutasi Inventory Group Tanggal", 3, "Korektor: Budi"},
        {"crinventorymutasijenis", "Rekap Mutasi Inventory Group Jenis", 3, "KOREKSI (+)"},
        {"crinventorygroup", "Tabel Inventory Gabungan", 2, "KOSONG"},
        {"crinventorygroupdetail", "Tabel Inventory Gabungan Detail", 1, "GABUNG 1"},
    };
    // The exported PDFs land here and are removed with the directory when the test ends.
    QTemporaryDir dir;
    for (const auto &k : keys) {
        printing::showPrintWindow(k.key);
        // An ASSERT inside the loop ends the whole test, so a missing form stops the remaining
        // keys from being checked.
        auto *w = ui::loadedForm<CRGENERALFORM>("CRGENERALFORM");
        ASSERT_NE(w, nullptr);
        report::Viewer *viewer = w->CRViewer91;
        // The key name is streamed into each failure so the report at fault shows in the output.
        EXPECT_EQ(messages->texts(), QStringList{}) << k.key;
        ASSERT_GE(viewer->pageCount(), 1) << k.key;
        const QStringList texts = viewer->document().texts();
        EXPECT_TRUE(texts.contains(k.title)) << k.key;
        EXPECT_TRUE(texts.contains(business)) << k.key;
        EXPECT_TRUE(texts.contains(k.shown)) << k.key;
        // reportKey returns a callable; calling it gives the report's data, whose row count is
        // compared rather than anything read from the rendered pages.
        EXPECT_EQ(printing::reportKey(k.key)().data().count(), k.rows) << k.key;
        const QString path = dir.filePath(QLatin1String(k.key) + ".pdf");
        viewer->exportPdf(path);
        QFile pdf(path);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << k.key;
        // Every PDF file begins with the bytes "%PDF", so this confirms a real PDF was written and
        // not an empty or text file.
        EXPECT_TRUE(pdf.readAll().startsWith("%PDF")) << k.key;
    }
}

}  // namespace
