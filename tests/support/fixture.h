#pragma once
// A fresh program folder with its data-link file and a new database for each
// test, the message recorder, and a helper that logs a user in.
#include "platform/ui/messages.h"

#include <QStringList>
#include <QAbstractItemView>
#include <QTemporaryDir>
#include <ostream>
#include <gtest/gtest.h>
#include <memory>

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
class TempProgram {
public:
    TempProgram();
    ~TempProgram();
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// Logs an employee in as the login would: slot, id and name in the login values.
void loginAs(int employeeId = 1, int slot = 2);
// Adds an employee with the given rights (column names) and password; returns its id.
int addEmployee(const QString &name, const QString &username, const QString &password,
                const QStringList &rights = {});
// Lets queued deletions and timers run.
void processEvents();
// A left click of the mouse on one cell of a grid, pressed and released there.
void clickCell(QAbstractItemView *view, int row, int column);

}  // namespace testsupport

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::unique_ptr<testsupport::TempProgram> program;
    std::unique_ptr<ui::MessageRecorder> messages;
};
