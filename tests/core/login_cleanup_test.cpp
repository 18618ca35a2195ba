#include "core/clearloginfrm.h"
#include "fixture.h"
#include "platform/db/database.h"
#include "platform/ui/registry.h"

#include <QSqlQueryModel>
#include <QSqlRecord>

namespace {

class LoginCleanupTest : public AppFixture {
protected:
    clearloginfrm *open()
    {
        return dynamic_cast<clearloginfrm *>(ui::openWindow("clearloginfrm"));
    }
    QList<int> slotsInGrid(clearloginfrm *f)
    {
        QList<int> out;
        for (int r = 0; r < f->gridModel()->rowCount(); ++r)
            out << f->gridModel()->record(r).value("loginid").toInt();
        return out;
    }
    QList<int> slotsInTable()
    {
        QList<int> out;
        for (const QSqlRecord &r : db::rows("select loginid from login order by loginid")) out << r.value(0).toInt();
        return out;
    }
};

TEST_F(LoginCleanupTest, ListsTheSlotsInOrderWithTheirCaptions)
{
    db::execute("insert into login (loginid, computername) values (4, 'KASIR2'), (2, 'KASIR1'), (3, 'GUDANG')");
    clearloginfrm *f = open();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Login Computer ID (LAN) ");
    EXPECT_EQ(slotsInGrid(f), (QList<int>{2, 3, 4}));
    EXPECT_EQ(f->gridModel()->headerData(1, Qt::Horizontal).toString(), "Login ID");
    EXPECT_EQ(f->gridModel()->headerData(2, Qt::Horizontal).toString(), "Computer Name");
    EXPECT_EQ(f->gridModel()->record(1).value("computername").toString(), "GUDANG");
}

TEST_F(LoginCleanupTest, HapusDeletesTheCurrentRowsSlotAndRebuildsTheList)
{
    db::execute("insert into login (loginid, computername) values (2, 'KASIR1'), (3, 'GUDANG'), (4, 'TESTPC')");
    clearloginfrm *f = open();
    f->DataGrid1->setCurrentIndex(f->gridModel()->index(1, 0));
    f->Command1->click();
    ASSERT_EQ(messages->messages.size(), 2);
    EXPECT_EQ(messages->messages[0].text, "Hapus?");
    EXPECT_EQ(messages->messages[0].title, "Delete Login");
    EXPECT_EQ(messages->messages[1].text, "LOGIN 3 TELAH DI HAPUS");
    EXPECT_EQ(slotsInTable(), (QList<int>{2, 4}));
    EXPECT_EQ(slotsInGrid(f), (QList<int>{2, 4}));
}

TEST_F(LoginCleanupTest, AnsweringNoOrAnEmptyListDeletesNothing)
{
    db::execute("insert into login (loginid, computername) values (2, 'KASIR1')");
    clearloginfrm *f = open();
    messages->answers = {false};
    f->Command1->click();
    EXPECT_EQ(messages->texts(), QStringList{"Hapus?"});
    EXPECT_EQ(slotsInTable(), QList<int>{2});

    db::execute("delete from login");
    f->DisplayGridLogin();
    messages->clear();
    f->Command1->click();
    EXPECT_EQ(messages->texts(), QStringList{"Hapus?"});
}

TEST_F(LoginCleanupTest, KeluarClosesTheWindow)
{
    open()->closebtn->click();
    EXPECT_EQ(ui::loaded("clearloginfrm"), nullptr);
}

}  // namespace
