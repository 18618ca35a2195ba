/*
 * Shows one recorded journal by copying its lines from jurnal into the shared batch slots and
 * binding the grid to them, and prints it through a report key. The number combo lists every
 * journal number and is chosen from, not typed into; a choice fills the slots, sets the date label
 * and binds the grid again. Other windows call fillNumbers, fillDummySecondJurnal and
 * DisplayGridJurnalDetail in that order. The print fills the slots again from the combo's number,
 * because the journal entry window uses the same slots.
 */
#include "journal/loadjurnaldetail.h"

#include "core/moneytext.h"
#include "journal/journalstore.h"
#include "platform/db/database.h"
#include "platform/ui/grid.h"
#include "platform/ui/registry.h"
#include "printing/reportkeys.h"

#include <QKeyEvent>

NORV_REGISTER_WINDOW(loadjurnaldetail)

// The journal shown: the slots are filled again from jurnal for the number
// in the combo just before the print, whatever the batch of the journal
// window left in the shared slots since.
NORV_REGISTER_REPORT_KEY("crjurnaldetail", []() -> report::Report & {
    // When the window is not loaded, the number is empty and the subtitle falls back to the date
    // the fill returns.
    auto *w = ui::loadedForm<loadjurnaldetail>(QStringLiteral("loadjurnaldetail"));
    const QString number = w ? w->Combojurnalno->currentText().trimmed() : QString();
    const QDate date = journal::fillDummySecondJurnal(number);
    report::Report &r = printing::bindLayout(
        QStringLiteral("CRJurnalDetailReport"),
        QStringLiteral("select * from %1 where type is not null order by id").arg(journal::batchTable()));
    r.setTitle(number);
    // The label shows day/month/year.
    QDate shown;
    if (w) {
        const QStringList parts = w->tgljurnal->text().split(u'/');
        // The label is split at slashes into day, month and year; any other shape, or a date that
        // is not valid, falls back to the journal's date.
        if (parts.size() == 3) shown = QDate(parts[2].trimmed().toInt(), parts[1].trimmed().toInt(), parts[0].trimmed().toInt());
    }
    if (!shown.isValid()) shown = date;
    // When neither date is valid, the subtitle is empty.
    r.setSubtitle(shown.isValid() ? core::ddMmmYyyy(shown) : QString());
    return r;
})

loadjurnaldetail::loadjurnaldetail(QWidget *parent) : Form(parent)
{
    setupUi(this);
    Combojurnalno->installEventFilter(this);
    DataGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    on(Combojurnalno, &QComboBox::activated, &loadjurnaldetail::Combojurnalno_Click);
    on(printbtn, &QPushButton::clicked, &loadjurnaldetail::printbtn_Click);
    on(Ui::loadjurnaldetail::close, &QPushButton::clicked, &loadjurnaldetail::close_Click);
}

void loadjurnaldetail::Form_Load() { fillNumbers(); }

bool loadjurnaldetail::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Combojurnalno && event->type() == QEvent::KeyPress)
        return !static_cast<QKeyEvent *>(event)->text().isEmpty();
    return Form::eventFilter(watched, event);
}

void loadjurnaldetail::fillNumbers()
{
    Combojurnalno->clear();
    for (const QSqlRecord &r : db::rows("select distinct jurnalno from jurnal order by jurnalno"))
        Combojurnalno->addItem(r.value(0).toString().trimmed());
    // Nothing is picked after a fill; a choice by the user then fires activated.
    Combojurnalno->setCurrentIndex(-1);
}

void loadjurnaldetail::Combojurnalno_Click()
{
    // Activation with no item picked loads nothing.
    if (Combojurnalno->currentIndex() < 0) return;
    fillDummySecondJurnal(Combojurnalno->currentText());
    DisplayGridJurnalDetail();
}

void loadjurnaldetail::fillDummySecondJurnal(const QString &jurnalno)
{
    const QDate date = journal::fillDummySecondJurnal(jurnalno);
    // A number in the list is selected; a number not in it is put in as edit text, which the print
    // reads back through currentText.
    const int at = Combojurnalno->findText(jurnalno, Qt::MatchExactly);
    if (at >= 0) Combojurnalno->setCurrentIndex(at);
    else Combojurnalno->setEditText(jurnalno);
    // An invalid date leaves the label as it was.
    if (date.isValid()) tgljurnal->setText(core::formatTanggalMask(core::dateValueText(date)));
}

void loadjurnaldetail::DisplayGridJurnalDetail()
{
    // The captions follow the selected columns in order; id and jurnalid are hidden, and columns 4
    // and 5 are drawn as money.
    ui::bindGrid(DataGrid2, QStringLiteral("select id, nomor, jenisdebit, jeniscredit, debit, credit, keterangan, type, "
                                           "jurnalid from %1 order by id")
                                .arg(journal::batchTable()),
                 {},
                 {{"id", 500, false},
                  {"No.", 500},
                  {"Jenis Debit", 2600},
                  {"Jenis Credit", 2600},
                  {"Jml Debit", 1700},
                  {"Jml Credit", 1700},
                  {"Keterangan", 3200},
                  {"Jenis", 1000},
                  {"jurnalid", 800, false}});
    DataGrid2->setItemDelegateForColumn(4, new ui::RightMoneyDelegate(DataGrid2));
    DataGrid2->setItemDelegateForColumn(5, new ui::RightMoneyDelegate(DataGrid2));
}

void loadjurnaldetail::printbtn_Click() { printing::showPrintWindow(QStringLiteral("crjurnaldetail")); }

void loadjurnaldetail::close_Click() { hideForm(); }
