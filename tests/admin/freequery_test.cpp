// The free query as the engine reads the text: one statement per click; a
// read fills the grid, takes no write lock and cannot write; a write asks
// first and runs in one transaction.
#include "admin/GeneralQuery.h"
#include "admintest.h"

#include <QFile>
#include <QProcess>
#include <QSqlDriver>
#include <sqlite3.h>

namespace {

class FreeQueryTest : public AdminTest {
protected:
    void SetUp() override
    {
        AdminTest::SetUp();
        testsupport::loginAs(testsupport::addEmployee("Manajer", "manajer", "Rahasia 1", {"managesetting"}));
        q = open<GeneralQuery>("GeneralQuery");
        testsupport::typeText(q->passwdsu, "Rahasia 1");
        testsupport::click(q->Check1, QPoint(6, q->Check1->height() / 2));
        ASSERT_TRUE(q->Check1->isChecked());
    }
    // Types the text over what the box holds, as a person does, and presses Proses.
    void run(const QString &sql, const QList<bool> &answers = {})
    {
        testsupport::pressKey(q->Text1, Qt::Key_A, Qt::ControlModifier);
        testsupport::pressKey(q->Text1, Qt::Key_Backspace);
        testsupport::typeText(q->Text1, sql);
        ASSERT_EQ(q->Text1->toPlainText(), sql);
        messages->clear();
        messages->answers = answers;
        testsupport::click(q->KorrinButton1);
    }
    GeneralQuery *q = nullptr;
};

const QString kAsk = QStringLiteral("Akan mempengaruhi isi database!\n Lanjutkan?");

TEST_F(FreeQueryTest, TheEngineDecidesWhatTheTextIsAndWhetherItWrites)
{
    const bool server = testsupport::onServer();
    if (server)
        db::execute("create function tambah() returns integer language sql as "
                    "$$ insert into customers (custcode) values ('Q3') returning 1 $$");
    const QString boss = db::scalar("select empname from employee where id = 1").toString();
    enum Only { Both, SQLite, Server };
    const struct {
        const char *sql;
        Only only;
        QList<bool> answers;
        QStringList texts;
        int rows;  // rows the grid shows after; -1: the grid is left as it was
        int q3;    // customers Q3 after
    } cases[] = {
        {"select custcode, custname from customers where custcode like 'Q%' order by custcode", Both, {}, {}, 2, 0},
        {"  SELECT custcode FROM customers WHERE custcode = 'Q1';", Both, {}, {}, 1, 0},
        {"with q as (select custcode from customers where custcode like 'Q%') select * from q", Both, {}, {}, 2, 0},
        {"select 1 from employee where id = 1 /* ; */ -- ; select 2", Both, {}, {}, 1, 0},
        {"select 1; select 2", Both, {}, {"Query salah!"}, -1, 0},
        {"select $$a$$; delete from employee", Both, {}, {"Query salah!"}, -1, 0},
        {"select E'\\''; commit; update employee set empname='HACKED' where id=1; --'", Both, {}, {"Query salah!"},
         -1, 0},
        {"update customers set custcode = 'Q3' where custcode = 'Q2'", Both, {false}, {kAsk}, -1, 0},
        {"update customers set custcode = 'Q3' where custcode = 'Q2'", Both, {true}, {kAsk, "Query Successfull!"}, -1,
         1},
        {"-- hanya komentar", Both, {}, {"Query salah!"}, -1, 0},
        {"   ", Both, {}, {"Query salah!"}, -1, 0},
        {"select nosuchcolumn from customers", Both, {}, {"Query salah!"}, -1, 0},
        // A setting of the connection takes effect only once the user agrees.
        {"pragma query_only = 1", SQLite, {false}, {kAsk}, -1, 0},
        // The read that turns out to write is undone, then asked about.
        {"select tambah()", Server, {false}, {kAsk}, -1, 0},
        {"select tambah()", Server, {true}, {kAsk, "Query Successfull!"}, -1, 1},
    };
    for (const auto &c : cases) {
        if (c.only == (server ? SQLite : Server)) continue;
        SCOPED_TRACE(c.sql);
        db::execute("delete from customers where custcode in ('Q1', 'Q2', 'Q3')");
        db::execute("insert into customers (custcode, custname) values ('Q1', 'Satu'), ('Q2', 'Dua')");
        const int staff = count("employee");
        q->DataGrid1->show();
        const QAbstractItemModel *before = q->DataGrid1->model();
        run(QString::fromUtf8(c.sql), c.answers);
        EXPECT_EQ(messages->texts(), c.texts);
        const bool done = c.texts.contains("Query Successfull!");
        EXPECT_EQ(q->DataGrid1->isHidden(), done);
        if (c.rows >= 0) {
            ASSERT_NE(q->DataGrid1->model(), before);
            EXPECT_EQ(q->DataGrid1->model()->rowCount(), c.rows);
        } else {
            EXPECT_EQ(q->DataGrid1->model(), before);
        }
        EXPECT_EQ(db::scalar("select count(*) from customers where custcode = 'Q3'").toInt(), c.q3);
        EXPECT_EQ(count("employee"), staff);
        EXPECT_EQ(db::scalar("select empname from employee where id = 1").toString(), boss);
        // Whatever the text was, the program saves as before.
        db::Transaction tx;
        db::execute("insert into Log (notes) values ('masih bisa')");
        tx.commit();
    }
}

// A read in the free query takes no write lock: another workstation's save
// goes through while the read is still open.
TEST_F(FreeQueryTest, AnotherWorkstationSavesWhileAReadIsOpen)
{
    // A save held back fails within seconds rather than half a minute.
    QFile link(db::programPath("conString.udl"));
    ASSERT_TRUE(link.open(QIODevice::ReadOnly));
    const QString line = QString::fromUtf8(link.readAll()).trimmed().split('\n').last();
    link.close();
    ASSERT_TRUE(link.open(QIODevice::WriteOnly | QIODevice::Truncate));
    link.write(("[oledb]\n" + line + ";Lock Timeout=5\n").toUtf8());
    link.close();
    db::closeConnection();

    struct Workstation {
        QString folder;
        int exitCode = -1;
        QByteArray error;
    } other{program->folder()};
    QProcess waiter;
    if (!testsupport::onServer()) {
        // The read calls this function on its open row: the other workstation
        // saves from inside it.
        const QVariant handle = db::connection().driver()->handle();
        sqlite3 *h = *static_cast<sqlite3 *const *>(handle.constData());
        sqlite3_create_function_v2(
            h, "tahan", 0, SQLITE_UTF8, &other,
            [](sqlite3_context *context, int, sqlite3_value **) {
                auto *o = static_cast<Workstation *>(sqlite3_user_data(context));
                QProcess p;
                p.start(QStringLiteral(NORV_WORKER), {o->folder, "numbers", "1"});
                p.waitForFinished(120000);
                o->exitCode = p.exitCode();
                o->error = p.readAllStandardError();
                sqlite3_result_int(context, o->exitCode);
            },
            nullptr, nullptr, nullptr);
        run("select tahan() as hasil from employee where id = 1");
    } else {
        // The read waits for a key the other workstation holds until it has saved.
        waiter.start(QStringLiteral(NORV_WORKER), {program->folder(), "afterwaiter", "424242"});
        ASSERT_TRUE(waiter.waitForReadyRead(120000)) << waiter.readAllStandardError().toStdString();
        run("select count(*) as hasil from employee, (select pg_advisory_xact_lock_shared(424242)) k "
            "where employee.id = 1");
        ASSERT_TRUE(waiter.waitForFinished(60000));
        other.exitCode = waiter.exitCode();
        other.error = waiter.readAllStandardError();
    }
    EXPECT_EQ(other.exitCode, 0) << other.error.toStdString();
    EXPECT_EQ(messages->texts(), QStringList{});
    ASSERT_EQ(q->DataGrid1->model()->rowCount(), 1);
    EXPECT_EQ(db::scalar("select count(*) from mutasiakun where keterangan = 'WORKER'").toInt(), 1);
}

}  // namespace
