#include "fixture.h"
#include "pickers/partnerfinders.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "standins.h"

namespace {

class FindCustomerTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        testsupport::loginAs(1, 2);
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
    QStringList codes(findcustomer *w)
    {
        QStringList out;
        for (int r = 0; r < w->DataGrid1->model()->rowCount(); ++r)
            out << ui::rowValue(w->DataGrid1, r, "custcode").toString();
        return out;
    }
    findcustomer *openForSale(qint64 outlet)
    {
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
    w->Check1->click();
    EXPECT_EQ(codes(w), QStringList{"UMUM"});

    w = openForSale(other);
    w->SearchText->setText("an");
    EXPECT_EQ(codes(w), QStringList{"A02"});
    EXPECT_EQ(w->DataGrid1->windowTitle(), "Daftar Customer Outlet Toko");

    // Another caller looks through every outlet.
    w->flag->setText("customerdetail");
    w->Category->setCurrentIndex(0);
    w->SearchText->setText("a0");
    EXPECT_EQ(codes(w), (QStringList{"A01", "A02"}));
    w->SearchText->setText("_0%");  // the pattern characters keep their meaning
    EXPECT_EQ(codes(w), (QStringList{"A01", "A02"}));
}

TEST_F(FindCustomerTest, PickWritesTheIdByKeyOrRefusesAnEmptyList)
{
    const qint64 ani = db::scalar("select id from customers where custcode = 'A01'").toLongLong();
    struct Case {
        const char *key, *window;
        QStringList boxes, options, expected;
    };
    const Case cases[] = {
        {"fran", "pointsale", {"custid"}, {}, {"custid=" + QString::number(ani)}},
        {"customerdetail", "CustomerDetail", {"custid", "startdate", "startdatemask", "enddate", "enddatemask"},
         {"Option3"}, {"custid=" + QString::number(ani), "Option3"}},
        {"0", "pointsale", {"custid"}, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        StandIn *caller = openStandIn(c.window, c.boxes, c.options);
        if (QString(c.key) != "customerdetail") caller->findChild<QLineEdit *>("custid")->setText("");
        caller->writes.clear();
        findcustomer *w = openForSale(home);
        w->flag->setText(c.key);
        w->SearchText->setText("Ani");
        w->SearchText->returnPressed();  // Enter picks
        EXPECT_EQ(caller->writes, c.expected);
        EXPECT_TRUE(w->isHidden());
    }

    findcustomer *w = openForSale(home);
    w->SearchText->setText("nobody");
    messages->clear();
    w->chosebtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Data Kosong"});
    EXPECT_FALSE(w->isHidden());
}

}  // namespace
