/*
 * Prints one of twelve transaction report variants in the window's viewer, for a period, an outlet
 * and a sales type. The date pickers write hidden date boxes beside their visible masks.
 * printbtn_Click checks both dates and a chosen variant, builds the sales filter from the
 * controls, and hands the variant and filter to runTransactionReport. The layout, rows and
 * headings that come back are fed to the viewer.
 */
#include "reports/laporan.h"

#include "pickers/datekeys.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"
#include "reports/reportlists.h"
#include "reports/reportwindow.h"

NORV_REGISTER_WINDOW(laporan)

laporan::laporan(QWidget *parent) : Form(parent)
{
    setupUi(this);
    // These boxes are hidden but still read: printbtn_Click tests the date boxes, and filterOf
    // takes them with the outlet ID combo.
    startdate->hide();
    enddate->hide();
    ComboOutletID->hide();
    // Options that nothing can choose.
    Opttransaksigroupcustomer->hide();
    Opttransaksigroupkodecustomer->hide();
    OpttransaksigroupOutlet->hide();
    OptTransaksi->setChecked(true);
    on(sdatebtn, &QPushButton::clicked, &laporan::sdatebtn_Click);
    on(edatebtn, &QPushButton::clicked, &laporan::edatebtn_Click);
    // Follows any index change, not only a user's pick.
    on(ComboOutlet, &QComboBox::currentIndexChanged, &laporan::ComboOutlet_Click);
    on(printbtn, &QPushButton::clicked, &laporan::printbtn_Click);
    on(closebtn, &QPushButton::clicked, &laporan::closebtn_Click);
}

void laporan::Form_Load()
{
    reports::fillOutletList(ComboOutlet, ComboOutletID);
    reports::fillSalesTypeList(ComboKategori, Frame4);
}

void laporan::sdatebtn_Click() { pickers::openDatePicker(startdate, startdatemask); }
void laporan::edatebtn_Click() { pickers::openDatePicker(enddate, enddatemask); }
void laporan::ComboOutlet_Click() { reports::followOutlet(ComboOutlet, ComboOutletID); }
void laporan::closebtn_Click() { hideForm(); }

std::optional<reports::Variant> laporan::chosenVariant() const
{
    using V = reports::Variant;
    const std::pair<QRadioButton *, V> order[] = {
        {OptTransaksi, V::Transaksi},
        {Opttransaksidetail, V::DetailInvoice},
        {Opttransaksidetailpertanggal, V::DetailTanggal},
        {Opttransaksidetailperbarang, V::DetailBarang},
        {Opttransaksidetailperkategori, V::DetailKategori},
        {Opttransaksiakumulasipertanggal, V::Akumulasi},
        {Opttransaksidetailakumulasipertanggal, V::DetailAkumulasi},
        {Opttransaksidetailitem, V::DetailItem},
        {Opttransaksidetaillabarugi, V::DetailLabaRugi},
        {Optrekaptransaksi, V::Lunas},
        {Optpiutang, V::Piutang},
        {OptARpayment, V::ARPayment},
    };
    // The first checked button in the list wins; with none checked the result is empty, and
    // printbtn_Click asks for a variant.
    for (const auto &[button, variant] : order)
        if (button->isChecked()) return variant;
    return std::nullopt;
}

void laporan::printbtn_Click()
{
    if (startdate->text().isEmpty()) {
        ui::msgbox(QStringLiteral("Pilih Tanggal Awal"));
        return;
    }
    if (enddate->text().isEmpty()) {
        ui::msgbox(QStringLiteral("Pilih Tanggal Akhir"));
        return;
    }
    const std::optional<reports::Variant> variant = chosenVariant();
    if (!variant) {
        ui::msgbox(QStringLiteral("Pilih Jenis Laporan"));
        return;
    }
    const reports::BusyCursor busy;
    CRViewer91->closeReport();
    const reports::SalesFilter f = reports::filterOf(startdate, enddate, ComboOutlet, ComboOutletID, ComboKategori);
    reports::TransactionReport run = reports::runTransactionReport(*variant, f);
    report::Report &r = reports::feed(run.layout, std::move(run.rows), {run.heading, run.title, run.period});
    // Only variants that name a field get that field's setting set to 0 in the layout.
    if (!run.zeroField.isEmpty()) r.object(run.zeroField).fieldSetting = 0;
    reports::show(CRViewer91, r);
}

void laporan::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    // The viewer spans the full width and the height below its top, never less than 100; for
    // example, a height of 400 with the top at 350 gives 100.
    CRViewer91->setGeometry(0, CRViewer91->y(), width(), std::max(100, height() - CRViewer91->y()));
}
