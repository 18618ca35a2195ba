/*
 * Lists the login table's slots in a grid and deletes one on request: Form_Load fills the grid,
 * Command1_Click removes every row with the current row's loginid and refills it, and
 * closebtn_Click hides and unloads the window.
 */
#include "core/clearloginfrm.h"

#include "platform/db/database.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"

#include <QHeaderView>
#include <QSqlError>
#include <QSqlQueryModel>
#include <QSqlRecord>

NORV_REGISTER_WINDOW(clearloginfrm)

clearloginfrm::clearloginfrm(QWidget *parent) : Form(parent)
{
    setupUi(this);
    m_model = new QSqlQueryModel(this);
    DataGrid1->setModel(m_model);
    on(Command1, &QPushButton::clicked, &clearloginfrm::Command1_Click);
    on(closebtn, &QPushButton::clicked, &clearloginfrm::closebtn_Click);
}

void clearloginfrm::Form_Load() { DisplayGridLogin(); }

void clearloginfrm::DisplayGridLogin()
{
    // The grid browses back and forth, so the query may not be forward-only.
    QSqlQuery query(db::connection());
    // A failing query throws db::Error with the driver's text, so no empty grid is shown in its
    // place.
    if (!query.exec(QStringLiteral("select id, loginid, computername from login order by loginid")))
        throw db::Error(query.lastError().text());
    m_model->setQuery(std::move(query));
    // Read every row now so no statement stays open on the connection.
    while (m_model->canFetchMore()) m_model->fetchMore();
    const char *captions[] = {"id", "Login ID", "Computer Name"};
    for (int c = 0; c < 3; ++c) m_model->setHeaderData(c, Qt::Horizontal, QString::fromLatin1(captions[c]));
    DataGrid1->resizeColumnsToContents();
    DataGrid1->horizontalHeader()->setStretchLastSection(true);
    // Like a bound grid, the first row is the current one.
    if (m_model->rowCount() > 0) DataGrid1->setCurrentIndex(m_model->index(0, 0));
}

void clearloginfrm::Command1_Click()
{
    const bool yes = ui::ask(QStringLiteral("Hapus?"), QStringLiteral("Delete Login"));
    const QModelIndex current = DataGrid1->currentIndex();
    if (!current.isValid()) return;
    // The slot comes from the loginid column of the current row, not from id; with no current row
    // nothing is deleted, whatever the answer.
    const int slot = m_model->record(current.row()).value("loginid").toInt();
    if (!yes) return;
    db::execute("delete from login where loginid = ?", {slot});
    ui::msgbox(QStringLiteral("LOGIN %1 TELAH DI HAPUS").arg(slot));
    // Refilled so the deleted slot disappears and the first remaining row becomes current again.
    DisplayGridLogin();
}

void clearloginfrm::closebtn_Click()
{
    hide();
    ui::unload(QStringLiteral("clearloginfrm"));
}
