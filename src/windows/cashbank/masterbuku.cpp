/*
 * Browses one account at a time. Form_Load fills two combos row for row from five list tables:
 * norekening2 shows "number - name", and the hidden norekening holds the number that account()
 * reads. A month and year pick a period: accountSummary fills eight balance labels, the month's
 * movement lines from mutasiakun go to DataGrid1 and the year's rows from kasakun go to DataGrid2,
 * with money columns drawn by a money delegate. A supervisor check stores m_supervisor and shows
 * Koreksibtn, which opens koreksiother on the account's sub-category.
 */
#include "cashbank/masterbuku.h"

#include "cashbank/CRMutasi.h"
#include "cashbank/accountbook.h"
#include "cashbank/koreksiother.h"
#include "core/moneytext.h"
#include "core/passwords.h"
#include "core/settings.h"
#include "ledger/ledger.h"
#include "pickers/datekeys.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"
#include "printing/reportkeys.h"

#include <utility>

NORV_REGISTER_WINDOW(masterbuku)
NORV_REGISTER_ENTRY("masterkasshort", [] { masterbuku::openPreset(); })

namespace {

// findText gives -1 for an absent text, which clears the selection, so periodChosen then refuses.
void selectText(QComboBox *box, const QString &text) { box->setCurrentIndex(box->findText(text)); }

}  // namespace

masterbuku::masterbuku(QWidget *parent) : Form(parent)
{
    setupUi(this);
    combomonth->setCurrentIndex(-1);
    // Both grids are read-only and select whole rows, so mutasimonthbtn can test for a current
    // row.
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DataGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    on(norekening2, &QComboBox::activated, &masterbuku::norekening2_Click);
    on(combomonth, &QComboBox::activated, &masterbuku::combomonth_Click);
    on(comboyear, &QComboBox::activated, &masterbuku::comboyear_Click);
    on(Command1, &QPushButton::clicked, &masterbuku::Command1_Click);
    on(Command2, &QPushButton::clicked, &masterbuku::Command2_Click);
    on(Command4, &QPushButton::clicked, &masterbuku::Command4_Click);
    onDo(sdatebtn, &QPushButton::clicked, [this] { pickers::openDatePicker(startdate, startdatemask); });
    onDo(edatebtn, &QPushButton::clicked, [this] { pickers::openDatePicker(enddate, enddatemask); });
    on(printtablebtn, &QPushButton::clicked, &masterbuku::printtablebtn_Click);
    on(mutasimonthbtn, &QPushButton::clicked, &masterbuku::mutasimonthbtn_Click);
    on(mutasimonthdetail, &QPushButton::clicked, &masterbuku::mutasimonthdetail_Click);
    on(mutasimonthtblbtn, &QPushButton::clicked, &masterbuku::mutasimonthtblbtn_Click);
    on(yearcetakbtn, &QPushButton::clicked, &masterbuku::yearcetakbtn_Click);
    on(Check1, &QCheckBox::clicked, &masterbuku::Check1_Click);
    on(Koreksibtn, &QPushButton::clicked, &masterbuku::Koreksibtn_Click);
    onDo(recclosebtn, &QPushButton::clicked, [this] { hideForm(); });
}

void masterbuku::Form_Load()
{
    norekening->clear();
    norekening2->clear();
    struct Source { const char *sql; };
    // Each source yields account number and name; both combos receive the same row, which the
    // index copy in norekening2_Click relies on. Source order fixes list order.
    const Source sources[] = {
        {"select type, name from assetlist where type <> '103.001' and type <> '103.005' and code <> 104 order by type"},
        {"select type, name from liabilitylist where type <> '200.004' and type <> '200.005' order by type"},
        {"select type, name from modallist where code <> 401 order by recid"},
        {"select type, name from pendapatanlist where code <> 101 order by type"},
        {"select type, name from expenselist where type <> '600.001' order by type"},
    };
    for (const Source &s : sources) {
        for (const QSqlRecord &r : db::rows(QLatin1String(s.sql))) {
            norekening2->addItem(r.value(0).toString() + QStringLiteral(" - ") + r.value(1).toString());
            norekening->addItem(r.value(0).toString());
        }
    }
    norekening2->setCurrentIndex(-1);
}

masterbuku *masterbuku::openPreset()
{
    auto *w = dynamic_cast<masterbuku *>(ui::openWindow(QStringLiteral("masterbuku")));
    if (!w) return nullptr;
    w->norekening->setCurrentText(QStringLiteral("100.001"));
    w->comboyear->clear();
    // An unparseable DBStart gives an invalid date whose year is 0, so the list then holds only
    // the current year.
    const int from = core::parseDateValue(core::getDBProperty(QStringLiteral("DBStart"))).year();
    const QDate today = ledger::today();
    for (int y = from > 0 ? from : today.year(); y <= today.year(); ++y) w->comboyear->addItem(QString::number(y));
    // The year is deselected first so that the month click just below returns early; the year
    // click that follows then lists the year.
    w->comboyear->setCurrentIndex(-1);
    selectText(w->combomonth, QString::number(today.month()));
    w->combomonth_Click();
    selectText(w->comboyear, QString::number(today.year()));
    w->comboyear_Click();
    // Choosing the first account reruns norekening_Click, which lists both the month and the year
    // for that account.
    if (w->norekening2->count() > 0) {
        w->norekening2->setCurrentIndex(0);
        w->norekening2_Click();
    }
    return w;
}

QString masterbuku::account() const { return norekening->currentText().trimmed(); }

void masterbuku::DisplaySaldoMasterBuku(const QString &acct, const QDate &date)
{
    const cashbank::AccountSummary s = cashbank::accountSummary(acct, date);
    // The account box and sub-account fields change only for an account found in the chart;
    // subrekening's text is later read as a codeacct code by Koreksibtn.
    if (s.inChart) {
        norekening->setCurrentText(acct.trimmed());
        subrekening->setText(s.subCategory);
        keterangan2->setText(s.classWord);
    }
    const std::pair<QLabel *, double> figures[] = {
        {sawalbulan, s.monthOpening}, {mdbulan, s.monthDebit}, {mkbulan, s.monthCredit}, {sakhirbulan, s.monthClosing},
        {sawaltahun, s.yearOpening},  {mdtahun, s.yearDebit},  {mktahun, s.yearCredit},  {sakhirtahun, s.yearClosing},
    };
    for (const auto &[label, value] : figures) label->setText(core::formatRupiah(value));
}

namespace {
// Amounts in the money pattern, whatever column they come in.
void showMoney(QTableView *grid)
{
    // Column names are matched ignoring case, and a delegate is added only where none is set yet,
    // so rebinding the grid does not stack delegates.
    static const QStringList money = {"amount", "saldoawal", "mutasidebit", "mutasicredit", "saldoakhir"};
    auto *m = qobject_cast<ui::PagedQueryModel *>(grid->model());
    if (!m) return;
    for (int c = 0; c < m->columnCount(); ++c)
        if (money.contains(m->record(-1).fieldName(c), Qt::CaseInsensitive) &&
            !dynamic_cast<ui::RightMoneyDelegate *>(grid->itemDelegateForColumn(c)))
            grid->setItemDelegateForColumn(c, new ui::RightMoneyDelegate(grid));
}
}  // namespace

void masterbuku::DisplayGridMasterAkunperBulan(const QString &sql, const QVariantList &params)
{
    ui::bindPagedGrid(DataGrid1, sql, params);
    showMoney(DataGrid1);
}

void masterbuku::DisplayGridMasterAkunperTahun(const QString &sql, const QVariantList &params)
{
    ui::bindPagedGrid(DataGrid2, sql, params);
    showMoney(DataGrid2);
}

bool masterbuku::periodChosen(QDate *first) const
{
    // Both combos must be chosen; a month text outside 1 to 12 gives an invalid date and a
    // refusal.
    if (combomonth->currentIndex() < 0 || comboyear->currentIndex() < 0) return false;
    *first = QDate(comboyear->currentText().toInt(), combomonth->currentText().toInt(), 1);
    return first->isValid();
}

void masterbuku::listMonth(const QDate &first, const QString &order, const QString &search, bool filter)
{
    QString sql = QStringLiteral("select * from mutasiakun where codeacct = ? and transdate >= ? and transdate <= ?");
    // The month runs from day 1 to the day before the next month's first: for month 2 of a leap
    // year, 1 plus one month less one day ends on day 29.
    QVariantList params = {account(), db::date(first), db::date(first.addMonths(1).addDays(-1))};
    if (filter) {
        // The typed text stays a pattern, as the item list's search does.
        sql += QStringLiteral(" and keterangan like ?");
        params << QStringLiteral("%") + search + QStringLiteral("%");
    }
    DisplayGridMasterAkunperBulan(sql + QStringLiteral(" order by ") + order, params);
}

void masterbuku::listYear(int year)
{
    // The whole calendar year of the account, newest first.
    DisplayGridMasterAkunperTahun("select * from kasakun where codeacct = ? and transdate >= ? and transdate <= ? "
                                  "order by transdate desc, id desc",
                                  {account(), db::date(QDate(year, 1, 1)), db::date(QDate(year, 12, 31))});
}

void masterbuku::norekening2_Click()
{
    // Relies on both combos holding the same rows in the same order.
    norekening->setCurrentIndex(norekening2->currentIndex());
    norekening_Click();
}

void masterbuku::norekening_Click()
{
    // Picking an account resets the period to the current month and year and relists both grids.
    const QDate today = ledger::today();
    DisplaySaldoMasterBuku(account(), today);
    selectText(combomonth, QString::number(today.month()));
    combomonth_Click();
    selectText(comboyear, QString::number(today.year()));
    comboyear_Click();
}

void masterbuku::combomonth_Click()
{
    QDate first;
    if (!periodChosen(&first)) return;
    DisplaySaldoMasterBuku(account(), first);
    listMonth(first, QStringLiteral("transdate desc, nomutasi desc, id desc"));
}

void masterbuku::comboyear_Click()
{
    QDate first;
    if (!periodChosen(&first)) return;
    DisplaySaldoMasterBuku(account(), first);
    listYear(first.year());
}

void masterbuku::Command1_Click()
{
    QDate first;
    if (!periodChosen(&first)) return;
    // An empty account hides only the year grid here.
    if (account().isEmpty()) return DataGrid2->hide();
    DisplaySaldoMasterBuku(account(), first);
    // Orders by id only, unlike the month combo's date-first order.
    listMonth(first, QStringLiteral("id desc"));
    DataGrid1->show();
    DataGrid2->hide();
}

void masterbuku::Command2_Click()
{
    QDate first;
    if (!periodChosen(&first)) return;
    if (account().isEmpty()) {
        DataGrid1->hide();
        DataGrid2->hide();
        return;
    }
    DisplaySaldoMasterBuku(account(), first);
    listYear(first.year());
    DataGrid2->show();
    DataGrid1->hide();
}

void masterbuku::Command4_Click()
{
    QDate first;
    if (!periodChosen(&first)) return;
    if (account().isEmpty()) {
        DataGrid1->hide();
        DataGrid2->hide();
        return;
    }
    DisplaySaldoMasterBuku(account(), first);
    listMonth(first,
              OptNoMutasi->isChecked() ? QStringLiteral("nomutasi desc, transdate desc, id desc")
                                       : QStringLiteral("transdate desc, nomutasi desc, id desc"),
              txtketerangan->text(), true);
    DataGrid1->show();
    DataGrid2->hide();
}

void masterbuku::printtablebtn_Click()
{
    // Only emptiness is checked here; the print window reads the dates itself.
    if (startdate->text().trimmed().isEmpty() || enddate->text().trimmed().isEmpty())
        return ui::msgbox(QStringLiteral("Tanggal awal dan akhir tidak boleh kosong"));
    printing::showPrintWindow(QStringLiteral("crmutasitabelakun"), false);
}

void masterbuku::mutasimonthbtn_Click()
{
    // A row must be selected in the month grid.
    if (ui::currentRow(DataGrid1) < 0) return;
    printing::showPrintWindow(QStringLiteral("crakun"), false);
}

void masterbuku::mutasimonthdetail_Click()
{
    if (combomonth->currentIndex() < 0 || comboyear->currentIndex() < 0) return;
    // Builds the temporary movement rows for the chosen month, year and account before the detail
    // print reads them.
    cashbank::createDummyMutasi(combomonth->currentText().toInt(), comboyear->currentText().toInt(), norekening->currentText());
    printing::showPrintWindow(QStringLiteral("crmutasikasdummydetail"), false);
}

void masterbuku::mutasimonthtblbtn_Click() { CRMutasi::openFrom(QStringLiteral("masterbuku")); }

void masterbuku::yearcetakbtn_Click() { printing::showPrintWindow(QStringLiteral("crkasbesar"), false); }

void masterbuku::Check1_Click()
{
    const QString typed = passwdsu->text();
    // Reset before the lookup, so a failed check drops any earlier supervisor.
    m_supervisor = 0;
    // The typed password is looked up trimmed and must then match as typed:
    // one with outer blanks never passes.
    if (typed == typed.trimmed())
        m_supervisor = core::findSupervisor(useredit->text().trimmed(), typed, "managefinance");
    // The check box shows the result of the check, not the user's click.
    Check1->setChecked(m_supervisor > 0);
    Koreksibtn->setVisible(m_supervisor > 0);
    if (m_supervisor <= 0) ui::msgbox(QStringLiteral("Anda Tidak Mempunyai Akses Finance"));
}

void masterbuku::Koreksibtn_Click()
{
    // The right may have been taken away since the check.
    if (m_supervisor <= 0 || !core::employeeHolds(m_supervisor, "managefinance")) {
        m_supervisor = 0;
        Check1->setChecked(false);
        Koreksibtn->hide();
        return ui::msgbox(QStringLiteral("Anda Tidak Mempunyai Akses Finance"));
    }
    QString letter, name;
    bool ok = false;
    // subrekening holds the sub-category code; if it is not a number or has no row, letter and
    // name stay empty and openFor only shows the window for the supervisor.
    const int code = subrekening->text().trimmed().toInt(&ok);
    if (ok) {
        const auto rows = db::rows("select type, name from codeacct where code = ?", {code});
        if (!rows.isEmpty()) {
            letter = rows.first().value(0).toString();
            name = rows.first().value(1).toString();
        }
    }
    koreksiother::openFor(m_supervisor, letter, name);
}
