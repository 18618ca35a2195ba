#include "fixture.h"

#include "core/passwords.h"
#include "core/session.h"
#include "core/startup.h"
#include "platform/db/database.h"
#include "platform/shell/shell.h"
#include "platform/ui/registry.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>

namespace testsupport {

TempProgram::TempProgram()
{
    db::setProgramFolder(m_dir.path());
    core::startDatabase();
    // The built-in user gets a known password so tests can log in.
    core::setEmployeePassword(1, "admin");
}

TempProgram::~TempProgram()
{
    ui::unloadAll();
    processEvents();
    db::closeConnection();
    db::setProgramFolder(QString());
}

void loginAs(int employeeId, int slot)
{
    core::LoginValues &v = core::loginValues();
    v.logintableid = QString::number(slot);
    v.loginid = QString::number(employeeId);
    v.writername = db::scalar("select empname from employee where id = ?", {employeeId}).toString();
}

int addEmployee(const QString &name, const QString &username, const QString &password, const QStringList &rights)
{
    const qint64 id = db::insert("insert into employee (empname, username, aktif) values (?, ?, -1)", {name, username});
    for (const QString &r : rights) {
        // Rights are column names chosen by the test itself.
        db::execute(QStringLiteral("update employee set %1 = -1 where id = ?").arg(r), {id});
    }
    core::setEmployeePassword(int(id), password);
    return int(id);
}

void clickCell(QAbstractItemView *view, int row, int column)
{
    const QPoint at = view->visualRect(view->model()->index(row, column)).center();
    const QPointF global = view->viewport()->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &release);
}

void processEvents()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

}  // namespace testsupport

void AppFixture::SetUp()
{
    core::setLightHashing(true);
    messages = std::make_unique<ui::MessageRecorder>();
    core::resetLoginValues();
    shell::setComputerName("TESTPC");
    shell::setOpenHook([](const QString &) {});
    program = std::make_unique<testsupport::TempProgram>();
}

void AppFixture::TearDown()
{
    program.reset();
    messages.reset();
    core::resetLoginValues();
}
