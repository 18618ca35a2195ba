/*
 * Covers the finders that answer an opener. The customer and vendor finders list active partners,
 * filter them by a chosen column and write the picked id into the opener. FindInOutForm lists
 * goods rows built from inventory and either adds a line to the goods work table or hands an item
 * id to a history window. The key in each finder's flag label decides whom it answers, and an
 * unknown key makes a pick do nothing. GoodsFinderTest seeds three items and rebuilds the goods
 * list before each test.
 */
#include "fixture.h"
#include "pickers/FindInOutForm.h"
#include "pickers/finder.h"
#include "items/finditems.h"
#include "pickers/partnerfinders.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "purchasing/addeditpo.h"
#include "receivables/historyuangmuka.h"
#include "standins.h"
#include "stock/addinoutinventory.h"
#include "stock/historyitem.h"
#include "stock/historysaldoitem.h"

#include <QPushButton>
#include <QRadioButton>

namespace {

class FinderTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        testsupport::loginAs(1);
    }
    // Collects one field from every row in model order, so the comparisons also check the sort
    // order.
    static QStringList column(QTableView *grid, const QString &field)
    {
        QStringList out;
        for (int r = 0; r < grid->model()->rowCount(); ++r) out << ui::rowValue(grid, r, field).toString();
        return out;
    }
    // If several rows match, the last one stays current, because each match replaces the current
    // index.
    static void selectRow(QTableView *grid, const QString &field, const QString &value)
    {
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            if (ui::rowValue(grid, r, field).toString() == value) grid->setCurrentIndex(grid->model()->index(r, 1));
    }
};

// code, name, city, status
qint64 addPartner(const char *table, const QString &code, const QString &name, const QVariant &city, int status)
{
    // Both tables share the same layout, but code and name carry a table prefix: "customers" gives
    // custcode and custname, any other table gives vendorcode and vendorname.
    const bool customer = QLatin1String(table) == QLatin1String("customers");
    return db::insert(QStringLiteral("insert into %1 (%2code, %2name, address, city, status) values (?, ?, 'Jl', ?, ?)")
                          .arg(QLatin1String(table), customer ? "cust" : "vendor"),
                      {code, name, city, status});
}

TEST_F(FinderTest, PartnerFindersListActiveRowsSearchByColumnAndAnswerTheirOpener)
{
    struct Case {
        const char *name, *finder, *table, *key, *codeField;
        std::function<QWidget *()> open;  // the opener, whose "Cari" button opens the finder
        QStringList options;  // selected before the id is written
    };
    // Goods out and the deposit list use the customer finder, while goods in and purchase orders
    // use the vendor finder. Only the deposit list expects a radio option to be set before the id.
    const Case cases[] = {
        {"goods out", "findcustomerinout", "customers", "keluarbarang", "custcode",
         [] { return addinoutinventory::openNew(false); }, {}},
        {"deposit list", "findcustomerinout", "customers", "historyuangmuka", "custcode",
         [] {
             // The deposit list is reached through its registered short entry, which loads the
             // window named "historyuangmuka".
             ui::openRegisteredEntry("historyuangmukashort");
             return ui::loaded("historyuangmuka");
         },
         {"OptperPelanggan"}},
        {"goods in", "findvendorinout", "vendor", "masukbarang", "vendorcode",
         [] { return addinoutinventory::openNew(true); }, {}},
        {"purchase", "findvendorinout", "vendor", "po", "vendorcode", [] { return addeditpo::openNew(); }, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty partner table, so the listed codes are exactly the three
        // added here.
        db::execute(QStringLiteral("delete from %1").arg(QLatin1String(c.table)));
        addPartner(c.table, "B02", "Budi_x", "Solo", -1);
        const qint64 ani = addPartner(c.table, "A01", "Ani", QVariant(), -1);
        addPartner(c.table, "C03", "Citra", "Kudus", 0);  // inactive
        QWidget *caller = c.open();
        ASSERT_NE(caller, nullptr);
        // The opener's own controls, in the order they are written.
        QStringList writes;
        // The box is named custid in every opener, the vendor ones included.
        auto *custid = caller->findChild<QLineEdit *>("custid");
        QObject::connect(custid, &QLineEdit::textChanged, custid,
                         [&writes](const QString &t) { writes << "custid=" + t; });
        for (const QString &o : c.options) {
            auto *r = caller->findChild<QRadioButton *>(o);
            r->setChecked(false);
            QObject::connect(r, &QRadioButton::toggled, r, [&writes, o](bool on) { if (on) writes << o; });
        }

        caller->findChild<QPushButton *>("searchbtn")->click();
        QWidget *w = ui::loaded(QLatin1String(c.finder));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->findChild<QLabel *>("flag")->text(), QLatin1String(c.key));
        auto *grid = w->findChild<QTableView *>("DataGrid1");
        auto *category = w->findChild<QComboBox *>("Category");
        auto *text = w->findChild<QLineEdit *>("SearchText");
        // The first list holds only active rows, sorted by code; C03 is inactive and left out.
        EXPECT_EQ(column(grid, c.codeField), (QStringList{"A01", "B02"}));
        // Column by position; "_" keeps its pattern meaning; case is ignored.
        category->setCurrentIndex(1);
        // Category 1 searches the name: B02 is "Budi_x", and "_" stands for any one character, so
        // "BUDI_" matches it.
        text->setText("BUDI_");
        EXPECT_EQ(column(grid, c.codeField), (QStringList{"B02"}));
        // A row without a city is never found under "Kota".
        category->setCurrentIndex(3);
        // With empty text the city filter still drops a null city, so Ani is gone and only Budi in
        // Solo remains.
        text->setText("");
        EXPECT_EQ(column(grid, c.codeField), (QStringList{"B02"}));
        // A typed category searches the code.
        category->setEditText("apa saja");
        // "a0" matches A01 only, since the code B02 does not contain it.
        text->setText("a0");
        EXPECT_EQ(column(grid, c.codeField), (QStringList{"A01"}));

        // The pick takes the current row, which after the last filter is A01, the id Ani was
        // inserted with.
        w->findChild<QPushButton *>("chosebtn")->click();
        QStringList expected = c.options;
        // The opener's radio options are checked before the id arrives, so they come first in the
        // expected writes.
        expected << "custid=" + QString::number(ani);
        EXPECT_EQ(writes, expected);
        EXPECT_TRUE(w->isHidden());
        ui::unloadAll();
        testsupport::processEvents();
    }
}

TEST_F(FinderTest, PartnerFinderWithoutRowsOrWithItsOpenerClosed)
{
    db::execute("delete from customers");  // not even the walk-in customer
    addinoutinventory *caller = addinoutinventory::openNew(false);
    caller->searchbtn->click();
    auto *w = ui::loadedForm<findcustomerinout>("findcustomerinout");
    ASSERT_NE(w, nullptr);
    // Choosing from an empty grid only shows the notice and keeps the finder open.
    w->chosebtn->click();
    EXPECT_EQ(messages->texts(), (QStringList{"Data Kosong"}));
    EXPECT_FALSE(w->isHidden());

    // The opener closed before the pick: the finder still hides, nothing is
    // written and the opener is not opened again.
    addPartner("customers", "A01", "Ani", "Solo", -1);
    caller->searchbtn->click();
    w = ui::loadedForm<findcustomerinout>("findcustomerinout");
    // The opener is unloaded while the finder stays open on a row it could pick.
    ui::unload("addinoutinventory");
    testsupport::processEvents();
    w->chosebtn->click();
    EXPECT_TRUE(w->isHidden());
    EXPECT_EQ(ui::loaded("addinoutinventory"), nullptr);

    // A finder opened with no opener answers nobody.
    w = pickers::openFinder<findcustomerinout>("0");
    w->chosebtn->click();
    EXPECT_TRUE(w->isHidden());
}

class GoodsFinderTest : public FinderTest {
protected:
    void SetUp() override
    {
        FinderTest::SetUp();
        // Each item costs 1000, sells for 1500 and holds 30 PCS. Only K02 has a conversion unit,
        // 12 to a LUSIN, and J01 is a service in category JASA.
        auto item = [](const char *code, const char *category, const QVariant &conversion) {
            return db::insert("insert into inventory (itemname, itemdesc, type, jenis, category, qty, unit, cost, "
                              "retail, unitconversion) values (?, 'Barang', 'T', 'Grup', ?, 30, 'PCS', 1000, 1500, ?)",
                              {QString::fromLatin1(code), QString::fromLatin1(category), conversion});
        };
        kopi = item("K02", "BARANG", "LUSIN:12");
        gula = item("G01", "BARANG", QVariant());
        item("J01", "JASA", QVariant());
        // Rebuilding writes dummyfindform from inventory, giving the finder one row per item and
        // unit.
        items::rebuildFindForm(items::Rebuild::Automatic, QString());
        // The goods lines the finder adds are read back from the work table that db::workTable
        // returns for these arguments.
        lines = db::workTable("dummyinoutitem", "2");
    }
    FindInOutForm *open(const QString &key)
    {
        return pickers::openFinder<FindInOutForm>(key, -1);
    }
    QStringList lineRows()
    {
        QStringList out;
        // Each line is flattened to "itemid name category unit qty received cost costtotal", in id
        // order.
        for (const QSqlRecord &r : db::rows("select * from " + lines + " order by id"))
            out << QStringList{r.value("itemid").toString(), r.value("itemname").toString(),
                               r.value("category").toString(), r.value("unit").toString(), r.value("qty").toString(),
                               r.value("received").toString(), r.value("cost").toString(),
                               r.value("costtotal").toString()}
                       .join(' ');
        return out;
    }
    qint64 kopi = 0, gula = 0;
    QString lines;
};

TEST_F(GoodsFinderTest, ListsGoodsRowsByCodeAndAddsOneLinePerItem)
{
    // The goods in/out window as the opener: it shows its lines afresh on each hand-back.
    QObject opener;
    int refreshes = 0;
    // Each finder gets a linesChanged callback owned by opener, which counts how often the opener
    // would show its lines again.
    auto open = [&](const QString &key) {
        FindInOutForm *w = this->open(key);
        w->linesChanged = {&opener, [&refreshes] { ++refreshes; }};
        return w;
    };
    FindInOutForm *w = open("masukbarang");
    // K02 appears once per unit, PCS and LUSIN, while G01 has only PCS; J01 is missing because
    // services are never listed.
    EXPECT_EQ(column(w->DataGrid1, "itemname"), (QStringList{"G01", "K02", "K02"}));
    EXPECT_EQ(column(w->DataGrid1, "unit"), (QStringList{"PCS", "PCS", "LUSIN"}));
    EXPECT_TRUE(w->DataGrid1->isColumnHidden(7));
    w->SearchText->setText("j");
    EXPECT_TRUE(column(w->DataGrid1, "itemname").isEmpty());  // services never listed
    // "k%" keeps both K02 rows, so the selected unit decides which one is picked.
    w->SearchText->setText("k%");

    selectRow(w->DataGrid1, "unit", "LUSIN");
    w->chosebtn->click();
    const QString id = QString::number(kopi);
    // The LUSIN row adds quantity 1, received 1 and cost 12 × 1000 = 12000, and one unit makes the
    // total 12000 too.
    EXPECT_EQ(lineRows(), (QStringList{id + " K02 Grup LUSIN 1 1 12000 12000"}));
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(w->isHidden());

    // The same item under another unit is refused and nothing is refreshed.
    w = open("keluarbarang");
    // K02 already has a line, so picking it again shows the notice, adds no line and still hides
    // the finder.
    selectRow(w->DataGrid1, "itemname", "K02");
    w->chosebtn->click();
    EXPECT_EQ(messages->texts(), (QStringList{"Data sudah ada, silahkan edit cell Qty  untuk merubah jumlah barang"}));
    EXPECT_EQ(lineRows().size(), 1);
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(w->isHidden());

    // A row gone from the list since it was shown adds nothing; the window stays.
    w = open("keluarbarang");
    selectRow(w->DataGrid1, "itemname", "G01");
    // The row is deleted after it was selected, so the grid still shows it but dummyfindform no
    // longer holds it.
    db::execute("delete from dummyfindform where itemid = ?", {gula});
    w->chosebtn->click();
    EXPECT_EQ(lineRows().size(), 1);
    // The refresh count still rises to 2 here, although no line was added and the finder stays
    // open.
    EXPECT_EQ(refreshes, 2);
    EXPECT_FALSE(w->isHidden());
}

TEST_F(GoodsFinderTest, AnswersTheHistoryWindowsAndIgnoresOtherKeys)
{
    QStringList writes;
    // Records writes to the window's id and date boxes in the order they happen.
    auto record = [&writes](QWidget *window) {
        for (const char *name : {"saveid", "startdate", "startdatemask", "enddate", "enddatemask"}) {
            auto *box = window->findChild<QLineEdit *>(QLatin1String(name));
            const QString n = QLatin1String(name);
            QObject::connect(box, &QLineEdit::textChanged, box, [&writes, n](const QString &t) { writes << n + "=" + t; });
        }
    };
    auto *history = dynamic_cast<historyitem *>(ui::openWindow("historyitem"));
    ASSERT_NE(history, nullptr);
    // The start date gets text first, so the pick's clearing of it shows up as a write.
    history->startdate->setText("1/1/2024");
    record(history);
    const QString id = QString::number(gula);

    history->searchbtn->click();
    FindInOutForm *w = ui::loadedForm<FindInOutForm>("FindInOutForm");
    EXPECT_EQ(w->flag->text(), "mutasiitem");
    // With no search text the pick hands over G01's id, the first listed row.
    w->chosebtn->click();
    // The item history gets the id and then an emptied start date; its end boxes are not written.
    EXPECT_EQ(writes, (QStringList{"saveid=" + id, "startdate="}));
    EXPECT_TRUE(w->isHidden());

    writes.clear();
    auto *balance = dynamic_cast<historysaldoitem *>(ui::openWindow("historysaldoitem"));
    ASSERT_NE(balance, nullptr);
    record(balance);
    balance->searchbtn->click();
    w = ui::loadedForm<FindInOutForm>("FindInOutForm");
    EXPECT_EQ(w->flag->text(), "saldoitem");
    w->chosebtn->click();
    // The balance window gets only the id.
    EXPECT_EQ(writes, QStringList{"saveid=" + id});

    writes.clear();
    // "flag" is not a key any opener uses, so the pick writes nothing, adds no line and leaves the
    // finder open.
    w = open("flag");
    w->chosebtn->click();
    EXPECT_FALSE(w->isHidden());
    EXPECT_TRUE(writes.isEmpty());
    EXPECT_TRUE(lineRows().isEmpty());

    db::execute("delete from dummyfindform");
    w = open("masukbarang");
    // With dummyfindform emptied the grid has no rows, so the pick gives the "Data Kosong" notice.
    w->chosebtn->click();
    EXPECT_EQ(messages->texts(), (QStringList{"Data Kosong"}));
    EXPECT_FALSE(w->isHidden());
    ui::unloadAll();
}

}  // namespace
