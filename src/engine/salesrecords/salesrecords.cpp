#include "salesrecords/salesrecords.h"

#include "core/activitylog.h"
#include "core/moneytext.h"
#include "core/numbering.h"
#include "core/passwords.h"
#include "core/session.h"
#include "core/settings.h"
#include "ledger/ledger.h"
#include "platform/db/cellstore.h"
#include "platform/db/database.h"
#include "platform/ui/numbers.h"
#include "pos/salestore.h"

#include <QHash>
#include <QSqlRecord>
#include <cmath>

namespace salesrecords {

namespace {

QString text(const QVariant &v) { return v.isValid() && !v.isNull() ? v.toString() : QString(); }

// The outlet, sales-type and view-mode conditions the lists and totals share.
QString filterSql(const ListFilter &f, bool invoiceList, QVariantList &params)
{
    QString sql;
    if (invoiceList && !f.allInvoices) sql += QStringLiteral(" and salesinfo.statuspaid = 0");
    if (f.outletId != -1) {
        sql += QStringLiteral(" and salesinfo.outletid = ?");
        params << f.outletId;
    }
    if (f.salesType) {
        sql += QStringLiteral(" and salesinfo.jenissales = ?");
        params << *f.salesType;
    }
    return sql;
}

QString dateSql(const QDate &from, const QDate &to, QVariantList &params,
                const QString &table = QStringLiteral("salesinfo"))
{
    QString sql;
    if (from.isValid()) {
        sql += QStringLiteral(" and %1.transdate >= ?").arg(table);
        params << db::date(from);
    }
    if (to.isValid()) {
        sql += QStringLiteral(" and %1.transdate <= ?").arg(table);
        params << db::date(to);
    }
    return sql;
}

// A list's period: its range of dates, which no invoice without a date is in.
void addPeriod(ListStatement &st, const QDate &from, const QDate &to)
{
    st.where += dateSql(from, to, st.params);
    st.dated = from.isValid() || to.isValid();
}

// A pattern of the typed text: "%" and "_" typed keep their meaning.
QString contains(const QString &typed) { return QLatin1Char('%') + typed + QLatin1Char('%'); }

// The invoice list starts at the invoices, whatever the planner's statistics
// say of the small tables (a new shop's are taken while they are empty):
// a period is read newest first along the date index, so its first page
// comes from its last days, sorted a day at a time, and a search reads the
// invoices once. SQLite keeps the left table of a cross join outside; the
// server plans the conditions below as any join.
QString memoSelect(bool normal)
{
    return QStringLiteral(
               "select salesinfo.id, salesinfo.transdate, salesinfo.nofaktur, salesinfo.nonota, customers.custcode, "
               "customers.custname, customers.address, salesinfo.nama, %1, salesinfo.disc, salesinfo.discount, "
               "salesinfo.shippingcost, %2, salesinfo.payment, salesinfo.kembali, salesinfo.total, %3, "
               "salesinfo.statuspaid, salesinfo.employee, masteroutlet.mastername, salesinfo.jenissales, "
               "customers.city, salesinfo.alamat, salesinfo.notelp, salesinfo.customerid "
               "from salesinfo cross join customers cross join masteroutlet")
        .arg(normal ? QStringLiteral("salesinfo.subtotal") : QStringLiteral("salesinfo.subtotalx as subtotal"),
             normal ? QStringLiteral("salesinfo.totalsales") : QStringLiteral("salesinfo.totalsalesx as totalsales"),
             normal ? QStringLiteral("(salesinfo.totalsales - salesinfo.total) as sisa")
                    : QStringLiteral("(salesinfo.totalsalesx - salesinfo.total) as sisa"));
}

const char *const kMemoJoins = "salesinfo.customerid = customers.id and salesinfo.outletid = masteroutlet.id";

// The invoice's id ends the order, so every page of the grid is exact.
const char *const kMemoOrder =
    " order by salesinfo.transdate desc, masteroutlet.mastername, salesinfo.ticketnumber desc, salesinfo.id desc";

// A period's lines start at the invoices as the invoice list does; a search
// starts wherever the planner finds best (for an item's name, the items).
ListStatement detailSelect(bool normal, bool byDate = false)
{
    const QString price = normal ? QStringLiteral("itemprice") : QStringLiteral("itempricex");
    const QString cost = normal ? QStringLiteral("itemcost") : QStringLiteral("itemcostx");
    const QString tables =
        byDate ? QStringLiteral("salesinfo cross join customers cross join masteroutlet cross join sales "
                                "cross join inventory")
               : QStringLiteral("salesinfo join customers on salesinfo.customerid = customers.id "
                                "join sales on salesinfo.nofaktur = sales.nofaktur join inventory on sales.itemid = "
                                "inventory.id join masteroutlet on salesinfo.outletid = masteroutlet.id");
    ListStatement st;
    st.where = byDate ? QStringLiteral("salesinfo.customerid = customers.id and salesinfo.outletid = masteroutlet.id "
                                       "and salesinfo.nofaktur = sales.nofaktur and sales.itemid = inventory.id")
                      : QStringLiteral("1 = 1");
    st.select = QStringLiteral(
               "select salesinfo.transdate, salesinfo.nofaktur, salesinfo.nonota, customers.custcode, salesinfo.nama, "
               "salesinfo.jenissales, inventory.itemname, inventory.itemdesc, sales.qty, sales.unit, "
               "sales.%1 as itemprice, (sales.qty * sales.%1) as totalharga, sales.%2 as itemcost, "
               "(sales.qty * sales.%2) as totalcost, ((sales.qty * sales.%1) - (sales.qty * sales.%2)) as totallaba, "
               "masteroutlet.mastername from %3")
                    .arg(price, cost, tables);
    return st;
}

const char *const kDetailPeriodOrder = " order by salesinfo.transdate desc, sales.id desc";
const char *const kDetailSearchOrder =
    " order by salesinfo.transdate desc, masteroutlet.mastername, salesinfo.ticketnumber desc, sales.id desc";

qint64 cents(double amount) { return std::llround(db::money(amount) * 100.0); }

// The ledger's spelling of a book a line was kept in; empty for no book a
// receipt's money goes into.
QString bookOf(const QString &jenis)
{
    for (const char *b : {"Kas Besar", "Kas Kecil", "Kas Sementara", "Bank", "Akun"})
        if (jenis.trimmed().compare(QLatin1String(b), Qt::CaseInsensitive) == 0) return QLatin1String(b);
    return QString();
}

// The transfer record of an amount received by transfer: written with the
// receipt, under a number drawn for the receipt's date, for the customer and
// the bank account the money came into, of the amount transferred (at a sale
// the change may have come off it). The newest such record not already
// taken; 0 when there is none.
qint64 transferRecordOf(const ReceivedAmount &a, const QString &nofaktur, const QString &custcode,
                        const QList<qint64> &taken)
{
    const auto receipt = db::rows("select transdate, kembali from receivepayment where nofaktur = ? and nobukti = ? "
                                  "order by id desc",
                                  {nofaktur, a.receipt});
    if (receipt.isEmpty()) return 0;
    const QDate day = db::toDate(receipt.first().value("transdate"));
    const QString kind = QStringLiteral("transferin");
    QString prefix = core::nomorDokumenText(core::documentSymbol(kind), day, 0);
    prefix.chop(core::nomorDokumenText(QString(), day, 0).size() - 6);  // symbol and yymmdd
    const double change = db::money(receipt.first().value("kembali").toDouble());
    for (const QSqlRecord &t : db::rows("select id from transferin where codeacct = ? and custcode = ? and "
                                        "nobukti like ? escape '!' and jumlah >= ? and jumlah <= ? order by id desc",
                                        {a.account, custcode, db::likeLiteral(prefix) + QLatin1Char('%'),
                                         a.amount - 0.005, a.amount + change + 0.005})) {
        const qint64 id = t.value("id").toLongLong();
        if (!taken.contains(id)) return id;
    }
    return 0;
}

}  // namespace

bool normalAmounts() { return core::getDBProperty(QStringLiteral("Setting")).trimmed().toDouble() == 1.0; }

const char *const kMemoFields[25] = {
    "id",       "transdate",  "nofaktur", "nonota",  "custcode",     "custname", "address",
    "nama",     "subtotal",   "disc",     "discount", "shippingcost", "totalsales", "payment",
    "kembali",  "total",      "sisa",     "statuspaid", "employee",   "mastername", "jenissales",
    "city",     "alamat",     "notelp",   "customerid"};

QString ListStatement::sql() const { return select + QStringLiteral(" where ") + where + order; }

ListStatement memoList(const ListFilter &f, const QDate &from, const QDate &to)
{
    ListStatement st{memoSelect(f.normalAmounts), QLatin1String(kMemoJoins), QLatin1String(kMemoOrder), {}};
    addPeriod(st, from, to);
    st.where += filterSql(f, true, st.params);
    return st;
}

QString memoSearchColumn(int entry, bool allOutlets)
{
    switch (entry) {
    case 0: return QStringLiteral("salesinfo.nofaktur");
    case 1: return QStringLiteral("salesinfo.nonota");
    case 2: return QStringLiteral("customers.custcode");
    case 3: return allOutlets ? QStringLiteral("salesinfo.nama") : QStringLiteral("customers.custname");
    case 4: return QStringLiteral("salesinfo.jenissales");
    default: return allOutlets ? QStringLiteral("salesinfo.nofaktur") : QStringLiteral("salesinfo.employee");
    }
}

ListStatement memoSearch(const ListFilter &f, const QString &column, const QString &typed)
{
    // The column comes from memoSearchColumn's fixed list, never from the user.
    ListStatement st{memoSelect(f.normalAmounts), QLatin1String(kMemoJoins), QLatin1String(kMemoOrder),
                     {contains(typed)}};
    st.where += QStringLiteral(" and ") + column + QStringLiteral(" like ?");
    st.where += filterSql(f, true, st.params);
    return st;
}

double memoTotal(const ListFilter &f, const QDate &from, const QDate &to)
{
    QVariantList params;
    QString sql = QStringLiteral("select sum(%1) from salesinfo join masteroutlet on salesinfo.outletid = masteroutlet.id "
                                 "where 1 = 1")
                      .arg(f.normalAmounts ? QStringLiteral("salesinfo.totalsales") : QStringLiteral("salesinfo.totalsalesx"));
    sql += dateSql(from, to, params);
    sql += filterSql(f, true, params);
    // Planned for the period shown (a day or a year), see db::firstRowPlanned.
    const QVariant v = db::firstRowPlanned(sql, params).value(0);
    return v.isNull() ? 0.0 : v.toDouble();
}

const char *const kDetailFields[16] = {"transdate", "nofaktur", "nonota",     "custcode",  "nama",     "jenissales",
                                       "itemname",  "itemdesc", "qty",        "unit",      "itemprice", "totalharga",
                                       "itemcost",  "totalcost", "totallaba", "mastername"};

ListStatement detailList(const ListFilter &f, const QDate &from, const QDate &to)
{
    ListStatement st = detailSelect(f.normalAmounts, true);
    addPeriod(st, from, to);
    st.where += filterSql(f, false, st.params);
    st.order = QLatin1String(kDetailPeriodOrder);
    return st;
}

ListStatement detailSearch(const ListFilter &f, int entry, const QString &typed)
{
    static const char *const columns[] = {"salesinfo.nofaktur", "salesinfo.nonota",  "customers.custcode",
                                          "salesinfo.nama",     "salesinfo.jenissales", "inventory.itemname",
                                          "inventory.itemdesc"};
    const QString column = QLatin1String(entry >= 0 && entry < 7 ? columns[entry] : columns[0]);
    ListStatement st = detailSelect(f.normalAmounts);
    st.where += QStringLiteral(" and ") + column + QStringLiteral(" like ?");
    st.params << contains(typed);
    st.where += filterSql(f, false, st.params);
    st.order = QLatin1String(kDetailSearchOrder);
    return st;
}

ListStatement invoiceLines(const QString &nofaktur)
{
    ListStatement st = detailSelect(true);
    st.where += QStringLiteral(" and salesinfo.nofaktur = ?");
    st.params << nofaktur;
    st.order = QLatin1String(kDetailSearchOrder);
    return st;
}

DetailTotals detailTotals(const ListFilter &f, const QDate &from, const QDate &to)
{
    QVariantList params;
    const QString price = f.normalAmounts ? QStringLiteral("itemprice") : QStringLiteral("itempricex");
    const QString cost = f.normalAmounts ? QStringLiteral("itemcost") : QStringLiteral("itemcostx");
    QString sql;
    if (db::engine() == db::Engine::PostgreSQL) {
        // A line is written with its invoice's date, so on the server the
        // period's lines come from their date index, each invoice's lines
        // summed by their number as written; only those sums are matched to
        // the invoices by case-insensitive number (a hash that lowers every
        // number it meets, a quarter as many as the lines). Every line still
        // counts once, with the invoice its number names.
        sql = QStringLiteral("select sum(l.p), sum(l.p) - sum(l.c) from salesinfo join (select sales.nofaktur::text "
                             "as n, sum(sales.qty * sales.%1) as p, sum(sales.qty * sales.%2) as c from sales where "
                             "1 = 1")
                  .arg(price, cost);
        sql += dateSql(from, to, params, QStringLiteral("sales"));
        sql += QStringLiteral(" group by sales.nofaktur::text) l on salesinfo.nofaktur = l.n::citext join "
                              "masteroutlet on salesinfo.outletid = masteroutlet.id where 1 = 1");
    } else {
        // SQLite reads each invoice's lines from their number's index; a
        // condition on the line's own date would read every line's row.
        sql = QStringLiteral("select sum(sales.qty * sales.%1), sum(sales.qty * sales.%1) - sum(sales.qty * sales.%2) "
                             "from salesinfo join sales on salesinfo.nofaktur = sales.nofaktur "
                             "join masteroutlet on salesinfo.outletid = masteroutlet.id where 1 = 1")
                  .arg(price, cost);
    }
    sql += dateSql(from, to, params);
    sql += filterSql(f, false, params);
    const QVariantList r = db::firstRowPlanned(sql, params);
    DetailTotals t;
    if (!r.isEmpty()) {
        t.sales = r.value(0).isNull() ? 0.0 : r.value(0).toDouble();
        t.profit = r.value(1).isNull() ? 0.0 : r.value(1).toDouble();
    }
    return t;
}

double marginOf(double sales, double profit)
{
    // From the amounts as shown, in cents, so the margin agrees with them.
    const double s = db::money(sales), p = db::money(profit);
    if (s == 0) return 0;
    const double cost = db::money(s - p);
    if (cost == 0) return 0;
    return db::roundHalfEven(p / cost * 100, 2);
}

QString marginText(double margin) { return ui::numberBoxText(margin, 2) + QStringLiteral(" %"); }

QList<ReceivedAmount> receivedAmounts(const QString &nofaktur)
{
    const QString number = nofaktur.trimmed();
    QList<ReceivedAmount> out;
    const auto receipts = db::rows("select nobukti, transdate, cash, transfer, dp from receivepayment "
                                   "where nofaktur = ? order by id",
                                   {number});
    if (receipts.isEmpty()) return out;
    const QString depositAccount = ledger::getAcctProperty(QStringLiteral("Hutang Uang Muka"));
    for (const QSqlRecord &r : receipts) {
        const QString receipt = text(r.value("nobukti")).trimmed();
        // What the receipt says came in each way: cash, transfer, deposit.
        const qint64 wanted[3] = {cents(r.value("cash").toDouble()), cents(r.value("transfer").toDouble()),
                                  cents(r.value("dp").toDouble())};
        if (receipt.isEmpty() || (wanted[0] == 0 && wanted[1] == 0 && wanted[2] == 0)) continue;
        // Newest first: a number drawn again after an earlier deletion must
        // find this receipt's line, not the deleted one's.
        const auto lines = db::rows("select codeacct, amount, jenis from mutasiakun where transdate = ? and dk = 'd' "
                                    "and keterangan like ? escape '!' order by id desc",
                                    {db::date(db::toDate(r.value("transdate"))),
                                     QStringLiteral("%: ") + db::likeLiteral(number) + QStringLiteral(" %: ") +
                                         db::likeLiteral(receipt)});
        std::optional<ReceivedAmount> found[3];
        for (const QSqlRecord &l : lines) {
            const QString account = text(l.value("codeacct")).trimmed();
            const QString book = bookOf(text(l.value("jenis")));
            int way = -1;
            if (book == QLatin1String("Bank")) way = 1;
            else if (book.startsWith(QLatin1String("Kas "))) way = 0;
            else if (book == QLatin1String("Akun") && !depositAccount.isEmpty() && account == depositAccount) way = 2;
            if (way < 0 || found[way] || cents(l.value("amount").toDouble()) != wanted[way]) continue;
            found[way] = ReceivedAmount{receipt, account, book, db::money(l.value("amount").toDouble()), way == 2};
        }
        for (const auto &f : found)
            if (f) out << *f;
    }
    return out;
}

QStringList reversalLines(const QString &nofaktur)
{
    QStringList accounts;
    QHash<QString, double> sums;
    double deposit = 0;
    for (const ReceivedAmount &a : receivedAmounts(nofaktur)) {
        if (a.deposit) {
            deposit += a.amount;
            continue;
        }
        if (!sums.contains(a.account)) accounts << a.account;
        sums[a.account] += a.amount;
    }
    QStringList out;
    for (const QString &account : accounts) {
        const QString name = text(db::scalar("select name from assetlist where type = ?", {account})).trimmed();
        out << QStringLiteral("Dikembalikan dari ") + (name.isEmpty() ? account : name + " (" + account + ")") +
                   QStringLiteral(" : ") + core::formatRupiah(db::money(sums.value(account)));
    }
    if (cents(deposit) != 0)
        out << QStringLiteral("Dikembalikan ke Saldo DP Customer : ") + core::formatRupiah(db::money(deposit));
    return out;
}

bool deleteInvoice(const QString &nofaktur, const QString &outletText, int deleterId)
{
    db::Transaction tx;
    // The list is opened from the sales recap or the receivables menu; the
    // deletion itself is unlocked by someone who holds the deletion right.
    core::requireOwnRight({"managerekaptransaksi", "managepiutang"}, kNoDeleteRight);
    core::requireRight(deleterId, "managerekaptransaksihapus", kNoDeleteRight);
    // Read again inside the unit: another workstation may have deleted it.
    const auto h = db::rows("select salesinfo.nofaktur, salesinfo.nonota, salesinfo.transdate, salesinfo.customerid, "
                            "salesinfo.totalsales, salesinfo.total, customers.custcode from salesinfo "
                            "join customers on salesinfo.customerid = customers.id where salesinfo.nofaktur = ?",
                            {nofaktur});
    if (h.isEmpty()) return false;
    const QSqlRecord &r = h.first();
    const QString number = text(r.value("nofaktur"));
    const QString nonota = text(r.value("nonota"));
    const qint64 customer = r.value("customerid").toLongLong();
    const double grand = r.value("totalsales").toDouble();
    const double remainder = db::money(grand - r.value("total").toDouble());
    const QDate today = ledger::today();

    const QString tail = text(r.value("custcode")) + QStringLiteral(" - NO Invoice: ") + number +
                         QStringLiteral(" - NO NOTA: ") + nonota + QStringLiteral(" - OUTLET : ") + outletText;
    const QStringList accounts =
        ledger::getAcctProperties({QStringLiteral("Piutang Usaha"), QStringLiteral("Pendapatan Usaha")});
    ledger::postLines((QStringLiteral("PENGHAPUSAN PIUTANG : ") + tail).trimmed(),
                      {{accounts.value(0), QStringLiteral("k"), remainder}}, QStringLiteral("Akun"), today);
    ledger::postLines((QStringLiteral("PENGHAPUSAN PENDAPATAN USAHA : ") + tail).trimmed(),
                      {{accounts.value(1), QStringLiteral("d"), remainder}}, QStringLiteral("Akun"), today);

    // The part already paid leaves the cash box, bank or deposit it came
    // into, against the revenue it was booked to; the receivable is settled
    // by the remainder above.
    QList<qint64> transfers;
    for (const ReceivedAmount &a : receivedAmounts(number)) {
        if (a.book == QLatin1String("Bank")) transfers << transferRecordOf(a, number, text(r.value("custcode")), transfers);
        const QString of = QStringLiteral(" PEMBAYARAN ") + a.receipt + QStringLiteral(" : ") + tail;
        ledger::postLines(((a.deposit ? QStringLiteral("PENGEMBALIAN DP") : QStringLiteral("PENGHAPUSAN")) + of).trimmed(),
                          {{a.account, QStringLiteral("k"), a.amount}}, a.book, today);
        ledger::postLines((QStringLiteral("PENGHAPUSAN PENDAPATAN USAHA") + of).trimmed(),
                          {{accounts.value(1), QStringLiteral("d"), a.amount}}, QStringLiteral("Akun"), today);
        if (!a.deposit) continue;
        // Back to the customer's credit, with a history row as a deposit has.
        db::execute("update customers set credit = round(credit + ?, 2) where id = ?", {a.amount, customer});
        db::insert("insert into credithistory (creditamount, creditdate, customerid, cash, transfer, notescredit, "
                   "status) values (?, ?, ?, 0, 0, ?, 'OPEN')",
                   {a.amount, db::date(today), customer,
                    QStringLiteral("PENGEMBALIAN DP - NO Invoice: ") + number + QStringLiteral(" - NO PEMBAYARAN: ") +
                        a.receipt});
    }

    // The goods of the invoice go back on the shelf, as a removed line of a revision does.
    for (const QSqlRecord &l : db::rows("select itemid, qty, unit from sales where nofaktur = ? order by id", {number}))
        pos::giveBackLineStock(l.value("itemid").toLongLong(), l.value("qty").toDouble(), text(l.value("unit")));

    const QString user = core::writername();
    db::execute("insert into historydeletetransaction (nonota, nofaktur, invoicedate, customerid, totalsales, transdate, "
                "employee) values (?, ?, ?, ?, ?, ?, ?)",
                {nonota, number, db::date(db::toDate(r.value("transdate"))), customer, db::money(grand),
                 db::date(today), user});
    core::insertToLog(user, QStringLiteral("HAPUS Transaksi, NO NOTA = ") + nonota + QStringLiteral("  NO Invoice = ") +
                                number);
    db::execute("delete from salesinfo where nofaktur = ?", {number});
    db::execute("delete from sales where nofaktur = ?", {number});
    db::execute("delete from receivepayment where nofaktur = ?", {number});
    // The transfer history keeps no transfer whose bank entry was taken back.
    for (const qint64 id : transfers)
        if (id != 0) db::execute("delete from transferin where id = ?", {id});
    tx.commit();
    return true;
}

}  // namespace salesrecords
