/*
 * Previews the consignment sales of one supplier over a date range, for one outlet or all and one
 * sales type or all. The supplier id comes from the finder or from typing in custid. Each change
 * of custid runs custid_Change, which looks the id up and fills the supplier's detail boxes, or
 * resets the id to "0" when no row matches. printbtn_Click refuses to run without both dates and a
 * supplier. It then builds a SalesFilter, feeds the consignment rows with a title and period text
 * to the layout, and shows it.
 */
#include "reports/laporankonsinyasi.h"

#include "pickers/datekeys.h"
#include "pickers/finder.h"
#include "pickers/partnerfinders.h"
#include "platform/db/database.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"
#include "reports/reportlists.h"
#include "reports/reportwindow.h"

#include <QSqlRecord>

NORV_REGISTER_WINDOW(laporankonsinyasi)
// The menu entry itself stays invisible.
NORV_REGISTER_ENTRY("laptransaksikonsinyasishort", [] { ui::openWindow(QStringLiteral("laporankonsinyasi")); })

laporankonsinyasi::laporankonsinyasi(QWidget *parent) : Form(parent)
{
    setupUi(this);
    // The date value boxes, the outlet id list and the supplier id are filled by code and never
    // shown; the viewer waits for the first preview.
    startdate->hide();
    enddate->hide();
    ComboOutletID->hide();
    custid->hide();
    CRViewer91->hide();
    // currentIndexChanged also fires on programmatic index changes, so fillOutletList's own choice
    // moves the id list as well.
    on(ComboOutlet, &QComboBox::currentIndexChanged, &laporankonsinyasi::ComboOutlet_Click);
    on(sdatebtn, &QPushButton::clicked, &laporankonsinyasi::sdatebtn_Click);
    on(edatebtn, &QPushButton::clicked, &laporankonsinyasi::edatebtn_Click);
    on(searchbtn, &QPushButton::clicked, &laporankonsinyasi::searchbtn_Click);
    // Fires on typing and on the finder's setText alike, so both paths fill the supplier boxes.
    on(custid, &QLineEdit::textChanged, &laporankonsinyasi::custid_Change);
    on(printbtn, &QPushButton::clicked, &laporankonsinyasi::printbtn_Click);
    on(closebtn, &QPushButton::clicked, &laporankonsinyasi::closebtn_Click);
}

void laporankonsinyasi::Form_Load()
{
    reports::fillOutletList(ComboOutlet, ComboOutletID);
    reports::fillSalesTypeList(ComboKategori, Frame4);
}

void laporankonsinyasi::ComboOutlet_Click() { reports::followOutlet(ComboOutlet, ComboOutletID); }
void laporankonsinyasi::sdatebtn_Click() { pickers::openDatePicker(startdate, startdatemask); }
void laporankonsinyasi::edatebtn_Click() { pickers::openDatePicker(enddate, enddatemask); }
void laporankonsinyasi::searchbtn_Click()
{
    // When the finder does not open, nothing changes. The chosen id is written into custid, and
    // custid's textChanged then loads that supplier.
    if (auto *f = pickers::openFinder<findvendorinout>(QStringLiteral("konsinyasi"), 0))
        f->chosen = {this, [this](const QString &id) { custid->setText(id); }};
}
void laporankonsinyasi::closebtn_Click() { hideForm(); }

void laporankonsinyasi::custid_Change()
{
    // A text that is not a number binds 0.
    const QList<QSqlRecord> found = db::rows(QStringLiteral("select * from vendor where id = ?"),
                                             {custid->text().trimmed().toLongLong()});
    auto text = [](const QSqlRecord &r, const char *column) {
        const QVariant v = r.value(QLatin1String(column));
        // A NULL column shows as an empty box.
        return v.isNull() ? QString() : v.toString();
    };
    // Without the blocker, the setText calls on custid below would run custid_Change again from
    // inside itself.
    const QSignalBlocker quiet(custid);
    if (found.isEmpty()) {
        // "0" is what printbtn_Click reads as no supplier, so a typed id that matches no row
        // cannot be printed.
        custid->setText(QStringLiteral("0"));
        for (QLineEdit *box : {custcode, custname, custaddress, custphone, custhp, custnotes}) box->clear();
        return;
    }
    const QSqlRecord &r = found.first();
    // Rewrites the id as the stored number, e.g. a typed " 07" becomes "7".
    custid->setText(QString::number(r.value("id").toLongLong()));
    custcode->setText(text(r, "vendorcode"));
    custname->setText(text(r, "vendorname"));
    custaddress->setText(text(r, "address"));
    custphone->setText(text(r, "phone"));
    custhp->setText(text(r, "hp"));
    custnotes->setText(text(r, "notes"));
}

void laporankonsinyasi::printbtn_Click()
{
    // Only one date message shows per click, but the supplier check runs as well. With no start
    // date and no supplier, the user sees "Pilih Tanggal Awal" and then "Pilih Supplier" before
    // the return.
    bool refused = false;
    if (startdate->text().isEmpty()) {
        ui::msgbox(QStringLiteral("Pilih Tanggal Awal"));
        refused = true;
    } else if (enddate->text().isEmpty()) {
        ui::msgbox(QStringLiteral("Pilih Tanggal Akhir"));
        refused = true;
    }
    const qint64 supplier = custid->text().trimmed().toLongLong();
    if (supplier == 0) {
        ui::msgbox(QStringLiteral("Pilih Supplier"));
        refused = true;
    }
    if (refused) return;
    // The hourglass lasts until printbtn_Click returns.
    const reports::BusyCursor busy;
    // The viewer lets go of the previous report before the layout's rows are replaced.
    CRViewer91->closeReport();
    const reports::SalesFilter f = reports::filterOf(startdate, enddate, ComboOutlet, ComboOutletID, ComboKategori);
    // The title becomes Text1 and the period becomes Text2 of the layout.
    reports::show(CRViewer91, reports::feed(QStringLiteral("CRMemoTblKonsinyasiReport"),
                                            reports::consignmentSales(supplier, f),
                                            {QStringLiteral("Laporan Transaksi Konsinyasi"),
                                             reports::periodText(f.first, f.last)}));
}

void laporankonsinyasi::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    // The viewer spans the full width from its own top down to the form's bottom, but never
    // shorter than 100. With a form height of 500 and the viewer at y 450, it gets 100, not 50.
    CRViewer91->setGeometry(0, CRViewer91->y(), width(), std::max(100, height() - CRViewer91->y()));
}
