// Several programs saving into one database at once.
#include "fixture.h"
#include "platform/db/database.h"

#include <QProcess>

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

}  // namespace
