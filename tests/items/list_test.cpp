#include "core/settings.h"
#include "items/inventory.h"
#include "items/itemstore.h"
#include "platform/ui/grid.h"
#include "itemtest.h"
#include "platform/ui/registry.h"

#include <QMdiArea>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStyle>
#include <QSqlRecord>

namespace {

class ListTest : public ItemWindowTest {
protected:
    void SetUp() override
    {
        ItemWindowTest::SetUp();
        add("B02", "Gula", "BARANG", "Dapur", 10, 1000, 1500);
        add("B01", "Beras", "BARANG", "Pokok", 2, 10000, 12000);
        add("J01", "Antar B0", "JASA", "Layanan", 3, 500, 5000);
    }
    qint64 add(const QString &code, const QString &name, const QString &kind, const QString &type, double qty,
               double cost, double retail)
    {
        const qint64 id = db::insert("insert into inventory (itemname, itemdesc, category, type, jenis, qty, unit, "
                                     "cost, retail, costx, retailx, vendorid) values (?, ?, ?, ?, 'G', ?, 'PCS', "
                                     "?, ?, 1, 2, 0)",
                                     {code, name, kind, type, qty, cost, retail});
        db::execute("insert into dummyfindform (itemid, itemname, unit) values (?, ?, 'PCS')", {id, code});
        return id;
    }
    inventory *open() { return dynamic_cast<inventory *>(ui::openWindow("inventory")); }
    // Types the text and runs the search without waiting for the pause.
    static void search(inventory *w, const QString &text)
    {
        w->SearchText->setText(text);
        EXPECT_TRUE(w->runPendingSearch());
    }
    static QStringList codes(inventory *w)
    {
        QStringList out;
        for (int r = 0; r < w->DataGrid1->model()->rowCount(); ++r)
            out << ui::rowValue(w->DataGrid1, r, "itemname").toString();
        return out;
    }
};

TEST_F(ListTest, ListsOneKindSearchedSortedAndValued)
{
    inventory *w = open();
    EXPECT_EQ(codes(w), (QStringList{"B01", "B02"}));
    // The value counts every matching item, services too.
    EXPECT_EQ(w->nilaipersediaan->text(), "Rp.31.500,00");
    EXPECT_TRUE(w->DataGrid1->isColumnHidden(7));
    EXPECT_TRUE(w->DataGrid1->isColumnHidden(9));

    search(w, "0'1");  // an apostrophe is just text
    EXPECT_TRUE(codes(w).isEmpty());
    search(w, "B0_");  // pattern characters act as wildcards
    EXPECT_EQ(codes(w), (QStringList{"B01", "B02"}));
    EXPECT_EQ(w->nilaipersediaan->text(), "Rp.30.000,00");
    search(w, "b0");  // letter case aside
    EXPECT_EQ(codes(w), (QStringList{"B01", "B02"}));
    EXPECT_EQ(w->nilaipersediaan->text(), "Rp.30.000,00");

    w->SearchText->clear();
    w->ComboUrut->setCurrentIndex(2);
    w->ComboUrut_Click();
    EXPECT_EQ(codes(w), (QStringList{"B02", "B01"}));  // by type: Dapur, Pokok

    // Choosing the search field alone does not reload; the next search does.
    w->Category->setCurrentIndex(2);
    emit w->Category->activated(2);
    EXPECT_EQ(w->nilaipersediaan->text(), "Rp.31.500,00");
    // Type searches value only items whose supplier exists: none here.
    search(w, "o");
    EXPECT_EQ(codes(w), QStringList{"B01"});  // type Pokok
    EXPECT_EQ(w->nilaipersediaan->text(), "Rp.0,00");
    w->SearchText->clear();

    w->kelompok->setCurrentIndex(1);
    w->kelompok_Click();
    EXPECT_EQ(codes(w), QStringList{"J01"});
    EXPECT_TRUE(w->DataGrid1->isColumnHidden(5));
    EXPECT_EQ(w->DataGrid1->model()->headerData(1, Qt::Horizontal).toString(), "Kode Jasa");
}

// A code or name typed anywhere in it is found on the server without reading
// every item: the pieces of the lowered codes and names are indexed.
TEST_F(ListTest, TheServerIndexesCodesAndNamesForSearches)
{
    if (db::engine() != db::Engine::PostgreSQL) GTEST_SKIP() << "the server's index";
    for (const char *index : {"inventory_itemname_pieces", "inventory_itemdesc_pieces", "dummyfindform_itemname_pieces",
                              "dummyfindform_itemdesc_pieces"})
        EXPECT_TRUE(db::exists("select 1 from pg_indexes where indexname = ?", {QString::fromLatin1(index)})) << index;
}

TEST_F(ListTest, AlternativePricesAndServicesOnly)
{
    core::setDBProperty("Setting", "2");
    core::setDBProperty("BarangJasa", "jasa");
    inventory *w = open();
    EXPECT_EQ(codes(w), QStringList{"J01"});
    EXPECT_FALSE(w->kelompok->isEnabled());
    EXPECT_TRUE(w->historysaldoitembtn->isHidden());
    EXPECT_EQ(ui::rowValue(w->DataGrid1, 0, "retail").toDouble(), 2);
    EXPECT_EQ(w->nilaipersediaan->text(), "Rp.15,00");  // qty x costx of every item
}

TEST_F(ListTest, EditGuardOpensForTheLoggedInUserWithoutHisPassword)
{
    inventory *w = open();
    EXPECT_EQ(w->useredit->text(), "admin");
    EXPECT_TRUE(w->passedit->text().isEmpty());
    EXPECT_TRUE(w->Check3->isChecked());
    EXPECT_FALSE(w->modifybtn->isHidden());
    EXPECT_TRUE(messages->texts().isEmpty());

    const int clerk = testsupport::addEmployee("KASIR", "kasir", "k1");
    testsupport::loginAs(clerk);
    w = open();
    EXPECT_TRUE(w->useredit->text().isEmpty());
    EXPECT_FALSE(w->Check3->isChecked());
    EXPECT_TRUE(w->modifybtn->isHidden());
}

TEST_F(ListTest, SupervisorChecks)
{
    testsupport::addEmployee("SPV", "spv", "Rahasia", {"manageprivateinventory", "managedeleteinventory"});
    testsupport::addEmployee("LAIN", "lain", "lain1", {});
    inventory *w = open();
    for (QLineEdit *box : {w->passedit, w->passwdsu, w->passwdsu2}) {
        EXPECT_EQ(box->echoMode(), QLineEdit::Password);
        EXPECT_EQ(box->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, box), '*');
    }
    const struct { QString user, pass; bool passes; } cases[] = {
        {"SPV", "Rahasia", true},   // user name in other letter case
        {" spv ", "Rahasia", true},
        {"spv", "rahasia", false},  // password letter case counts
        {"spv", " Rahasia", false},
        {"spv", "lain1", false},    // another user's password
        {"lain", "lain1", false},   // no right
        {"x' or '1'='1", "x' or '1'='1", false},
    };
    for (const auto &c : cases) {
        w->userprivate->setText(c.user);
        w->passwdsu2->setText(c.pass);
        messages->clear();
        // Any change of the box's value runs the check once.
        w->Check2->setChecked(!w->Check2->isChecked());
        EXPECT_EQ(w->Check2->isChecked(), c.passes) << c.user.toStdString();
        EXPECT_EQ(!w->DataGrid1->isColumnHidden(7), c.passes);
        EXPECT_EQ(!w->DataGrid1->isColumnHidden(9), c.passes);
        EXPECT_EQ(messages->texts(), c.passes ? QStringList{} : QStringList{"Anda Tidak Mempunyai Akses"})
            << c.user.toStdString();
    }
    // Unticking while the values still pass ticks it again.
    w->userprivate->setText("spv");
    w->passwdsu2->setText("Rahasia");
    w->Check2->setChecked(true);
    messages->clear();
    w->Check2->setChecked(false);
    EXPECT_TRUE(w->Check2->isChecked());
    w->passwdsu2->clear();
    w->Check2->setChecked(false);
    EXPECT_EQ(messages->texts(), QStringList{"Anda Tidak Mempunyai Akses"});
    EXPECT_TRUE(w->DataGrid1->isColumnHidden(7));
}

TEST_F(ListTest, DeletesAnItemNotInUseAndRefusesOneInUse)
{
    const int spv = testsupport::addEmployee("SPV", "spv", "pw", {"managedeleteinventory"});
    const qint64 sold = db::scalar("select id from inventory where itemname = 'B01'").toLongLong();
    db::execute("insert into sales (itemid) values (?)", {sold});
    const qint64 unsold = db::scalar("select id from inventory where itemname = 'B02'").toLongLong();
    db::execute("insert into saldoitem (itemid, transdate) values (?, '2024-01-31')", {unsold});
    inventory *w = open();
    w->userhapus->setText("spv");
    w->passwdsu->setText("pw");
    w->Check1->setChecked(true);
    ASSERT_FALSE(w->delbtn->isHidden());

    w->DataGrid1->setCurrentIndex(w->DataGrid1->model()->index(0, 1));  // B01, sold
    messages->clear();
    w->delbtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Inventory Kode Barang : B01 tidak dapat dihapus\n"
                                             "karena sudah dipakai di transaksi (Penjualan)"});
    EXPECT_TRUE(db::exists("select id from inventory where id = ?", {sold}));

    w->DataGrid1->setCurrentIndex(w->DataGrid1->model()->index(1, 1));  // B02
    messages->clear();
    messages->answers = {false};
    w->delbtn->click();
    EXPECT_EQ(db::scalar("select count(*) from inventory").toInt(), 3);
    EXPECT_EQ(db::scalar("select count(*) from Log").toInt(), 0);

    messages->clear();
    w->delbtn->click();
    EXPECT_EQ(messages->texts().last(), "DATA INVENTORY Kode Barang : B02\nTELAH DIHAPUS");
    EXPECT_EQ(db::scalar("select count(*) from inventory").toInt(), 2);
    EXPECT_EQ(db::scalar("select count(*) from dummyfindform where itemid = ?", {unsold}).toInt(), 0);
    EXPECT_EQ(db::scalar("select count(*) from saldoitem").toInt(), 1);  // the balances stay
    EXPECT_EQ(db::scalar("select notes from Log").toString(), "Hapus Data Inventory - Kode Barang : B02");
    EXPECT_EQ(codes(w), QStringList{"B01"});  // reloaded as the list's own search

    // A right taken away after the check closes the guard at the next click.
    db::execute("update employee set managedeleteinventory = 0 where id = ?", {spv});
    messages->clear();
    w->delbtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Anda Tidak Mempunyai Akses Untuk Menghapus Inventory"});
    EXPECT_TRUE(w->delbtn->isHidden());
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_EQ(db::scalar("select count(*) from inventory").toInt(), 2);
}

// Another workstation's purchase saved between the window's check and the
// deletion: the deleting transaction reads the references again.
TEST_F(ListTest, ADocumentSavedMeanwhileKeepsTheItem)
{
    const qint64 item = db::scalar("select id from inventory where itemname = 'B02'").toLongLong();
    const int searchRows = db::scalar("select count(*) from dummyfindform where itemid = ?", {item}).toInt();
    db::execute("insert into poitems (itemid) values (?)", {item});
    try {
        items::deleteItem(item, "B02", "admin", 1);
        ADD_FAILURE() << "an item in use was deleted";
    } catch (const db::Error &e) {
        EXPECT_EQ(e.text(), "Inventory Kode Barang : B02 tidak dapat dihapus\n"
                            "karena sudah dipakai di transaksi (Pembelian)");
    }
    EXPECT_TRUE(db::exists("select id from inventory where id = ?", {item}));
    EXPECT_EQ(db::scalar("select count(*) from dummyfindform where itemid = ?", {item}).toInt(), searchRows);
    EXPECT_EQ(db::scalar("select count(*) from Log").toInt(), 0);
}

TEST_F(ListTest, EmptyListAnswersDataKosong)
{
    db::execute("delete from inventory");
    inventory *w = open();
    w->userhapus->setText("admin");
    w->passwdsu->setText("admin");
    w->Check1->setChecked(true);
    messages->clear();
    w->delbtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Data Kosong"});
    w->modifybtn->click();
    EXPECT_EQ(ui::loaded("addeditinv"), nullptr);
}

TEST_F(ListTest, RubahAndTambahOpenTheEditor)
{
    inventory *w = open();
    w->DataGrid1->setCurrentIndex(w->DataGrid1->model()->index(1, 1));
    w->modifybtn->click();
    auto *editor = ui::loadedForm<addeditinv>("addeditinv");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->iname->text(), "B02");
    w->addbtn->click();
    editor = ui::loadedForm<addeditinv>("addeditinv");
    EXPECT_EQ(editor->saveid->text(), "0");
    EXPECT_TRUE(editor->iname->text().isEmpty());
    EXPECT_TRUE(w->isHidden());
}


TEST_F(ListTest, AGuardThatFailedOnADatabaseErrorWorksAgainAfterwards)
{
    inventory *w = open();
    w->userhapus->setText("admin");
    w->passwdsu->setText("admin");
    db::execute("alter table employee rename to employee_away");
    messages->clear();
    w->Check1->setChecked(true);
    EXPECT_EQ(messages->texts().size(), 1);  // the database error, once
    EXPECT_TRUE(w->delbtn->isHidden());

    db::execute("alter table employee_away rename to employee");
    w->Check1->setChecked(false);
    EXPECT_FALSE(w->delbtn->isHidden());
    EXPECT_TRUE(w->Check1->isChecked());
}

}  // namespace

TEST_F(ListTest, SearchWaitsForThePauseInTyping)
{
    inventory *w = open();
    EXPECT_FALSE(w->runPendingSearch());
    // Keystrokes leave the list and value as they were until the pause.
    for (const char *typed : {"B", "B0", "B02"}) w->SearchText->setText(QString::fromLatin1(typed));
    EXPECT_EQ(codes(w), (QStringList{"B01", "B02"}));
    EXPECT_EQ(w->nilaipersediaan->text(), "Rp.31.500,00");
    EXPECT_TRUE(w->runPendingSearch());
    EXPECT_EQ(codes(w), QStringList{"B02"});
    EXPECT_EQ(w->nilaipersediaan->text(), "Rp.10.000,00");
    EXPECT_FALSE(w->runPendingSearch());
    // A sort change reads the text as it stands; no search is left waiting.
    w->SearchText->setText("B01");
    w->ComboUrut_Click();
    EXPECT_EQ(codes(w), QStringList{"B01"});
    EXPECT_FALSE(w->runPendingSearch());
}

// A long list is read a page at a time as the grid scrolls, each page its own
// finished statement: rows come in order, once each, and a save still goes
// through after another program wrote to the database meanwhile.
TEST_F(ListTest, LongListReadsPagesAndKeepsNoStatementOpen)
{
    {
        db::Transaction t;
        for (int i = 0; i < 700; ++i)
            add(QStringLiteral("C%1").arg(i % 350, 3, 10, QChar('0')), "Sama", "BARANG", "T", 1, 1, 1);
        t.commit();
    }
    inventory *w = open();
    QAbstractItemModel *m = w->DataGrid1->model();
    EXPECT_LT(m->rowCount(), 702);
    EXPECT_TRUE(m->canFetchMore({}));

    {
        QSqlDatabase other = QSqlDatabase::cloneDatabase(db::connection(), "otherprogram");
        ASSERT_TRUE(other.open());
        QSqlQuery q(other);
        EXPECT_TRUE(q.exec("insert into unitinv (unit) values ('LAIN')"));
        other.close();
    }
    QSqlDatabase::removeDatabase("otherprogram");
    {
        db::Transaction t;
        db::execute("insert into unitinv (unit) values ('KITA')");
        t.commit();
    }
    EXPECT_EQ(db::scalar("select count(*) from unitinv where unit in ('LAIN', 'KITA')").toInt(), 2);

    while (m->canFetchMore({})) m->fetchMore({});
    const QStringList got = codes(w);
    ASSERT_EQ(got.size(), 702);
    QList<qint64> ids;
    for (int r = 0; r < got.size(); ++r) ids << ui::rowValue(w->DataGrid1, r, "id").toLongLong();
    // Two items share each code: the order is by code, then by id.
    for (int r = 1; r < got.size(); ++r) {
        const int byCode = QString::compare(got[r - 1], got[r], Qt::CaseInsensitive);
        EXPECT_TRUE(byCode < 0 || (byCode == 0 && ids[r - 1] < ids[r])) << r;
    }
    EXPECT_TRUE(messages->texts().isEmpty());
}

// A person scrolls a long list to its end: each page goes on after the last
// row read, and names equal in all but letter case, rows without a value in
// the sort column and ties across a page's edge come once each, in the order
// the engine sorts the whole list.
TEST_F(ListTest, ScrolledToTheEndTheListHoldsEveryRowInOrder)
{
    {
        db::Transaction t;
        for (int i = 0; i < 700; ++i) {
            const QString code = QStringLiteral("%1%2").arg(i % 2 ? "c" : "C").arg(i / 3, 3, 10, QChar('0'));
            const qint64 id = add(code, "Sama", "BARANG", "T", 1, 1, 1);
            // Some items have no type: they sort together, first or last.
            if (i % 7 == 0) db::execute("update inventory set type = null where id = ?", {id});
        }
        t.commit();
    }
    QMdiArea *area = testsupport::openMdiFrame({1366, 768});
    const auto closeFrame = qScopeGuard([area] { testsupport::closeMdiFrame(area); });
    inventory *w = open();
    QAbstractItemModel *m = w->DataGrid1->model();
    ASSERT_LT(m->rowCount(), 702);
    const auto scrollToEnd = [&] {
        for (int presses = 0; presses < 50 && m->canFetchMore({}); ++presses)
            testsupport::pressKey(w->DataGrid1, Qt::Key_End, Qt::ControlModifier);
        EXPECT_FALSE(m->canFetchMore({}));
    };
    const auto shownIds = [&] {
        QList<qint64> ids;
        for (int r = 0; r < m->rowCount(); ++r) ids << ui::rowValue(w->DataGrid1, r, "id").toLongLong();
        return ids;
    };
    const auto sortedIds = [](const char *order) {
        QList<qint64> ids;
        for (const QSqlRecord &r : db::rows(QStringLiteral("select id from inventory where category = 'BARANG' "
                                                           "and itemname is not null order by %1, id")
                                                .arg(QLatin1String(order))))
            ids << r.value(0).toLongLong();
        return ids;
    };

    scrollToEnd();
    EXPECT_EQ(shownIds(), sortedIds("itemname"));
    // By type: nearly every item ties, and the untyped ones form their own part.
    testsupport::pressKey(w->ComboUrut, Qt::Key_Down);
    testsupport::pressKey(w->ComboUrut, Qt::Key_Down);
    ASSERT_EQ(w->ComboUrut->currentIndex(), 2);
    ASSERT_LT(m->rowCount(), 702);
    scrollToEnd();
    EXPECT_EQ(shownIds(), sortedIds("type"));
    EXPECT_TRUE(messages->texts().isEmpty());
}
