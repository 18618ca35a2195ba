/*
 * Month-end closing window. The close button starts disabled; ticking Check1 enables it only when
 * the typed password matches the logged-in user's stored one, and any failure locks it again. A
 * close click rechecks the unlock flag and the manageakunting right, then requires today to be the
 * month's last day, the day not closed yet and no ledger data in a later month, and asks for
 * confirmation before closeBooks runs. After a close the window hides and the program ends.
 */
#include "journal/tutupbuku.h"

#include "core/session.h"
#include "core/moneytext.h"
#include "core/passwords.h"
#include "journal/statements.h"
#include "ledger/ledger.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"

// Registers the window, plus a menu entry "tutupbukushort" that opens it through openClosing.
NORV_REGISTER_WINDOW(tutupbuku)
NORV_REGISTER_ENTRY("tutupbukushort", [] { tutupbuku::openClosing(); })

tutupbuku::tutupbuku(QWidget *parent) : Form(parent)
{
    setupUi(this);
    tutupbukuBulanbtn->setEnabled(false);
    on(Check1, &QCheckBox::clicked, &tutupbuku::Check1_Click);
    on(tutupbukuBulanbtn, &QPushButton::clicked, &tutupbuku::tutupbukuBulanbtn_Click);
    on(closebtn, &QPushButton::clicked, &tutupbuku::closebtn_Click);
}

void tutupbuku::openClosing()
{
    auto *w = dynamic_cast<tutupbuku *>(ui::openWindow(QStringLiteral("tutupbuku")));
    if (!w) return;
    // The period shown runs from the bookkeeping period start to the end of today's month.
    const QDate end = core::parseDateValue(ledger::getEndOfMonth(ledger::today()));
    w->periodecap->setText(journal::periodText(journal::periodStart(), end));
}

void tutupbuku::lock()
{
    // Flag, check box and button are reset together so the visible state always matches the flag.
    m_unlocked = false;
    Check1->setChecked(false);
    tutupbukuBulanbtn->setEnabled(false);
}

void tutupbuku::Check1_Click()
{
    // The typed password against the logged-in user's own stored hash.
    if (core::checkEmployeePassword(core::loginid().toInt(), passwdsu->text())) {
        m_unlocked = true;
        // Set explicitly because the click has already toggled the box; success ticks it and lock
        // untick it, whatever the click did.
        Check1->setChecked(true);
        tutupbukuBulanbtn->setEnabled(true);
        return;
    }
    lock();
    ui::msgbox(journal::kNoClosingRight);
}

namespace {
void refuseLaterMonth(const QDate &later)
{
    ui::msgbox(QStringList{QStringLiteral("Buku tidak bisa ditutup: Buku Besar sudah berisi data bulan ") +
                               core::usLocale().toString(later, QStringLiteral("MMMM yyyy")) +
                               QStringLiteral(", sesudah periode ini."),
                           QStringLiteral("Cek Tanggal Komputer Anda")});
}
}  // namespace

bool tutupbuku::insertToHistoryTutupBuku(const QDate &start, const QDate &end)
{
    // True when the period was recorded; otherwise the period is shown in a message and false
    // returned.
    if (journal::insertToHistoryTutupBuku(start, end)) return true;
    ui::msgbox(QStringLiteral("Buku Telah di tutup untuk periode: ") + journal::periodText(start, end));
    return false;
}

void tutupbuku::tutupbukuBulanbtn_Click()
{
    // The right may have been taken away since the window was unlocked.
    if (!m_unlocked || !core::employeeHolds(core::loginid().toInt(), "manageakunting")) {
        lock();
        ui::msgbox(journal::kNoClosingRight);
        return;
    }
    const QDate today = ledger::today();
    const QDate monthEnd = core::parseDateValue(ledger::getEndOfMonth(today));
    // With today 30 April the month end is 30 April and the close goes on; on 29 April it is
    // refused with the dates shown.
    if (today != monthEnd) {
        const QLocale &us = core::usLocale();
        ui::msgbox(QStringList{
            QStringLiteral("Tanggal Sekarang Bukan Akhir Bulan!"), QStringLiteral("Cek Tanggal Komputer Anda"),
            QStringLiteral("Tanggal Akhir Bulan ") + us.toString(today, QStringLiteral("MMMM")) +
                QStringLiteral(" ini adalah Tanggal : ") + us.toString(monthEnd, QStringLiteral("dd MMM yy")),
            QStringLiteral("Tanggal Komputer Anda sekarang : ") + us.toString(today, QStringLiteral("dd MMM yy")),
            QStringLiteral("Pastikan tanggal komputer Anda adalah tanggal akhir bulan")});
        return;
    }
    if (journal::isDayClosed(today)) {
        ui::msgbox(QStringLiteral("Buku Telah di tutup untuk periode ini!"));
        return;
    }
    const QDate later = journal::laterLedgerDate(monthEnd);
    if (later.isValid()) {
        refuseLaterMonth(later);
        return;
    }
    if (!ui::ask(QStringLiteral("Yakin untuk menutup buku periode: ") + periodecap->text() + QStringLiteral("?"),
                 QStringLiteral("Tutup Buku")))
        return;
    const journal::Closing done = journal::closeBooks(today);
    // closeBooks checks closed days and later months itself, since either may have changed while
    // the question was open.
    if (done.result == journal::ClosingResult::AlreadyClosed) {
        ui::msgbox(QStringLiteral("Buku Telah di tutup untuk periode ini!"));
        return;
    }
    if (done.result == journal::ClosingResult::LaterMonth) {
        refuseLaterMonth(done.later);
        return;
    }
    // An existing history record is reported but still counts as a close, so the success messages
    // and the program end follow.
    if (done.result == journal::ClosingResult::HistoryExists)
        ui::msgbox(QStringLiteral("Buku Telah di tutup untuk periode: ") + done.period);
    ui::msgbox(QStringLiteral("Buku Periode : ") + periodecap->text() + QStringLiteral(" telah di Tutup"));
    ui::msgbox(QStringLiteral("(* Peringatan: Tidak Boleh Ada Aktivitas Hari ini, Setelah Tutup Buku *)"));
    ui::msgbox(QStringLiteral("Transaksi boleh dilakukan besok"));
    hideForm();
    ui::msgbox(QStringLiteral("This application will be close!"));
    // The program ends right after the close, matching the warning that no activity may follow
    // today.
    core::endProgram();
}

void tutupbuku::closebtn_Click() { hideForm(); }
