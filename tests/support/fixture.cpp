/*
 * Points the program folder at a temporary directory and, on the server engine, writes a data-link
 * file naming a fresh PostgreSQL database made through a separate admin connection. It then either
 * builds one schema version or starts the database as the program does. Other helpers log users
 * in, add employees, install triggers that refuse writes, and send mouse and key events to widgets
 * and grid cells, draining queued events afterwards. AppFixture builds the message recorder before
 * the TempProgram and tears the program down first.
 */
#include "fixture.h"

#include <QLineEdit>
#include <QTest>

#include "core/passwords.h"
#include "core/session.h"
#include "core/startup.h"
#include "platform/db/database.h"
#include "platform/shell/shell.h"
#include "platform/ui/registry.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace testsupport {

namespace {
// qgetenv gives an empty array both for an unset variable and for one set to nothing, so either
// case falls back.
QString env(const char *name, const char *fallback)
{
    const QByteArray v = qgetenv(name);
    return QString::fromLocal8Bit(v.isEmpty() ? QByteArray(fallback) : v);
}

// Creating and dropping databases runs on a connection of its own.
QSqlDatabase serverAdmin()
{
    const QString name = QStringLiteral("norvtest-admin");
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen()) return db;
        db.open();
        return db;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", name);
    db.setHostName(env("NORV_TEST_PGHOST", "127.0.0.1"));
    db.setPort(env("NORV_TEST_PGPORT", "5432").toInt());
    db.setUserName(env("NORV_TEST_PGUSER", "postgres"));
    db.setDatabaseName(QStringLiteral("postgres"));
    if (!db.open()) qFatal("test server not reachable: %s", qPrintable(db.lastError().text()));
    // Lowering notices to warnings keeps DROP DATABASE IF EXISTS quiet when the database is
    // absent.
    QSqlQuery(db).exec("SET client_min_messages = warning");
    return db;
}

// Any failed statement aborts the process with the statement and the server's error.
void adminExec(const QString &sql)
{
    QSqlQuery q(serverAdmin());
    if (!q.exec(sql)) qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
}

// The name depends only on table and event, with a different prefix per event, so an update
// refusal and an insert refusal can share one table. Each pair can be installed once per database.
void refuse(const QString &table, const QString &message, const QString &event)
{
    // Table, message and event are the test's own words, never outside input.
    const QString name =
        (event == QLatin1String("update") ? QStringLiteral("refuse_") : QStringLiteral("refuse_insert_")) + table;
    if (db::engine() == db::Engine::PostgreSQL) {
        // PostgreSQL triggers must call a function, so a plpgsql function of the same name that
        // raises the message is created first.
        db::execute(QStringLiteral("create function %1() returns trigger as $$ begin raise exception '%2'; "
                                   "end $$ language plpgsql")
                        .arg(name, message));
        db::execute(QStringLiteral("create trigger %1 before %2 on %3 for each row execute function %1()")
                        .arg(name, event, table));
        return;
    }
    // On SQLite, raise(abort) inside a before trigger aborts the statement with the message as its
    // error.
    db::execute(QStringLiteral("create trigger %1 before %2 on %3 begin select raise(abort, '%4'); end")
                    .arg(name, event, table, message));
}
}  // namespace

void refuseUpdates(const QString &table, const QString &message) { refuse(table, message, QStringLiteral("update")); }
void refuseInserts(const QString &table, const QString &message) { refuse(table, message, QStringLiteral("insert")); }

// The comparison ignores case; an unset variable or any other value means SQLite.
bool onServer() { return env("NORV_TEST_ENGINE", "sqlite").compare("postgresql", Qt::CaseInsensitive) == 0; }

QString newServerDatabase(QString *name)
{
    // The process id keeps parallel test processes apart, and the counter keeps successive
    // programs in one process apart; e.g. the second call in process 4242 gives norvtest_4242_2.
    static int counter = 0;
    // Names come from the process id and a counter only.
    *name = QStringLiteral("norvtest_%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
    adminExec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(*name));
    // Copying the template's files costs the server less than writing them
    // through its log, the default from version 15 on.
    static const bool fileCopy = [] {
        QSqlQuery q(serverAdmin());
        return q.exec(QStringLiteral("show server_version_num")) && q.next() && q.value(0).toInt() >= 150000;
    }();
    // template0 is the template that accepts a chosen encoding.
    adminExec(QStringLiteral("CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0%2")
                  .arg(*name, fileCopy ? QStringLiteral(" STRATEGY FILE_COPY") : QString()));
    // TempProgram writes this line under the [oledb] header of the data-link file.
    return QStringLiteral("Provider=PostgreSQL;Data Source=%1:%2;Initial Catalog=%3;User ID=%4")
        .arg(env("NORV_TEST_PGHOST", "127.0.0.1"), env("NORV_TEST_PGPORT", "5432"), *name,
             env("NORV_TEST_PGUSER", "postgres"));
}

void dropServerDatabase(const QString &name)
{
    adminExec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
}

// The program folder is set first so programPath resolves inside the temporary directory, and the
// data link is written before any call reads it. On SQLite m_serverDatabase stays empty, so the
// destructor drops nothing.
TempProgram::TempProgram(int schemaVersion)
{
    db::setProgramFolder(m_dir.path());
    if (onServer()) {
        QFile link(db::programPath("conString.udl"));
        if (!link.open(QIODevice::WriteOnly)) qFatal("cannot write the data link");
        link.write("[oledb]\n");
        link.write(newServerDatabase(&m_serverDatabase).toUtf8());
        link.write("\n");
    }
    // With a schema version only the data link and that version's tables are made. The default of
    // -1 runs the full startup and sets the built-in user's password.
    if (schemaVersion >= 0) {
        db::ensureDataLink();
        db::bootstrapSchema(schemaVersion);
        return;
    }
    core::startDatabase();
    // The built-in user gets a known password so tests can log in.
    core::setEmployeePassword(1, "admin");
}

// Windows are unloaded and their deferred deletions run before the connection closes. The server
// database is then dropped with FORCE, which also ends any session still connected. The directory
// is removed afterwards as the member is destroyed.
TempProgram::~TempProgram()
{
    ui::unloadAll();
    processEvents();
    db::closeConnection();
    db::setProgramFolder(QString());
    if (!m_serverDatabase.isEmpty()) dropServerDatabase(m_serverDatabase);
}

// Slot and employee id are stored as strings; the writer name is read from the employee table.
void loginAs(int employeeId, int slot)
{
    core::LoginValues &v = core::loginValues();
    v.logintableid = QString::number(slot);
    v.loginid = QString::number(employeeId);
    v.writername = db::scalar("select empname from employee where id = ?", {employeeId}).toString();
}

int addEmployee(const QString &name, const QString &username, const QString &password, const QStringList &rights)
{
    // The -1 given to aktif is also the value each right's column receives below.
    const qint64 id = db::insert("insert into employee (empname, username, aktif) values (?, ?, -1)", {name, username});
    for (const QString &r : rights) {
        // Rights are column names chosen by the test itself.
        db::execute(QStringLiteral("update employee set %1 = -1 where id = ?").arg(r), {id});
    }
    core::setEmployeePassword(int(id), password);
    return int(id);
}

// Events go straight to the viewport at the cell's centre; unlike editCell, the cell is not
// scrolled into view first.
void clickCell(QAbstractItemView *view, int row, int column)
{
    const QPoint at = view->visualRect(view->model()->index(row, column)).center();
    const QPointF global = view->viewport()->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &release);
}

bool editCell(QAbstractItemView *view, int row, int column, const QString &text, CellEdit how)
{
    // A person acts on the window as it stands once pending work has run.
    processEvents();
    const QModelIndex cell = view->model()->index(row, column);
    view->scrollTo(cell);
    const QPoint at = view->visualRect(cell).center();
    QWidget *viewport = view->viewport();
    const auto openEditor = [viewport]() -> QLineEdit * {
        for (QLineEdit *e : viewport->findChildren<QLineEdit *>())
            if (e->isVisible()) return e;
        return nullptr;
    };
    // Only this path goes through the window handle, so the window system delivers the full press,
    // release and double-click sequence; the cell must therefore lie inside the top window.
    if (how == CellEdit::DoubleClick) {
        // Through the window, as the platform delivers it: press, release,
        // press, double-click, release.
        QWidget *top = view->window();
        const QPoint onWindow = viewport->mapTo(top, at);
        if (!top->rect().contains(onWindow)) {
            ADD_FAILURE() << "the cell lies outside its window: a person can't double-click it";
            return false;
        }
        QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, onWindow);
    } else {
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
        if (how == CellEdit::F2) QTest::keyClick(view, Qt::Key_F2);
    }
    // Typing sends the first character to the view, which opens the editor with it, and the rest
    // to the editor; there is no select-all, because the editor starts with that key.
    if (how == CellEdit::Typing) {
        // The first key typed on the cell opens its editor with that key.
        if (text.isEmpty()) return false;
        QTest::keyClicks(view, text.left(1));
        QLineEdit *editor = openEditor();
        if (!editor) return false;
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        processEvents();
        return true;
    }
    // Only a visible QLineEdit under the viewport counts as the editor; an editor of another type
    // gives false.
    QLineEdit *editor = openEditor();
    if (!editor) return false;
    // Ctrl+A selects the editor's current text so the typed text, or Delete for empty text,
    // replaces it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(editor, Qt::Key_Delete);
    else
        QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    processEvents();
    return true;
}

namespace {
// ADD_FAILURE marks the test failed but lets it continue; callers then skip the input.
bool reachable(QWidget *control)
{
    if (control->isVisible() && control->isEnabled()) return true;
    ADD_FAILURE() << control->objectName().toStdString() << " is hidden or disabled";
    return false;
}

// Press and release are delivered synchronously with sendEvent, without the window system.
void sendKey(QWidget *control, int key, const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(control, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(control, &release);
}
}  // namespace

void click(QWidget *control, std::optional<QPoint> point)
{
    if (!reachable(control)) return;
    const QPoint at = point.value_or(control->rect().center());
    const QPointF global = control->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(control, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control, &release);
}

void typeText(QWidget *control, const QString &text)
{
    if (!reachable(control)) return;
    // The key code of a printable character is its upper-case code point.
    for (const QChar c : text) sendKey(control, c.toUpper().unicode(), QString(c));
}

void pressKey(QWidget *control, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (reachable(control)) sendKey(control, key, QString(), modifiers);
}

// The caller owns the returned area and hands it back to closeMdiFrame, which deletes it.
QMdiArea *openMdiFrame(const QSize &size)
{
    auto *area = new QMdiArea;
    area->resize(size);
    area->show();
    ui::setMdiArea(area);
    return area;
}

void closeMdiFrame(QMdiArea *area)
{
    // Windows are unloaded and their deletions run while the area is still set, before it is
    // detached and deleted.
    ui::unloadAll();
    processEvents();
    ui::setMdiArea(nullptr);
    delete area;
}

// Deferred deletions are sent explicitly because processEvents outside an event loop does not run
// them. The three passes catch deletions and events posted while earlier ones were handled.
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
    // Switched on before the TempProgram is made, so the password set during startup already uses
    // it.
    core::setLightHashing(true);
    messages = std::make_unique<ui::MessageRecorder>();
    core::resetLoginValues();
    shell::setComputerName("TESTPC");
    // The open hook accepts every path and returns true.
    shell::setOpenHook([](const QString &) { return true; });
    program = std::make_unique<testsupport::TempProgram>();
}

void AppFixture::TearDown()
{
    // The program goes first, unloading windows and dropping its database while the recorder still
    // exists.
    program.reset();
    messages.reset();
    core::resetLoginValues();
}
