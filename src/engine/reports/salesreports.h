#pragma once
// The statements of the sales and ranking reports and the rows they give.
// Every value is bound; dates are half-open ranges made in C++; an
// accumulation stages its rows in this workstation's own work table (base
// name + login slot) inside one transaction and reads them back ordered, so
// two workstations never empty or mix each other's rows. A ranking cuts its
// groups in its one statement.
#include "platform/report/report.h"
#include "reports/reportqueries.h"

#include <QDate>
#include <QString>
#include <QVariantList>

namespace reports {

// The choices of a report window: the days (both included), the outlet and
// the sales type, as the lists hold them.
struct SalesFilter {
    QDate first, last;
    qint64 outletId = 0;        // 0: every outlet
    QString outletText;         // the outlet list's text ("<< SEMUA >>" or a name)
    QString salesType;          // trimmed; empty: every type
    QString salesTypeText;      // the sales type as listed
    bool oneOutlet() const { return outletId != 0; }
    bool oneType() const { return !salesType.isEmpty(); }
};

// A statement with the values bound to its "?" marks, as a report runs it
// (a benchmark runs the same ones on its plain side).
struct Statement {
    QString sql;
    QVariantList params;
};

// A table's outlet as a condition that narrows rows read by their dates,
// never one that picks the rows: an outlet's rows are a share of every year.
QString narrowingOutlet(const QString &table);
// The outlet condition of a table's rows of a period: a line's outlet narrows
// its days; an invoice's is read with its days through their index.
QString periodOutlet(const QString &table);

// "<table>.transdate >= ? and <table>.transdate < ?", then the outlet and,
// when withType, the sales-type condition, appending their values.
QString filterSql(const QString &table, const SalesFilter &f, QVariantList &params, bool withType = true,
                  const QString &dateColumn = QStringLiteral("transdate"));

// "Periode : 01 Mar 2024 - 31 Mar 2024".
QString periodText(const QDate &first, const QDate &last);

// ---------------------------------------------------------------- laporan

enum class Variant {
    Transaksi,            // "Rekap Transaksi"
    DetailInvoice,        // "Rekap Transaksi Detail Group No. Invoice"
    DetailTanggal,        // "Rekap Transaksi Detail Group Tanggal"
    DetailBarang,         // "Rekap Transaksi Detail Group Barang"
    DetailKategori,       // "Rekap Transaksi Detail Group Kelompok Barang"
    Akumulasi,            // "Rekap Transaksi Akumulasi per Tgl"
    DetailAkumulasi,      // "Rekap Transaksi Detail Akumulasi per Tgl"
    DetailItem,           // "Rekap Transaksi Detail"
    DetailLabaRugi,       // "Rekap Transaksi Detail Laba Rugi"
    Lunas,                // "Rekap Transaksi Lunas"
    Piutang,              // "Daftar Piutang (Belum Lunas)"
    ARPayment,            // "Rekap Pembayaran Piutang"
};

// A report ready for its layout: rows and the three header texts.
struct TransactionReport {
    QString layout;
    report::Rows rows;
    QString heading, title, period;
    // The amount field given field setting 0 after the texts; empty: none.
    QString zeroField;
};

// The layout a variant feeds.
QString layoutOf(Variant v);
// The title of a variant for the filter.
QString titleOf(Variant v, const SalesFilter &f);
// Runs a variant (the accumulations stage their days first).
TransactionReport runTransactionReport(Variant v, const SalesFilter &f);
// The statement that reads a variant's rows; for an accumulation, the one
// that gives its days (day, sales, total, receipts), which are deleted from
// and staged in accumulationTable() in one transaction and read back with
// accumulationRead(): on SQLite by one "insert into <table> (transdate,
// totalsales, total, totalreceivepayment) <days>", on the server read first
// and then written in one statement.
Statement transactionStatement(Variant v, const SalesFilter &f);
Statement accumulationDays(bool lines, const SalesFilter &f);
QString accumulationTable();
QString accumulationRead();

// ---------------------------------------------------------------- laporan2

enum class ChartForm { Chart, Table };
// Per-day rows (transdate, totalsales) of a month, or of a year when month is
// 0; the per-month rows (nofaktur "mm yyyy", totalsales) of a year for the
// yearly table, in month order. The amount is totalsales, or totalsalesx when
// the setting "Setting" is not 1.
report::Rows salesPerDay(int year, int month, const SalesFilter &f);
Statement salesPerDayStatement(int year, int month, const SalesFilter &f);
report::Rows salesPerMonth(int year, const SalesFilter &f);

// ---------------------------------------------------------------- rankings

enum class RankSubject { Customers, Items };
enum class RankBasis { Amount, Quantity, Transactions };
// The N highest groups, with every group tied with the N-th value, highest
// first (ties by key). form decides the customer amount's second sum.
report::Rows runRanking(RankSubject subject, RankBasis basis, ChartForm form, int count, const SalesFilter &f);
Statement rankingStatement(RankSubject subject, RankBasis basis, ChartForm form, int count, const SalesFilter &f);
// The layout of a ranking and the title of its table form.
QString rankingLayout(RankSubject subject, RankBasis basis, ChartForm form);
QString rankingTitle(RankSubject subject, RankBasis basis);
// A count typed into a ranking window: a whole number above 0, read the
// Indonesian way ("1.000"), else 0.
int rankingCount(const QString &text);

// ---------------------------------------------------------------- inventory

// Goods only, by item code.
report::Rows goodsList();
Statement goodsListStatement();
// The month rows of a year's closing balances of goods, by item name and month.
report::Rows stockRecap(int year);
Statement stockRecapStatement(int year);
// Goods below their minimum stock, with the supplier's code and name (empty
// when vendorid names no supplier), by item code.
report::Rows stockWarning();
Statement stockWarningStatement();

// ---------------------------------------------------------------- consignment

// The consigned goods of one supplier sold in the range: per invoice, item,
// unit and shares, the quantity and the amounts quantity x unit price and
// quantity x unit cost.
report::Rows consignmentSales(qint64 supplierId, const SalesFilter &f);

}  // namespace reports
