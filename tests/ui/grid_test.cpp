#include "fixture.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/messages.h"

#include <QTableView>

namespace {

class GridTest : public AppFixture {};

// The values of every kind a statement gives, as exec() gives them.
QList<QVariantList> statementRows(const QString &sql)
{
    QSqlQuery q = db::exec(sql);
    QList<QVariantList> out;
    while (q.next()) {
        QVariantList row;
        for (int c = 0; c < q.record().count(); ++c) row << q.value(c);
        out << row;
    }
    return out;
}

// A whole number is shown signed, as on SQLite; Qt's server driver gives it
// unsigned when positive.
void expectSame(const QVariant &shown, const QVariant &read, const QString &where)
{
    EXPECT_EQ(shown.typeId(), read.typeId() == QMetaType::ULongLong ? int(QMetaType::LongLong) : read.typeId())
        << qPrintable(where);
    EXPECT_EQ(shown.isNull(), read.isNull()) << qPrintable(where);
    EXPECT_EQ(shown, read) << qPrintable(where);
}

// A keyset list read page after page shows each value as the statement gives
// it (texts of every script, empty and null texts, whole and real numbers),
// continues after the texts it has read, and a page that fails to read
// leaves the rows already shown whole.
TEST_F(GridTest, PagesKeepEveryValueAsTheStatementGivesItAndAFailedPageLeavesTheList)
{
    db::execute("create table gridrows (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, note TEXT, "
                "whole BIGINT, amount DOUBLE PRECISION)");
    const QString names[] = {QStringLiteral("Kué"), QString(), QStringLiteral(""), QStringLiteral("Ωmega 'x'"),
                             QStringLiteral("日本")};
    {
        db::Transaction tx;
        for (int i = 0; i < 600; ++i) {
            const QString name = names[i % 5].isNull() ? QString() : names[i % 5] + QString::number(i % 7);
            db::insert("insert into gridrows (name, note, whole, amount) values (?, ?, ?, ?)",
                       {name, i % 3 == 0 ? QVariant(QString()) : QVariant(QStringLiteral("n%1").arg(i)),
                        i % 4 == 0 ? QVariant() : QVariant(qint64(i) * 1000000007LL),
                        i % 6 == 0 ? QVariant() : QVariant(i * 1.25 - 100)});
        }
        tx.commit();
    }
    const QString select = QStringLiteral("select gridrows.id, name, note, whole, amount from gridrows");
    const QList<QVariantList> expected = statementRows(
        select + (db::engine() == db::Engine::SQLite ? QStringLiteral(" order by name, id")
                                                     : QStringLiteral(" order by name nulls last, id")));
    ASSERT_EQ(expected.size(), 600);

    QTableView grid;
    ui::PagedQueryModel *model =
        ui::bindKeysetGrid(&grid, select, QStringLiteral("1 = 1"), {}, {QStringLiteral("name"), QStringLiteral("gridrows.id")});
    while (model->canFetchMore()) model->fetchMore();
    ASSERT_EQ(model->rowCount(), 600);
    for (int r = 0; r < 600; ++r)
        for (int c = 0; c < 5; ++c) {
            const QString where = QStringLiteral("row %1 column %2").arg(r).arg(c);
            expectSame(model->data(model->index(r, c)), expected[r][c], where);
            expectSame(model->record(r).value(c), expected[r][c], where);
        }

    // The list read again, then its table gone before the second page.
    model = ui::bindKeysetGrid(&grid, select, QStringLiteral("1 = 1"), {}, {QStringLiteral("name"), QStringLiteral("gridrows.id")});
    const int firstPage = model->rowCount();
    ASSERT_TRUE(model->canFetchMore());
    db::execute("drop table gridrows");
    model->fetchMore();
    EXPECT_EQ(messages->messages.size(), 1);
    EXPECT_FALSE(model->canFetchMore());
    EXPECT_EQ(model->rowCount(), firstPage);
    for (int r = 0; r < firstPage; ++r)
        for (int c = 0; c < 5; ++c) expectSame(model->data(model->index(r, c)), expected[r][c], QString::number(r));
}

// A list newest first, read by its first column: pages that end inside the
// rows of one day, and days (and rows without a day) longer than a page,
// still give every row once, in the statement's order, nulls where the
// engine puts them.
TEST_F(GridTest, NewestFirstPagesContinueInsideADay)
{
    db::execute("create table dayrows (id INTEGER PRIMARY KEY AUTOINCREMENT, day DATE, label TEXT)");
    {
        db::Transaction tx;
        for (int i = 0; i < 1400; ++i) {
            // 700 rows without a day, then days of 350, 250 and 100 rows.
            const QVariant day = i % 2 == 0 ? QVariant() : QVariant(db::date(QDate(2024, 1, 1 + (i % 6 == 1 ? 0 : i % 10 == 3 ? 2 : 1))));
            db::insert("insert into dayrows (day, label) values (?, ?)", {day, QStringLiteral("r%1").arg(i % 9)});
        }
        tx.commit();
    }
    const QString select = QStringLiteral("select dayrows.id, day, label from dayrows");
    const QString order = QStringLiteral(" order by dayrows.day desc, label, dayrows.id desc");
    const QList<QVariantList> expected = statementRows(select + QStringLiteral(" where id > 0") + order);
    ASSERT_EQ(expected.size(), 1400);

    QTableView grid;
    ui::PagedQueryModel *model = ui::bindKeysetGrid(&grid, select, QStringLiteral("id > ?"), {0},
                                                    {QStringLiteral("dayrows.day"), QString(), order});
    EXPECT_EQ(model->rowCount(), 256);
    while (model->canFetchMore()) model->fetchMore();
    ASSERT_EQ(model->rowCount(), 1400);
    for (int r = 0; r < 1400; ++r)
        for (int c = 0; c < 3; ++c)
            expectSame(model->data(model->index(r, c)), expected[r][c], QStringLiteral("row %1 column %2").arg(r).arg(c));
}

}  // namespace
