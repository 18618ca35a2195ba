// Report keys of the account browser and the transfer windows. Each reads
// its values from its window when the print window runs it.
#include "cashbank/accountbook.h"
#include "cashbank/masterbuku.h"
#include "cashbank/transferkas.h"
#include "cashbank/transfers.h"
#include "core/moneytext.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/registry.h"
#include "printing/reportkeys.h"

namespace {

masterbuku *browser() { return ui::loadedForm<masterbuku>(QStringLiteral("masterbuku")); }

report::Report &transferVoucher(qint64 id)
{
    return printing::bindLayout(QStringLiteral("CRBuktiTransferKasReport"), "select * from transferkas where id = ?", {id});
}

}  // namespace

// The transfer of the list's current row (its hidden id).
NORV_REGISTER_REPORT_KEY("crbuktitransferkas", []() -> report::Report & {
    qint64 id = 0;
    if (auto *w = ui::loadedForm<transferkas>(QStringLiteral("transferkas")))
        id = ui::currentValue(w->DataGrid1, QStringLiteral("id")).toLongLong();
    return transferVoucher(id);
})

// The transfer this workstation has just saved, by its id.
NORV_REGISTER_REPORT_KEY("crbuktitransferkasload", []() -> report::Report & {
    return transferVoucher(cashbank::lastSavedTransfer());
})

// Every ledger line of the movement number of the browser's current line.
NORV_REGISTER_REPORT_KEY("crakun", []() -> report::Report & {
    masterbuku *b = browser();
    const QString number = b ? ui::currentValue(b->DataGrid1, QStringLiteral("nomutasi")).toString() : QString();
    report::Report &r = printing::bindLayout(QStringLiteral("CRMutasiBankReport"),
                                             "select * from mutasiakun where nomutasi = ? order by id", {number});
    r.setTitle(b ? b->norekening2->currentText() : QString());
    return r;
})

// The month movement card the browser has just built.
NORV_REGISTER_REPORT_KEY("crmutasikasdummydetail", []() -> report::Report & {
    masterbuku *b = browser();
    report::Report &r = printing::bindLayout(QStringLiteral("CRMutasiDetailReport"),
                                             QStringLiteral("select * from %1 order by id").arg(cashbank::dummyMutasi()));
    if (b)
        r.setTitle(QStringLiteral("Mutasi ") + b->norekening2->currentText() + QStringLiteral(" Periode ") +
                   core::getNamaBulan(b->combomonth->currentText().toInt()) + QStringLiteral(" ") +
                   b->comboyear->currentText().trimmed());
    return r;
})

// The account's month balance rows of the browsed year, newest first.
NORV_REGISTER_REPORT_KEY("crkasbesar", []() -> report::Report & {
    masterbuku *b = browser();
    const int year = b ? b->comboyear->currentText().trimmed().toInt() : 0;
    report::Report &r = printing::bindLayout(QStringLiteral("CRKasBankReport"),
                                             "select * from kasakun where codeacct = ? and transdate >= ? and "
                                             "transdate <= ? order by transdate desc, id desc",
                                             {b ? b->account() : QString(), db::date(QDate(year, 1, 1)),
                                              db::date(QDate(year, 12, 31))});
    r.setTitle(b ? b->norekening2->currentText() : QString());
    return r;
})

// The account's movement lines of the browser's period, oldest first, with
// the browsed month's and year's figures.
NORV_REGISTER_REPORT_KEY("crmutasitabelakun", []() -> report::Report & {
    masterbuku *b = browser();
    const QDate from = b ? core::parseDateValue(b->startdate->text()) : QDate();
    const QDate to = b ? core::parseDateValue(b->enddate->text()) : QDate();
    report::Report &r = printing::bindLayout(QStringLiteral("CRMutasiTableReport"),
                                             "select * from mutasiakun where codeacct = ? and transdate >= ? and "
                                             "transdate <= ? order by transdate asc, id",
                                             {b ? b->account() : QString(), db::date(from), db::date(to)});
    if (!b) return r;
    r.setTitle(QStringLiteral("LAPORAN MUTASI ") + b->norekening2->currentText());
    r.setText(QStringLiteral("Text2"),
              QStringLiteral("Periode : ") + core::ddMmmYyyy(from) + QStringLiteral(" - ") + core::ddMmmYyyy(to));
    r.setText(QStringLiteral("Text3"), b->sawalbulan->text());
    r.setText(QStringLiteral("Text4"), b->mdbulan->text());
    r.setText(QStringLiteral("Text5"), b->mkbulan->text());
    r.setSubtitle(b->sakhirtahun->text());
    return r;
})
