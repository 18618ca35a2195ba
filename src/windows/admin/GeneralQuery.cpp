/*
 * Admin window that runs typed SQL behind the user's own password. Check1 unlocks the query frame
 * only when the password check passes, and lock resets the frame. A run checks the unlock, the
 * text and the settings right, then tries the statement as a read: a read fills a new model that
 * is swapped into the grid. When the engine reports a write, the user is asked and the statement
 * runs in a transaction. A db::Error, or any other outcome, ends in "Query salah!".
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
const QString kNoAccess = QStringLiteral("Anda Tidak Mempunyai Akses Manager");
}

GeneralQuery::GeneralQuery(QWidget *parent) : Form(parent)
{
    setupUi(this);
    // The window opens locked with an empty text box.
    lock(false);
    // This placeholder gives runRead a model to replace on the first successful read.
    DataGrid1->setModel(new QStandardItemModel(DataGrid1));
    on(Check1, &QCheckBox::clicked, &GeneralQuery::Check1_Click);
    on(KorrinButton1, &QPushButton::clicked, &GeneralQuery::KorrinButton1_Click);
    on(KorrinButton2, &QPushButton::clicked, &GeneralQuery::KorrinButton2_Click);
}

void GeneralQuery::lock(bool unlocked)
{
    // Blocks Check1's signals while its state is set from code.
    const QSignalBlocker block(Check1);
    Check1->setChecked(unlocked);
    Frame1->setEnabled(unlocked);
    if (!unlocked) Text1->clear();
}

void GeneralQuery::Check1_Click()
{
    // The checkbox state follows the password result, not the click itself.
    const bool pass = admin::ownPasswordPasses(passwdsu->text());
    if (!pass) ui::msgbox(kNoAccess);
    lock(pass);
}

db::FreeRead GeneralQuery::runRead(const QString &sql)
{
    // The new model is built off-screen; the grid keeps its old rows until the read succeeds.
    auto *model = new QStandardItemModel(DataGrid1);
    db::FreeRead outcome = db::FreeRead::Nothing;
    try {
        outcome = db::runFreeRead(
            sql,
            [model](const QSqlRecord &fields) {
                // The header callback sets the columns from the statement's field names.
                model->setColumnCount(fields.count());
                for (int c = 0; c < fields.count(); ++c) model->setHeaderData(c, Qt::Horizontal, fields.fieldName(c));
            },
            [model](const QVariantList &values) {
                QList<QStandardItem *> row;
                for (const QVariant &v : values) {
                    auto *item = new QStandardItem;
                    item->setData(v, Qt::DisplayRole);
                    item->setEditable(false);
                    row << item;
                }
                model->appendRow(row);
            });
    } catch (...) {
        // The unused model is freed and the error is rethrown; KorrinButton1_Click catches only
        // db::Error.
        delete model;
        throw;
    }
    // Nothing or Writes leave the grid as it was.
    if (outcome != db::FreeRead::Done) {
        delete model;
        return outcome;
    }
    QAbstractItemModel *old = DataGrid1->model();
    QItemSelectionModel *oldSelection = DataGrid1->selectionModel();
    DataGrid1->setModel(model);
    // setModel leaves the old selection model and the old model alive, so both are deleted after
    // the swap.
    delete oldSelection;
    delete old;
    // The grid is shown again in case a previous write hid it.
    DataGrid1->show();
    return outcome;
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
    // The engine reads the text: one statement per click, and a statement
    // that writes (whatever its first word) asks first and runs under the
    // write lock; a read runs without it, unable to write.
    try {
        // Every text is tried as a read first; only a Writes outcome goes further.
        const db::FreeRead read = runRead(sql);
        if (read == db::FreeRead::Done) return;
        if (read == db::FreeRead::Writes) {
            if (!ui::ask(QStringList{QStringLiteral("Akan mempengaruhi isi database!"), QStringLiteral(" Lanjutkan?")}))
                return;
            {
                // An exception from runFreeWrite skips the commit and goes to the catch below.
                db::Transaction tx;
                db::runFreeWrite(sql);
                tx.commit();
            }
            // The grid is hidden because its rows may no longer match the database.
            DataGrid1->hide();
            ui::msgbox(QStringLiteral("Query Successfull!"));
            return;
        }
    } catch (const db::Error &) {
    }
    // Reached on a db::Error, and on any read outcome other than Done or Writes.
    ui::msgbox(QStringLiteral("Query salah!"));
}

void GeneralQuery::KorrinButton2_Click() { hideForm(); }
