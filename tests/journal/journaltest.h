/*
 * Provides JournalTest, the fixture for the journal tests, built on AppFixture. SetUp first runs
 * the base set-up and then changes user, date and data; TearDown closes the frame and clears the
 * fixed today before the base tear-down. The helpers act on the window's controls in the order a
 * user would: pick sets the category and then the account, addLine then fills the amount, side and
 * note and adds the line, and addEntry adds lines and moves them into the batch. batch flattens
 * the batch table into strings the tests compare.
 */
#pragma once
// Shared set-up of the journal tests: a logged-in user, a fixed today, an
// MDI frame, the cash account offered in the picker, and helpers that drive
// the journal window.
#include "core/settings.h"
#include "fixture.h"
#include "journal/journalstore.h"
#include "journal/jurnalumum.h"
#include "ledger/ledger.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/numbers.h"
#include "platform/ui/registry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QSqlRecord>

class JournalTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        testsupport::loginAs(1);
        ledger::setToday(today);
        // The start date of the books is set inside the fixture's year.
        core::setDBProperty("DBStart", "1/1/2026");
        // The cash box is offered too, so one journal can reach every book.
        db::execute("update assetlist set fixed = 0 where type = '100.001'");
        area = testsupport::openMdiFrame({1366, 768});
    }
    void TearDown() override
    {
        testsupport::closeMdiFrame(area);
        ledger::setToday(QDate());
        AppFixture::TearDown();
    }

    jurnalumum *openJournal()
    {
        ui::openRegisteredEntry("addjurnalumumshort");
        return ui::loadedForm<jurnalumum>("jurnalumum");
    }
    static int categoryOf(const QString &account)
    {
        // Only the first character counts: "1" gives 0, "2" gives 1, "4" gives 2, "5" gives 3,
        // anything else 4. For example "600.001" gives 4, and " 101.007" starts with a space,
        // which toInt reads as 0, so it also gives 4.
        const int head = account.left(1).toInt();
        return head == 1 ? 0 : head == 2 ? 1 : head == 4 ? 2 : head == 5 ? 3 : 4;
    }
    void pick(jurnalumum *w, const QString &account)
    {
        w->Combocategory->setCurrentIndex(categoryOf(account));
        w->Combocategory_Click();
        // Listtypehidden's item i is taken to hold the code of Combo1's item i. If no code
        // matches, no account is selected.
        for (int i = 0; i < w->Listtypehidden->count(); ++i)
            if (w->Listtypehidden->item(i)->text() == account) {
                w->Combo1->setCurrentIndex(i);
                w->Combo1_Click();
            }
    }
    void addLine(jurnalumum *w, const QString &account, const QString &amount, bool debit, const QString &note = {})
    {
        pick(w, account);
        // setText puts the amount in without the box's key filter.
        w->totalexpense->setText(amount);
        (debit ? w->Option1 : w->Option2)->setChecked(true);
        w->notes->setPlainText(note);
        w->Addexpbtn_Click();
    }
    // A balanced entry of one debit and one credit line moved into the batch.
    void addEntry(jurnalumum *w, const QString &debitAccount, const QString &creditAccount, const QString &amount,
                  int debitLines = 1)
    {
        // The amount is split evenly over the debit lines: "20" over 2 lines gives 10 each. An
        // unreadable amount becomes 0.
        for (int i = 0; i < debitLines; ++i)
            addLine(w, debitAccount, ui::numberBoxText(ui::readNumber(amount).value_or(0) / debitLines), true);
        addLine(w, creditAccount, amount, false);
        w->Command1_Click();
    }
    void type(QWidget *box, const QString &keys)
    {
        for (const QChar c : keys) {
            // A backspace is sent as Key_Backspace. Every other character goes as Key_unknown with
            // the character as its text, so the box sees only the text.
            QKeyEvent press(QEvent::KeyPress, c == u'\b' ? Qt::Key_Backspace : Qt::Key_unknown, Qt::NoModifier,
                            QString(c));
            QApplication::sendEvent(box, &press);
        }
    }
    // The batch rows as "id:nomor:jurnalid:type", free rows left out.
    QStringList batch()
    {
        QStringList out;
        for (const QSqlRecord &r : db::rows(QStringLiteral("select id, nomor, jurnalid, type from %1 order by id")
                                                .arg(journal::batchTable()))) {
            // Rows with jurnalid 99 and both nomor and type null are skipped. This is why ids jump
            // between entries in the expected lists, e.g. 2 then 4.
            if (r.value(1).isNull() && r.value(3).isNull() && r.value(2).toInt() == 99) continue;
            out << QStringLiteral("%1:%2:%3:%4")
                       .arg(r.value(0).toString(), r.value(1).isNull() ? "-" : r.value(1).toString(),
                            r.value(2).toString(), r.value(3).isNull() ? "-" : r.value(3).toString());
        }
        return out;
    }
    // The end-of-month balance at the fixture's today.
    double balance(const QString &account) { return ledger::getSaldoAkhirBulan(account, ledger::today()); }

    const QDate today{2026, 3, 15};
    QMdiArea *area = nullptr;
};
