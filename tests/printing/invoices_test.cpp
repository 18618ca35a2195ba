#include "fixture.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/report/viewer.h"
#include "platform/ui/registry.h"
#include "printing/CRGENERALFORM.h"
#include "printing/invoices.h"
#include "printing/reportkeys.h"
#include "printing/setformatnota.h"

#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QTemporaryDir>

namespace {

// One sale of two lines at an outlet that is not the active one, with its receipt.
class InvoicePrintTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // The print window opens as an MDI child, so a frame must exist before any print; TearDown
        // closes it before the fixture's own teardown.
        area = testsupport::openMdiFrame({1366, 768});
        // The header goes on the outlet with a nonzero defaultaktif, the active one; companyfax
        // holds "Buka 08-21", which the non-receipt layouts show as TextOther.
        db::execute("update masteroutlet set mastername = ?, companyslogan = ?, companyaddress = ?, "
                    "companyphone = ?, companycity = ?, companyfax = ? where defaultaktif <> 0",
                    {"TOKO SEJAHTERA", "Murah dan Lengkap", "Jl. Merdeka 1", "021-555", "Jakarta", "Buka 08-21"});
        // This outlet has defaultaktif 0 and city Bandung, so a printed "Bandung" can only come
        // from the invoice's own outlet.
        const qint64 branch = db::insert("insert into masteroutlet (mastername, companycity, defaultaktif) "
                                         "values (?, ?, 0)", {"CABANG", "Bandung"});
        const qint64 cust = db::insert("insert into customers (custcode, custname) values (?, ?)", {"C007", "Bu Ani"});
        const qint64 soap = db::insert("insert into inventory (itemname, itemdesc, unit) values (?, ?, ?)",
                                       {"S1", "Sabun Mandi", "PCS"});
        const qint64 tea = db::insert("insert into inventory (itemname, itemdesc, unit) values (?, ?, ?)",
                                      {"T1", "Teh Celup", "BOX"});
        invoiceId = addInvoice("INV-0001", cust, branch, "BUDI");
        // Line totals are 2 × 15000 = 30000 and 3 × 5000 = 15000, a subtotal of 45000; the
        // header's 45000 − 5000 discount + 10000 shipping gives the 50000 total.
        for (const auto &l : {std::tuple{soap, 2.0, "PCS", 15000.0}, std::tuple{tea, 3.0, "BOX", 5000.0}})
            db::execute("insert into sales (transdate, nofaktur, itemid, qty, unit, itemprice) values (?, ?, ?, ?, ?, ?)",
                        {db::date(QDate(2015, 2, 3)), "INV-0001", std::get<0>(l), std::get<1>(l), std::get<2>(l),
                         std::get<3>(l)});
        // The receipt pays 60000 and returns 10000 in change; the receipt layouts take these two
        // amounts from the header.
        db::execute("insert into receivepayment (transdate, nobukti, nofaktur, payment, kembali, cash, total) "
                    "values (?, ?, ?, ?, ?, ?, ?)",
                    {db::date(QDate(2015, 2, 3)), "RCV-0001", "INV-0001", 60000, 10000, 50000, 50000});
        core::setDBProperty("Info Faktur", "Barang yang sudah dibeli tidak dapat ditukar");
        core::setDBProperty("Employee Invoice Caption", "Kasir");
        core::setDBProperty("Customer Invoice Caption", "Penerima");
    }
    void TearDown() override
    {
        testsupport::closeMdiFrame(area);
        AppFixture::TearDown();
    }
    // Only the number, customer, outlet and employee vary; the dates, the 10:15:00 AM time and
    // every amount are fixed, and statuspaid is -1.
    qint64 addInvoice(const QString &number, qint64 cust, qint64 outlet, const QString &employee)
    {
        return db::insert("insert into salesinfo (transdate, tglfaktur, timereceive, nofaktur, customerid, nama, "
                          "subtotal, discount, shippingcost, totalsales, payment, kembali, total, notes, employee, "
                          "outletid, statuspaid) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                          {db::date(QDate(2015, 2, 3)), db::date(QDate(2015, 2, 3)), "10:15:00 AM", number, cust,
                           "Bu Ani", 45000, 5000, 10000, 50000, 60000, 10000, 50000, "Antar sore", employee, outlet,
                           -1});
    }
    report::Viewer *viewer()
    {
        // Returns null while no print window is loaded, so callers assert before dereferencing.
        auto *w = ui::loadedForm<CRGENERALFORM>("CRGENERALFORM");
        return w ? w->CRViewer91 : nullptr;
    }
    static QString textOf(const report::Document &doc, const QString &name)
    {
        const auto found = doc.find(name);
        // Only the first object with that name is read.
        return found.isEmpty() ? QStringLiteral("<none>") : found[0]->text;
    }

    QMdiArea *area = nullptr;
    qint64 invoiceId = 0;
};

TEST_F(InvoicePrintTest, EveryKeyPrintsTheSavedInvoiceInItsLayout)
{
    // Another workstation saves a newer invoice: the "load" keys still print ours.
    addInvoice("INV-0002", db::scalar("select id from customers where custcode = 'C007'").toLongLong(), 1, "SITI");
    QTemporaryDir dir;
    for (const QString &layout : printing::notaLayouts()) {
        SCOPED_TRACE(layout.toStdString());
        // The layout names read as "Format " followed by the family digit, then an optional
        // letter: "Format 3a" gives family "3" and letter "a", while "Format 5" gives family "5"
        // and an empty letter.
        const QString family = layout.mid(7, 1);
        // notaKey with true gives the "load" key, which prints the invoice id passed in.
        printing::printNota(invoiceId, printing::notaKey(layout, true));
        ASSERT_NE(viewer(), nullptr);
        const report::Document doc = viewer()->document();
        const QStringList texts = doc.texts();
        EXPECT_EQ(doc.layout, printing::notaReport(layout));
        EXPECT_TRUE(texts.contains("INV-0001")) << texts.join("|").toStdString();
        EXPECT_FALSE(texts.contains("INV-0002"));
        for (const char *t : {"Sabun Mandi", "Teh Celup", "30.000", "15.000", "50.000"})
            EXPECT_TRUE(texts.contains(t)) << t;  // lines and totals without decimals

        // Families 5 and 6 are receipts: their header, footer note, cashier line, paid, change and
        // time appear as plain texts, and the Logo object is hidden.
        const bool receipt = family == "5" || family == "6";
        if (receipt) {
            const QStringList expected = {"TOKO SEJAHTERA", "Murah dan Lengkap", "Jl. Merdeka 1", "021-555", "Jakarta",
                                          "Barang yang sudah dibeli tidak dapat ditukar", "Kasir: BUDI"};
            for (const QString &t : expected) EXPECT_TRUE(texts.contains(t)) << t.toStdString();
            EXPECT_TRUE(texts.contains("60.000"));  // paid and change, from the header
            EXPECT_TRUE(texts.contains("10.000"));
            EXPECT_TRUE(texts.contains("10:15:00 AM"));
            EXPECT_FALSE(doc.find("Logo")[0]->visible);
        } else {
            EXPECT_EQ(textOf(doc, "TextName"), "TOKO SEJAHTERA");  // the active outlet's header
            EXPECT_EQ(textOf(doc, "TextPhone"), "021-555");
            EXPECT_EQ(textOf(doc, "TextOther"), family == "2" ? "<none>" : "Buka 08-21");
            EXPECT_EQ(textOf(doc, "TextEmployeeCaption"), "Kasir");
            EXPECT_EQ(textOf(doc, "TextCustomerCaption"), "Penerima");
        }
        // Only family 3 spells out the total: 50000 becomes "( Lima Puluh Ribu Rupiah )".
        EXPECT_EQ(textOf(doc, "TextTerbilang"), family == "3" ? "( Lima Puluh Ribu Rupiah )" : "<none>");
        // Place and date: the invoice's own outlet, not the active one.
        EXPECT_EQ(textOf(doc, "TextPlaceDate"), family == "4" ? "Bandung, 03 Feb 2015" : "<none>");
        const QString letter = layout.mid(8);
        // A discount field exists in letters a and b and in every family 4 layout, and a shipping
        // field in letters a and c; "Format 1c", for example, has shipping but no discount.
        EXPECT_EQ(!doc.find("FieldDiscount").isEmpty(), letter == "a" || letter == "b" || family == "4");
        EXPECT_EQ(!doc.find("FieldShipping").isEmpty(), letter == "a" || letter == "c");

        // Each layout is exported to its own file in the temporary directory; only the PDF
        // signature at the start of the file is checked.
        const QString pdf = dir.filePath(layout + ".pdf");
        viewer()->exportPdf(pdf);
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().startsWith("%PDF"));
    }
    // No message box during all the layouts means no print raised an error.
    EXPECT_TRUE(messages->texts().isEmpty());

    // Without the invoice list open, a list key has no invoice to print.
    printing::showPrintWindow(printing::notaKey("Format 1a", false));
    EXPECT_FALSE(viewer()->document().texts().contains("Sabun Mandi"));
}

TEST_F(InvoicePrintTest, NoChosenLayoutOpensNothing)
{
    // The three states are: no flagged row, a flagged row naming a layout that does not exist, and
    // a name that differs only in case; none of them may load the print window.
    for (const char *stored : {"", "Format 7", "format 1a"}) {
        db::execute("update formatnota set flag = 0");
        // The empty case skips this update, so every flag stays 0.
        if (*stored) db::execute("update formatnota set flag = -1, selectnota = ? where selectnota = 'Format 1a'", {stored});
        printing::printNota(invoiceId, "crmemo1aload");
        EXPECT_EQ(ui::loaded("CRGENERALFORM"), nullptr) << stored;
        // Restores the renamed row so the next case starts from the same table.
        db::execute("update formatnota set selectnota = 'Format 1a' where reportname = 'CRMemo1aReport'");
    }
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(InvoicePrintTest, LogoOfTheHalfPageInvoices)
{
    QTemporaryDir dir;
    const QString png = dir.filePath("logo.png");
    // A real 40×30 PNG gives the logo path a picture that can be loaded.
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(png));
    const struct {
        const char *name;
        int flag;
        QString path;
        bool visible, picture;
        QSize size;      // twips
        int nameLeft, sloganLeft;
    } cases[] = {
        {"off", 0, png, false, false, {420, 260}, 480, 480},
        {"on", -1, png, true, true, {2310, 1196}, 1200, 2500},
        {"blanks around the path", -1, "  " + png + " ", true, true, {2310, 1196}, 1200, 2500},
        {"file missing", -1, dir.filePath("none.png"), true, false, {2310, 1196}, 1200, 2500},
        {"empty path", -1, "   ", true, false, {420, 260}, 1200, 2500},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        db::execute("update masteroutlet set flaglogo = ?, pathlogo = ? where defaultaktif <> 0", {c.flag, c.path});
        for (const char *layout : {"Format 3a", "Format 5"}) {
            printing::printNota(invoiceId, printing::notaKey(layout, true));
            // Formatting twice gives the same size: no growth from print to print.
            viewer()->viewReport();
            const report::Document doc = viewer()->document();
            const report::Placed *logo = doc.find("Logo")[0];
            if (QLatin1String(layout) == "Format 5") {
                EXPECT_FALSE(logo->visible);  // receipts print no logo
                continue;
            }
            // The lefts are measured from the design's left margin of CRMemo3aReport, so they
            // compare as offsets.
            const int margin = report::layout("CRMemo3aReport").design().marginLeft;
            EXPECT_EQ(logo->visible, c.visible);
            EXPECT_EQ(!logo->picture.isNull(), c.picture);
            EXPECT_EQ(logo->rect.size(), c.size);
            EXPECT_EQ(doc.find("TextName")[0]->rect.left() - margin, c.nameLeft);
            for (const char *t : {"TextSlogan", "TextAddress", "TextPhone", "TextOther"})
                EXPECT_EQ(doc.find(t)[0]->rect.left() - margin, c.sloganLeft == 480 ? 480 : 2500) << t;
        }
    }
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(InvoicePrintTest, LayoutWindowPreviewsAndStoresOneChoice)
{
    // Only Format 3b is flagged, so the window should open with it chosen and preview family 3's
    // total in words.
    db::execute("update formatnota set flag = case when selectnota = 'Format 3b' then -1 else 0 end");
    auto *w = dynamic_cast<setformatnota *>(ui::openWindow("setformatnota"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Format Nota");
    EXPECT_TRUE(w->Option3b->isChecked());
    EXPECT_EQ(textOf(w->CRViewer91->document(), "TextTerbilang"), "( Lima Puluh Ribu Rupiah )");

    // A click previews at once and stores nothing; the receipt preview leaves the city alone.
    report::layout("CRMemo5Report").setText("TextCity", "");
    w->Option5->click();
    EXPECT_TRUE(w->CRViewer91->document().texts().contains("Kasir: BUDI"));
    EXPECT_FALSE(w->CRViewer91->document().texts().contains("Jakarta"));
    EXPECT_FALSE(w->Option3b->isChecked());
    // Lists the selectnota of every row with a nonzero flag, in id order: the stored choice.
    const auto flagged = [] {
        QStringList l;
        for (const QSqlRecord &r : db::rows("select selectnota from formatnota where flag <> 0 order by id"))
            l << r.value(0).toString();
        return l;
    };
    EXPECT_EQ(flagged(), QStringList{"Format 3b"});

    // answers feeds the next confirmation; false declines the save, so the flags stay and the
    // window stays open.
    messages->answers = {false};
    w->savebtn->click();
    EXPECT_EQ(flagged(), QStringList{"Format 3b"});
    EXPECT_TRUE(w->isVisible());

    // Two flagged rows before: exactly one after.
    db::execute("update formatnota set flag = -1 where selectnota = 'Format 1a'");
    messages->answers = {true};
    w->savebtn->click();
    EXPECT_EQ(flagged(), QStringList{"Format 5"});
    EXPECT_EQ(messages->last(), "Format Nota telah disimpan");
    EXPECT_FALSE(w->isVisible());

    // A stored name in other letters selects nothing and previews nothing.
    db::execute("update formatnota set selectnota = 'FORMAT 5' where selectnota = 'Format 5'");
    w = dynamic_cast<setformatnota *>(ui::openWindow("setformatnota"));
    EXPECT_TRUE(w->selectedLayout().isEmpty());
    EXPECT_EQ(w->CRViewer91->pageCount(), 0);
}

}  // namespace
