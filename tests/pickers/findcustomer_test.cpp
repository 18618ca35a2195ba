/*
 * Drives the customer finder opened for a sale in a given outlet. Its grid lists the active
 * customers of that outlet, filtered live by the search text on the column the category picks.
 * Callers named by other text in its flag label search every outlet instead. A pick by Enter or
 * the choose button writes the customer id into the opener's custid box and hides the finder; an
 * empty list shows a notice instead. SetUp adds a second outlet with customers on both sides plus
 * an inactive one.
 */
#include "fixture.h"
#include "pickers/partnerfinders.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "standins.h"

#include <QPushButton>
#include <QRadioButton>

namespace {

class FindCustomerTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        testsupport::loginAs(1, 2);
        // The home outlet is the row flagged as the default; the outlet inserted next is not.
        home = db::scalar("select id from masteroutlet where defaultaktif = -1").toInt();
        other = db::insert("insert into masteroutlet (mastername, symbol, defaultaktif) values ('Cabang', 'CB', 0)");
        add("A01", "Ani Solo", home, -1);
        add("A02", "Anita", other, -1);
        add("UMUM", "UMUM", other, -1);
        add("A03", "Anto", home, 0);  // not active
    }
    qint64 add(const char *code, const char *name, qint64 outlet, int status)
    {
        return db::insert("insert into customers (custcode, custname, outletid, status) values (?, ?, ?, ?)",
                          {code, name, outlet, status});
    }
    // Reads the code column of every grid row in model order, so the comparisons also check the
    // order the finder shows.
    QStringList codes(findcustomer *w)
    {
        QStringList out;
        for (int r = 0; r < w->DataGrid1->model()->rowCount(); ++r)
            out << ui::rowValue(w->DataGrid1, r, "custcode").toString();
        return out;
    }
    findcustomer *openForSale(qint64 outlet)
    {
        // "Toko" is the outlet name handed to the finder, and it appears in the grid title checked
        // below.
        return dynamic_cast<findcustomer *>(pickers::openCustomerFinderForSale("Toko", QString::number(outlet)));
    }
    qint64 home = 0, other = 0;
};

TEST_F(FindCustomerTest, SearchesOfTheSaleStayWithinItsOutlet)
{
    findcustomer *w = openForSale(home);
    EXPECT_EQ(codes(w), (QStringList{"A01", "UMUM"}));  // the walk-in customer of a new database is of this outlet
    EXPECT_EQ(w->Category->currentIndex(), 1);
    w->SearchText->setText("an");
    EXPECT_EQ(codes(w), QStringList{"A01"});
    // Clicking Check1 leaves only UMUM in the list, even though the search text still reads "an".
    w->Check1->click();
    EXPECT_EQ(codes(w), QStringList{"UMUM"});

    w = openForSale(other);
    w->SearchText->setText("an");
    EXPECT_EQ(codes(w), QStringList{"A02"});
    EXPECT_EQ(w->DataGrid1->windowTitle(), "Daftar Customer Outlet Toko");

    // Another caller looks through every outlet.
    w->flag->setText("customerdetail");
    // Category 0 searches the code, so "a0" matches A01 and A02 from both outlets, while the
    // inactive A03 stays out.
    w->Category->setCurrentIndex(0);
    w->SearchText->setText("a0");
    EXPECT_EQ(codes(w), (QStringList{"A01", "A02"}));
    w->SearchText->setText("_0%");  // the pattern characters keep their meaning
    EXPECT_EQ(codes(w), (QStringList{"A01", "A02"}));
}

TEST_F(FindCustomerTest, PickWritesTheIdIntoItsOpenerOrRefusesAnEmptyList)
{
    const qint64 ani = db::scalar("select id from customers where custcode = 'A01'").toLongLong();
    struct Case {
        const char *key, *window;
        QStringList boxes, options, expected;
    };
    const Case cases[] = {
        {"fran", "pointsale", {"custid"}, {}, {"custid=" + QString::number(ani)}},
        {"customerdetail", "CustomerDetail", {"custid", "startdate", "startdatemask", "enddate", "enddatemask"},
         // The window's own change handler chooses "1 Bulan" as the id arrives.
         {"Option3"}, {"Option3", "custid=" + QString::number(ani)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        QWidget *caller = ui::openWindow(QLatin1String(c.window));
        ASSERT_NE(caller, nullptr);
        // The opener's own controls, in the order they are written.
        QStringList writes;
        for (const QString &b : c.boxes) {
            auto *e = caller->findChild<QLineEdit *>(b);
            // custid is emptied first so the picked id is a real change that raises textChanged;
            // the other boxes keep their text.
            e->setText(b == "custid" ? "" : e->text());
            QObject::connect(e, &QLineEdit::textChanged, e, [&writes, b](const QString &t) { writes << b + "=" + t; });
        }
        for (const QString &o : c.options) {
            auto *r = caller->findChild<QRadioButton *>(o);
            // Unchecked first, so toggled fires when the opener's handler checks it during the
            // pick.
            r->setChecked(false);
            QObject::connect(r, &QRadioButton::toggled, r, [&writes, o](bool on) { if (on) writes << o; });
        }
        caller->findChild<QPushButton *>("searchbtn")->click();
        auto *w = ui::loadedForm<findcustomer>("findcustomer");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->flag->text(), QLatin1String(c.key));
        w->Category->setCurrentIndex(1);
        w->SearchText->setText("Ani");
        // Writes made while opening and searching are dropped; only the pick's own writes are
        // compared.
        writes.clear();
        w->SearchText->returnPressed();  // Enter picks
        EXPECT_EQ(writes, c.expected);
        EXPECT_TRUE(w->isHidden());
        ui::unloadAll();
        testsupport::processEvents();
    }

    // Opened with no opener: the pick hides the finder and answers nobody.
    findcustomer *w = openForSale(home);
    w->SearchText->setText("Ani");
    w->SearchText->returnPressed();
    EXPECT_TRUE(w->isHidden());

    w = openForSale(home);
    w->SearchText->setText("nobody");
    // Earlier messages are cleared so the list holds only the empty-list notice.
    messages->clear();
    w->chosebtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Data Kosong"});
    EXPECT_FALSE(w->isHidden());
}

}  // namespace
