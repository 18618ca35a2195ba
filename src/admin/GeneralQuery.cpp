/*
 * Runs one statement typed by a user who has unlocked the window with their own password.
 * Check1_Click checks the password, and lock() sets the check box, the input frame and the text
 * together. KorrinButton1_Click checks the lock, empty text, the settings right and the
 * single-statement rule, then picks a path from the text's first six characters. Text starting
 * with "select" goes to runSelect, which fills a new read-only grid model inside a transaction it
 * never commits; anything else asks for confirmation and goes to runChange, which commits only if
 * the statement succeeds. Every failure ends in the same "Query salah!" message.
 */
#include "admin/GeneralQuery.h"

#include "admin/adminstore.h"
#include "admin/ownpassword.h"
#include "platform/db/database.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"

#include <QSignalBlocker>
#include <QSqlError>
#include <QSqlRecord>
#include <QItemSelectionModel>
#include <QStandardItemModel>

NORV_REGISTER_WINDOW(GeneralQuery)

namespace {
// Shown both for a wrong password and for a right lost after unlocking.
const QString kNoAccess = QStringLiteral("Anda Tidak Mempunyai Akses Manager");
}

GeneralQuery::GeneralQuery(QWidget *parent) : Form(parent)
{
    setupUi(this);
    lock(false);
    // The grid starts with a model of its own, so runSelect always has an old one to delete.
    DataGrid1->setModel(new QStandardItemModel(DataGrid1));
    on(Check1, &QCheckBox::clicked, &GeneralQuery::Check1_Click);
    on(KorrinButton1, &QPushButton::clicked, &GeneralQuery::KorrinButton1_Click);
    on(KorrinButton2, &QPushButton::clicked, &GeneralQuery::KorrinButton2_Click);
}

void GeneralQuery::lock(bool unlocked)
{
    // Check1's signals stay blocked while code sets its state.
    const QSignalBlocker block(Check1);
    Check1->setChecked(unlocked);
    Frame1->setEnabled(unlocked);
    // Locking also drops the typed statement.
    if (!unlocked) Text1->clear();
}

// Every click checks the password again; the check box then follows the result, not the click.
void GeneralQuery::Check1_Click()
{
    const bool pass = admin::ownPasswordPasses(passwdsu->text());
    if (!pass) ui::msgbox(kNoAccess);
    lock(pass);
}

// The whole result is built in a new model first. On any error that model is deleted and the grid
// keeps its previous result; the swap happens only on success.
bool GeneralQuery::runSelect(const QString &sql)
{
    // Read inside a unit that is never committed: whatever the text does
    // besides reading (a second statement, a function with effects) is undone.
    auto *model = new QStandardItemModel(DataGrid1);
    {
        db::Transaction tx;
        QSqlQuery q(db::connection());
        q.setForwardOnly(true);
        if (!q.exec(sql)) {
            delete model;
            return false;
        }
        const QSqlRecord fields = q.record();
        model->setColumnCount(fields.count());
        for (int c = 0; c < fields.count(); ++c) model->setHeaderData(c, Qt::Horizontal, fields.fieldName(c));
        while (q.next()) {
            QList<QStandardItem *> row;
            for (int c = 0; c < fields.count(); ++c) {
                auto *item = new QStandardItem;
                item->setData(q.value(c), Qt::DisplayRole);
                item->setEditable(false);
                row << item;
            }
            model->appendRow(row);
        }
        // Catches errors that appear only while stepping through rows.
        if (q.lastError().isValid()) {
            delete model;
            return false;
        }
    }
    QAbstractItemModel *old = DataGrid1->model();
    QItemSelectionModel *oldSelection = DataGrid1->selectionModel();
    DataGrid1->setModel(model);
    // setModel does not delete the old selection model or the old model, and the old model is a
    // child of DataGrid1, so both are deleted here after the swap.
    delete oldSelection;
    delete old;
    DataGrid1->show();
    return true;
}

// Commits only when exec succeeds; on failure the transaction ends uncommitted.
bool GeneralQuery::runChange(const QString &sql)
{
    db::Transaction tx;
    QSqlQuery q(db::connection());
    if (!q.exec(sql)) return false;  // rolled back as the unit ends
    tx.commit();
    return true;
}

void GeneralQuery::KorrinButton1_Click()
{
    if (!Check1->isChecked()) {
        ui::msgbox(QStringLiteral("Masukan Password!"));
        return;
    }
    const QString sql = Text1->toPlainText();
    if (sql.isEmpty()) {
        ui::msgbox(QStringLiteral("Query tidak boleh kosong!"));
        Text1->setFocus();
        return;
    }
    // The right may have been taken away since the window was unlocked.
    if (!admin::loggedInHoldsSettings()) {
        ui::msgbox(kNoAccess);
        lock(false);
        return;
    }
    // One statement per click on either engine: the server would run every
    // statement of the text, the file engine only the first.
    if (!admin::oneStatement(sql)) {
        ui::msgbox(QStringLiteral("Query salah!"));
        return;
    }
    bool ok = false;
    try {
        // The test is case-sensitive on the first six characters, so "SELECT" or leading spaces
        // take the change path with its warning.
        if (sql.left(6) == QLatin1String("select")) {
            ok = runSelect(sql);
        } else {
            // Declining returns without any message.
            if (!ui::ask(QStringList{QStringLiteral("Akan mempengaruhi isi database!"), QStringLiteral(" Lanjutkan?")}))
                return;
            ok = runChange(sql);
            if (ok) {
                // After a change the grid is hidden; its old rows no longer match the data.
                DataGrid1->hide();
                ui::msgbox(QStringLiteral("Query Successfull!"));
                return;
            }
        }
    } catch (const db::Error &) {
        // A db::Error from either path ends in the same message as a false result.
        ok = false;
    }
    if (!ok) ui::msgbox(QStringLiteral("Query salah!"));
}

void GeneralQuery::KorrinButton2_Click() { hideForm(); }
