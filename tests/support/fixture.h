#pragma once
// A fresh program folder with its data-link file and a new database for each
// test, the message recorder, and a helper that logs a user in.
#include "platform/ui/messages.h"

#include <QStringList>
#include <QAbstractItemView>
#include <QMdiArea>
#include <QSize>
#include <QTemporaryDir>
#include <ostream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

// Readable QString values in test failures.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << '[' << l.join("\", \"").prepend('"').append('"').toStdString() << ']';
}
QT_END_NAMESPACE

namespace testsupport {

// Sets up a temporary program folder with a new database. Used by the test
// fixture and by the benchmarks.
// The engine is SQLite unless NORV_TEST_ENGINE=postgresql, where every
// program gets a database of its own on the test server (NORV_TEST_PGHOST,
// NORV_TEST_PGPORT, NORV_TEST_PGUSER), dropped again at the end.
class TempProgram {
public:
    // A new database as this build makes it, with the built-in user's
    // password "admin"; or, given a schema version, the tables of that
    // version only, as an earlier build left them.
    explicit TempProgram(int schemaVersion = -1);
    ~TempProgram();
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_serverDatabase;
};

// Makes every update (or insert) of the table fail with the message, on
// either engine (a save that meets a database error).
void refuseUpdates(const QString &table, const QString &message);
void refuseInserts(const QString &table, const QString &message);
// True when the tests run on the database server.
bool onServer();
// The data-link line of a new, empty database on the test server.
QString newServerDatabase(QString *name);
void dropServerDatabase(const QString &name);

// Logs an employee in as the login would: slot, id and name in the login values.
void loginAs(int employeeId = 1, int slot = 2);
// Adds an employee with the given rights (column names) and password; returns its id.
int addEmployee(const QString &name, const QString &username, const QString &password,
                const QStringList &rights = {});
// An MDI frame of the given size that child windows open in, shown; close
// it with closeMdiFrame, which unloads every window first.
QMdiArea *openMdiFrame(const QSize &size);
void closeMdiFrame(QMdiArea *area);
// Lets queued deletions and timers run.
void processEvents();
// A left click of the mouse on one cell of a grid, pressed and released there.
void clickCell(QAbstractItemView *view, int row, int column);
// How a person starts editing a grid cell.
enum class CellEdit { DoubleClick, F2, Typing };
// Edits a grid cell as a person does: opens its editor by a double-click on
// the cell, by clicking it and pressing F2, or by clicking it and typing;
// replaces what the editor holds with the text and presses Enter, then lets
// queued work run. False when no editor opened.
bool editCell(QAbstractItemView *view, int row, int column, const QString &text,
              CellEdit how = CellEdit::DoubleClick);
// A person's input on one control: a left click (in its middle unless a
// point is given), the keys of a text typed one by one, one key. Each fails
// the test when the control is hidden or disabled, since a person could not
// reach it.
void click(QWidget *control, std::optional<QPoint> at = std::nullopt);
void typeText(QWidget *control, const QString &text);
void pressKey(QWidget *control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

}  // namespace testsupport

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::unique_ptr<testsupport::TempProgram> program;
    std::unique_ptr<ui::MessageRecorder> messages;
};
