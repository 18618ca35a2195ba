// Formats a 2,000-row list grouped on two levels (a busy month of invoice
// lines) and exports it to PDF; then a report of at least 100 pages; then a
// busy month, as the viewer shows it; then the largest year report, a year of
// monthly stock balances of 90,000 goods (1,080,000 rows) read from the
// database and shown in the viewer, with the process's peak memory.
#include "../benchsupport.h"
#include "fixture.h"
#include "platform/report/report.h"
#include "platform/report/viewer.h"
#include "reports/salesreports.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Layout registered as "BenchReport" in main: two group levels (outlet, then tanggal), each with a
// header and a footer whose sum of amount covers its own scope, a report footer with the grand
// sum, and a page footer with the page number of the total; left, width and height are in the
// layout's own units.
const QByteArray kLayout = R"({
  "page": "A4",
  "groups": [{"column": "outlet"}, {"column": "tanggal"}],
  "sections": [
    {"name": "PageHeaderSection1", "kind": "pageHeader", "height": 400, "objects": [
      {"name": "H1", "type": "text", "text": "Faktur", "width": 2000, "height": 300, "font": {"bold": true}},
      {"name": "H2", "type": "text", "text": "Barang", "left": 2000, "width": 4000, "height": 300, "font": {"bold": true}},
      {"name": "H3", "type": "text", "text": "Qty", "left": 6000, "width": 1000, "height": 300, "align": "right"},
      {"name": "H4", "type": "text", "text": "Jumlah", "left": 7000, "width": 2500, "height": 300, "align": "right"},
      {"name": "L1", "type": "line", "top": 380, "width": 10000, "height": 0}]},
    {"name": "GroupHeaderSection1", "kind": "groupHeader", "group": 1, "height": 320, "objects": [
      {"name": "Outlet", "type": "field", "column": "outlet", "width": 5000, "height": 300, "font": {"bold": true}}]},
    {"name": "GroupHeaderSection2", "kind": "groupHeader", "group": 2, "height": 300, "objects": [
      {"name": "Tanggal", "type": "field", "column": "tanggal", "format": "date", "pattern": "dd mmm yyyy", "width": 3000, "height": 280}]},
    {"name": "DetailSection1", "kind": "detail", "height": 260, "objects": [
      {"name": "Faktur", "type": "field", "column": "nofaktur", "width": 2000, "height": 260},
      {"name": "Barang", "type": "field", "column": "item", "left": 2000, "width": 4000, "height": 260},
      {"name": "Qty", "type": "field", "column": "qty", "format": "number", "decimals": 0, "left": 6000, "width": 1000, "height": 260, "align": "right"},
      {"name": "Jumlah", "type": "field", "column": "amount", "format": "rupiah", "left": 7000, "width": 2500, "height": 260, "align": "right"}]},
    {"name": "GroupFooterSection2", "kind": "groupFooter", "group": 2, "height": 300, "objects": [
      {"name": "SumDay", "type": "field", "summary": "sum", "column": "amount", "scope": 2, "format": "rupiah", "left": 7000, "width": 2500, "height": 280, "align": "right"}]},
    {"name": "GroupFooterSection1", "kind": "groupFooter", "group": 1, "height": 320, "objects": [
      {"name": "SumOutlet", "type": "field", "summary": "sum", "column": "amount", "scope": 1, "format": "rupiah", "left": 7000, "width": 2500, "height": 300, "align": "right"}]},
    {"name": "ReportFooterSection1", "kind": "reportFooter", "height": 400, "objects": [
      {"name": "Total", "type": "field", "summary": "sum", "column": "amount", "format": "rupiah", "left": 7000, "width": 2500, "height": 300, "align": "right"}]},
    {"name": "PageFooterSection1", "kind": "pageFooter", "height": 300, "objects": [
      {"name": "Page", "type": "field", "special": "pageNofM", "width": 4000, "height": 280}]}
  ]})";

// Builds count rows whose six values follow the order of the column names given to report::Rows.
// Example i = 10: "OUTLET 2" (10 % 3 + 1), the start day plus 10 days, "INV/00010", "Barang nomor
// 10", qty 4 (10 % 7 + 1) and amount 50000 (12500 × 4).
report::Rows invoiceLines(int count)
{
    QList<QVariantList> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Days cycle over 31 offsets and outlets over 3, so consecutive rows change both group
        // columns; the date is stored as ISO text and the layout's date pattern formats it.
        const QDate day = QDate(2015, 3, 1).addDays(i % 31);
        rows << QVariantList{QStringLiteral("OUTLET %1").arg(i % 3 + 1), day.toString("yyyy-MM-dd"),
                             QStringLiteral("INV/%1").arg(i, 5, 10, QChar('0')),
                             QStringLiteral("Barang nomor %1").arg(i % 97), i % 7 + 1, 12500.0 * (i % 7 + 1)};
    }
    // These names are the columns the layout's field objects refer to, so renaming one here needs
    // the same change in kLayout.
    return report::Rows({"outlet", "tanggal", "nofaktur", "item", "qty", "amount"}, rows);
}

// The whole document (printing, export), then what the viewer does: the page
// breaks, the first page and the last page.
void run(int rows, const QString &pdfPath)
{
    // The same named report is used by every call of run, so data saved by an earlier call is
    // dropped before the new rows are set.
    report::Report &r = report::layout("BenchReport");
    r.discardSavedData();
    r.setDataSource(invoiceLines(rows));
    QElapsedTimer t;
    t.start();
    const report::Document doc = r.format();
    // Seconds here (1e9 ns); the viewer figures below are in milliseconds (1e6 ns).
    const double formatSeconds = t.nsecsElapsed() / 1e9;
    std::printf("%d rows, %d pages: format %.3f s (%.0f rows/s, %.4f s/page)", rows, doc.pageCount(), formatSeconds,
                rows / formatSeconds, formatSeconds / doc.pageCount());
    // An empty path skips the export, as the third call of run passes.
    if (!pdfPath.isEmpty()) {
        t.restart();
        report::exportPdf(doc, pdfPath);
        const double pdfSeconds = t.nsecsElapsed() / 1e9;
        std::printf("; PDF export %.3f s (%.4f s/page, %lld bytes)", pdfSeconds, pdfSeconds / doc.pageCount(),
                    static_cast<long long>(QFileInfo(pdfPath).size()));
    }
    t.restart();
    // The viewer's path is timed apart from format(): page breaks first, then single pages
    // formatted by index against the page count, the last being pageCount() - 1.
    const report::Document breaks = r.paginate();
    const double paginate = t.nsecsElapsed() / 1e6;
    t.restart();
    r.formatPage(0, breaks.pageCount());
    const double first = t.nsecsElapsed() / 1e6;
    t.restart();
    r.formatPage(breaks.pageCount() - 1, breaks.pageCount());
    const double last = t.nsecsElapsed() / 1e6;
    std::printf("\n  viewer: page breaks %.1f ms, first page %.1f ms, last page %.1f ms\n", paginate, first, last);
}

void stockYear()
{
    // Each item gets 12 monthly rows, so 90,000 items make 1,080,000 balance rows.
    const int items = bench::sized(90000, 300);
    // All inserts run in one transaction, closed by the COMMIT below.
    QSqlQuery(db::connection()).exec("BEGIN");
    {
        bench::Raw item("insert into inventory (itemname, itemdesc, category) values (?, ?, 'BARANG')");
        bench::Raw month("insert into saldoitem (itemid, transdate, saldoakhir) values (?, ?, ?)");
        for (int i = 0; i < items; ++i) {
            // The new inventory id becomes the itemid of the item's twelve balance rows.
            const qint64 id = item.run({QStringLiteral("B%1").arg(i, 6, 10, QChar('0')),
                                        QStringLiteral("Barang %1").arg(i)})
                                  .lastInsertId();
            // The row date is the last day of month m: the first of the month plus one month minus
            // one day. The balance is 50 + i % 90 + m, e.g. i = 95, m = 3 gives 58.
            for (int m = 1; m <= 12; ++m)
                month.run({id, bench::dateText(QDate(bench::kYear, m, 1).addMonths(1).addDays(-1)), 50 + i % 90 + m});
        }
    }
    QSqlQuery(db::connection()).exec("COMMIT");
    bench::reopen();
    // first is the resident size and second the peak, as the lines printed below label them.
    const auto before = bench::memoryMegabytes();
    report::Viewer viewer;
    viewer.resize(900, 700);
    // Each run overwrites these, so only the second run's figures are printed.
    double read = 0, shown = 0, last = 0;
    int rows = 0;
    QElapsedTimer t;
    // Twice, as a person asks for it again: the second run replaces the first.
    for (int run = 0; run < 2; ++run) {
        t.restart();
        // As a report window does: the rows shown go before the new ones are read.
        viewer.closeReport();
        report::Report &r = report::layout("CRRekapSaldoReport");
        r.discardSavedData();
        r.setDataSource(reports::stockRecap(bench::kYear));
        read = t.nsecsElapsed() / 1e6;
        rows = r.data().count();
        t.restart();
        viewer.setReportSource(&r);
        viewer.viewReport();
        shown = t.nsecsElapsed() / 1e6;
        t.restart();
        viewer.showLastPage();
        last = t.nsecsElapsed() / 1e6;
    }
    // Taken with the second report still open in the viewer.
    const auto after = bench::memoryMegabytes();
    std::printf("%d rows, %d pages: rows read %.0f ms, first page shown %.0f ms, last page %.0f ms\n", rows,
                viewer.pageCount(), read, shown, last);
    std::printf("  memory: %.0f MB resident before, %.0f MB with the report open, peak (VmHWM) %.0f MB\n",
                before.first, after.first, after.second);
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A QApplication is needed for the viewer widget; the offscreen platform set just above lets
    // it run without a display.
    QApplication app(argc, argv);
    testsupport::TempProgram program;
    report::defineLayout("BenchReport", kLayout);
    QTemporaryDir dir;
    return bench::guarded([&] {
        run(bench::sized(2000, 200), dir.filePath("month.pdf"));
        run(bench::sized(6000, 400), dir.filePath("hundred.pdf"));  // well over 100 pages
        run(bench::sized(74400, 800), QString());  // a busy month of all outlets: 300 invoices a day, 8 lines each
        stockYear();
    });
}
