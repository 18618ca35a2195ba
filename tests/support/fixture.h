#pragma once
// A fresh program folder with its data-link file and a new database for each
// test, the message recorder, and a helper that logs a user in.
#include "platform/ui/messages.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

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

}  // namespace testsupport

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::unique_ptr<testsupport::TempProgram> program;
    std::unique_ptr<ui::MessageRecorder> messages;
};
