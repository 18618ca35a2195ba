// Several programs saving into one database at once.
#include "fixture.h"
#include "platform/db/database.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <csignal>

namespace {

class WorkstationsTest : public AppFixture {};

TEST_F(WorkstationsTest, TwoProgramsSavingAtOnceLoseNothingAndNeverRepeatANumber)
{
    const int perProgram = 300;
    // This program's own connection must not hold the database meanwhile.
    db::closeConnection();
    QList<QProcess *> programs;
    for (const char *prefix : {"KASIR1-", "KASIR2-"}) {
        auto *p = new QProcess;
        p->start(QStringLiteral(NORV_WORKER),
                 {program->folder(), "shop", QString::fromLatin1(prefix), QString::number(perProgram)});
        programs << p;
    }
    for (QProcess *p : programs) {
        ASSERT_TRUE(p->waitForFinished(600000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        delete p;
    }
    const auto count = [](const char *sql) { return db::scalar(QString::fromLatin1(sql)).toInt(); };
    EXPECT_EQ(count("select count(*) from inventory where itemname like 'KASIR%'"), 2 * perProgram);
    // Every item has its stock month, its search row and its ledger pair.
    EXPECT_EQ(count("select count(distinct itemid) from saldoitem"), 2 * perProgram);
    EXPECT_EQ(count("select count(distinct itemid) from dummyfindform"), 2 * perProgram);
    EXPECT_EQ(count("select count(*) from mutasiakun where keterangan = 'INPUT INVENTORY BARU'"), 4 * perProgram);
    EXPECT_EQ(count("select count(*) from mutasiakun where keterangan = 'WORKER'"), 2 * perProgram);
    // No movement number twice, and the counters run without a gap.
    EXPECT_EQ(count("select count(*) from (select nomutasi from mutasiakun group by nomutasi having count(*) > 1) d"), 0);
    EXPECT_EQ(count("select max(ticketnumber) from mutasiakun where jenis = 'Akun'"),
              count("select count(*) from mutasiakun where jenis = 'Akun'"));
    // The books balance: the opening stock's debits equal its credits.
    const auto sum = [](const char *side) {
        return db::scalar("select sum(amount) from mutasiakun where keterangan = 'INPUT INVENTORY BARU' and dk = ?",
                          {QString::fromLatin1(side)})
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(sum("d"), sum("k"));
    EXPECT_DOUBLE_EQ(sum("d"), 2 * perProgram * 10 * 1000.0);
}

// A workstation that stops in the middle of a save (its network or power
// gone) holds the write lock. A save here waits no longer than the lock wait,
// says the database is busy and writes nothing; the stopped workstation's
// lock is freed (on the server after its idle limit, as the server ends its
// session), and then a save goes through. Both limits come from the data link.
TEST_F(WorkstationsTest, AWorkstationStoppedMidSaveHoldsOthersOnlyForTheLimits)
{
    QFile link(db::programPath("conString.udl"));
    ASSERT_TRUE(link.open(QIODevice::ReadOnly));
    const QString line = QString::fromUtf8(link.readAll()).trimmed().split('\n').last();
    link.close();
    ASSERT_TRUE(link.open(QIODevice::WriteOnly | QIODevice::Truncate));
    link.write(("[oledb]\n" + line + ";Lock Timeout=1;Idle Transaction Timeout=4\n").toUtf8());
    link.close();
    db::closeConnection();

    QProcess worker;
    worker.start(QStringLiteral(NORV_WORKER), {program->folder(), "hold"});
    ASSERT_TRUE(worker.waitForReadyRead(120000)) << worker.readAllStandardError().toStdString();
    ASSERT_EQ(worker.readAllStandardOutput().trimmed(), "ready");
    ASSERT_GT(worker.processId(), 0);
    ::kill(pid_t(worker.processId()), SIGSTOP);
    struct Finish {
        QProcess &p;
        ~Finish()
        {
            const pid_t pid = pid_t(p.processId());
            if (p.state() == QProcess::NotRunning || pid <= 0) return;
            ::kill(pid, SIGKILL);
            p.waitForFinished(10000);
        }
    } finish{worker};

    const auto save = [] {
        try {
            db::Transaction tx;
            db::execute("insert into Log (notes) values ('DI SINI')");
            tx.commit();
        } catch (const db::Error &e) {
            return e.text();
        }
        return QString();
    };
    const auto count = [](const char *notes) {
        return db::scalar("select count(*) from Log where notes = ?", {QString::fromLatin1(notes)}).toInt();
    };
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(save(), "Database sedang dipakai program lain terlalu lama. Coba lagi sebentar lagi.");
    EXPECT_LT(waited.elapsed(), 3500);
    EXPECT_FALSE(db::Transaction::active());
    EXPECT_EQ(count("DI SINI"), 0);

    if (!testsupport::onServer()) {
        // A file database's lock goes with the program that held it.
        worker.kill();
        ASSERT_TRUE(worker.waitForFinished(10000));
    }
    // Each try waits for the lock as long as the lock wait allows.
    QString error;
    do {
        error = save();
    } while (!error.isEmpty() && waited.elapsed() < 30000);
    EXPECT_EQ(error, QString());
    EXPECT_LT(waited.elapsed(), 15000);
    EXPECT_EQ(count("DI SINI"), 1);
    EXPECT_EQ(count("DITAHAN"), 0);
}

}  // namespace
