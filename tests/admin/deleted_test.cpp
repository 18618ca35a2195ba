/*
 * Checks the list of deleted invoices opened from its menu entry, whose period options each list
 * deletions from a number of days back. Rows go straight into historydeletetransaction with
 * transdate set relative to the fixed today, and the grid's model is read only after every row has
 * been fetched.
 */
#include "admin/historydeletetransaction.h"
#include "admintest.h"

namespace {

class DeletedInvoiceTest : public AdminTest {
protected:
    void deletion(const QString &nota, int daysBack, qint64 customer)
    {
        // The invoice date is three days before the deletion date; only transdate is placed
        // against a period boundary.
        db::execute("insert into historydeletetransaction (nonota, nofaktur, invoicedate, customerid, totalsales, "
                    "transdate, employee) values (?, ?, ?, ?, 125000.5, ?, 'Ani')",
                    {nota, "F" + nota, db::date(today.addDays(-daysBack - 3)), customer,
                     db::date(today.addDays(-daysBack))});
    }
    QStringList shown(historydeletetransaction *w)
    {
        QStringList out;
        QAbstractItemModel *m = w->DataGrid1->model();
        while (m->canFetchMore({})) m->fetchMore({});
        for (int r = 0; r < m->rowCount(); ++r) out << m->index(r, 0).data().toString();
        return out;
    }
};

// Each preset lists the deletions from N days back on (that day included),
// newest first; a deletion whose customer is gone is listed with empty
// customer columns.
TEST_F(DeletedInvoiceTest, PresetsListFromTheirBoundary)
{
    const qint64 cust = db::insert("insert into customers (custcode, custname, address) values ('C1', 'Cahya', 'Jl. A')");
    const qint64 gone = db::insert("insert into customers (custcode, custname) values ('C2', 'Hilang')");
    const int days[] = {7, 14, 30, 90, 180, 360};
    for (int n : days) {
        deletion(QString("IN%1").arg(n), n, cust);
        // OUT n lies one day past the n-day boundary, so the option of n days must leave it out.
        deletion(QString("OUT%1").arg(n), n + 1, cust);
    }
    deletion("GONE", 1, gone);
    // The customer is removed after the deletion row names it, which leaves that row's customer
    // columns empty.
    db::execute("delete from customers where id = ?", {gone});

    ui::openRegisteredEntry("logdeltanssort");
    auto *w = ui::loadedForm<historydeletetransaction>("historydeletetransaction");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_EQ(shown(w), (QStringList{"GONE", "IN7"}));
    EXPECT_EQ(w->DataGrid1->model()->index(0, 3).data().toString(), "");
    EXPECT_EQ(w->DataGrid1->model()->index(1, 4).data().toString(), "Cahya");
    EXPECT_EQ(w->DataGrid1->model()->headerData(8, Qt::Horizontal).toString(), "Yg Menghapus");

    QRadioButton *options[] = {w->Option1, w->Option2, w->Option3, w->Option4, w->Option5, w->Option6};
    for (int i = 0; i < 6; ++i) {
        options[i]->click();
        const QStringList rows = shown(w);
        EXPECT_TRUE(rows.contains(QString("IN%1").arg(days[i]))) << days[i];
        EXPECT_FALSE(rows.contains(QString("OUT%1").arg(days[i]))) << days[i];
        // Each wider option adds its own IN and the previous option's OUT. For 14 days that is
        // GONE, IN7, OUT7 (8 days back) and IN14, so 2 + 2 × 1 = 4.
        EXPECT_EQ(rows.size(), 2 + 2 * i) << days[i];
    }
    db::execute("delete from historydeletetransaction");
    w->Option2->click();
    EXPECT_EQ(w->DataGrid1->model()->rowCount(), 0);
    EXPECT_EQ(messages->texts(), QStringList{});
}

}  // namespace
