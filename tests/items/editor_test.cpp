/*
 * Drives the item editor addeditinv through the ItemWindowTest fixture: creating and editing goods
 * and services, refusing bad input, and what a save writes. A save can write to inventory, to
 * saldoitem (one row per month with opening, debit and closing stock), to dummyfindform (one
 * search row per unit with its stock and prices), to the mutasiakun account lines and to Log.
 * Windows come from addeditinv::openForNewItem or openForEdit. They are filled through fixture
 * helpers such as newItem, setConversion and pickBaseUnit, or by simulated keys and clicks, and
 * saved with the add button. messages records every dialog text and can queue answers to the
 * questions. A second fixture checks the accounting lines booked for an item's opening stock.
 */
#include "core/settings.h"
#include "itemtest.h"
#include "items/inventory.h"
#include "platform/ui/numbers.h"
#include "platform/ui/registry.h"

#include <QSqlRecord>

namespace {

class EditorTest : public ItemWindowTest {};

TEST_F(EditorTest, SavesANewGoodsItemWithItsConversionsInOneGo)
{
    core::setDBProperty("DBStart", "1/1/2023");
    ledger::setToday(QDate(2024, 4, 10));
    // The code is typed with spaces around it and stored trimmed as "K01".
    addeditinv *w = newItem("  K01 ", "Kopi", "PCS", "30", "1200", "1500");
    EXPECT_TRUE(w->setbtn->isEnabled());
    // Each unit set as a conversion leaves Combo1's choices, so after PACK and BOX only DUS and
    // LUSIN are left.
    setConversion(w, "PACK", "6");
    setConversion(w, "BOX", "10");
    EXPECT_EQ(comboTexts(w->Combo1), (QStringList{"DUS", "LUSIN"}));
    pickBaseUnit(w, "PCS");  // picking the base unit offers every unit again
    setConversion(w, "BOX", "12");  // set again: moved to the end with the new factor
    EXPECT_EQ(listTexts(w->List1), (QStringList{"PACK", "BOX"}));
    EXPECT_EQ(listTexts(w->List2), (QStringList{"6", "12"}));
    EXPECT_EQ(comboTexts(w->Combo1), (QStringList{"DUS", "LUSIN"}));
    w->add->click();

    EXPECT_EQ(messages->texts(), (QStringList{"Yakin Simpan ?", "Data Persediaan Barang telah ditambah"}));
    EXPECT_TRUE(w->isHidden());
    const auto r = db::rows("select * from inventory").first();
    const qint64 id = r.value("id").toLongLong();
    EXPECT_EQ(r.value("itemname").toString(), "K01");
    EXPECT_EQ(r.value("category").toString(), "BARANG");
    EXPECT_EQ(r.value("unit").toString(), "PCS");
    EXPECT_EQ(r.value("qty").toDouble(), 30);
    // Conversions are stored as UNIT:factor pairs joined by commas, in the order of the list.
    EXPECT_EQ(r.value("unitconversion").toString(), "PACK:6,BOX:12");
    EXPECT_EQ(r.value("flagtitipan").toInt(), 0);
    EXPECT_EQ(r.value("vendorid").toInt(), 0);
    // The first month opens at 0 and closes at the opening stock; nothing before it.
    const auto months = db::rows("select * from saldoitem where itemid = ?", {id});
    ASSERT_EQ(months.size(), 1);
    // DBStart is January 2023, but only the current month (ending 30 April 2024) gets a row.
    EXPECT_EQ(months[0].value("transdate").toString(), "2024-04-30");
    EXPECT_EQ(months[0].value("saldoawal").toDouble(), 0);
    EXPECT_EQ(months[0].value("mutasidebit").toDouble(), 30);
    EXPECT_EQ(months[0].value("saldoakhir").toDouble(), 30);
    // Search rows: the conversion rows carry the price of one such unit.
    QStringList found;
    for (const QSqlRecord &f : db::rows("select * from dummyfindform where itemid = ? order by nomor", {id}))
        found << f.value("unit").toString() + " " + f.value("qty").toString() + " " + f.value("cost").toString() +
                     " " + f.value("retail").toString();
    // The base row carries the typed stock and prices. Each conversion row divides the stock by
    // the factor and multiplies the prices by it. PACK of 6 gives 30/6 = 5, 1200×6 = 7200 and
    // 1500×6 = 9000. BOX of 12 gives 30/12 = 2.5, stored as 2, with 14400 and 18000.
    EXPECT_EQ(found, (QStringList{"PCS 30 1200 1500", "PACK 5 7200 9000", "BOX 2 14400 18000"}));
    EXPECT_EQ(db::scalar("select notes from Log order by id desc").toString(), "Input Inventory, Kode =   K01");
}

TEST_F(EditorTest, AServiceIsStoredInPcsWithoutStock)
{
    addeditinv *w = newItem("SRV", "Servis", "BOX", "5", "1000", "20000");
    // Kind 1 makes the item a service: the unit is forced to PCS, the conversion tab is hidden,
    // and the code label changes.
    w->chooseKind(1);
    EXPECT_EQ(w->Combo2->currentText(), "PCS");
    EXPECT_FALSE(w->SSTab1->isTabVisible(1));
    EXPECT_EQ(w->Label18->text(), "Kode Jasa");
    EXPECT_EQ(w->qty->text(), "5");  // kept in the hidden box, not stored
    w->add->click();
    const auto r = db::rows("select * from inventory").first();
    EXPECT_EQ(r.value("category").toString(), "JASA");
    EXPECT_EQ(r.value("unit").toString(), "PCS");
    EXPECT_EQ(r.value("qty").toDouble(), 0);
    // A service is stored with stock 0 and gets no saldoitem row.
    EXPECT_EQ(count("saldoitem"), 0);
    // Its search row, so it can be sold at once.
    const auto f = db::rows("select * from dummyfindform");
    ASSERT_EQ(f.size(), 1);
    EXPECT_EQ(f[0].value("itemid").toLongLong(), r.value("id").toLongLong());
    EXPECT_EQ(f[0].value("category").toString(), "JASA");
    EXPECT_EQ(f[0].value("unit").toString(), "PCS");
    EXPECT_EQ(f[0].value("qty").toDouble(), 0);
    EXPECT_EQ(f[0].value("retail").toDouble(), 20000);
}

// The checks run in order: empty code (spaces count as empty), empty name, code already used,
// empty unit, then the purchase price. The duplicate check ignores case, accented letters
// included, so "abc" matches ABC and "kué-01" matches KUÉ-01. A loss between prices asks whether
// to go on before the save question.
TEST_F(EditorTest, RefusesInOrderAndWritesNothing)
{
    db::execute("insert into inventory (itemname, itemdesc, category) values ('ABC', 'Ada', 'BARANG')");
    db::execute("insert into inventory (itemname, itemdesc, category) values (?, 'Kue', 'BARANG')", {"KUÉ-01"});
    const struct {
        QString code, name, unit, cost, retail;
        QList<bool> answers;
        QStringList expected;
    } cases[] = {
        {"   ", "", "", "", "", {}, {"Kode Barang tidak boleh kosong!"}},
        {"X1", "", "", "", "", {}, {"Nama Barang tidak boleh kosong!"}},
        {"abc", "Nama", "", "", "", {}, {"Kode Barang terdapat di dalam Database, Silahkan pilih Kode Barang yg lain "}},
        {"kué-01", "Nama", "", "", "", {}, {"Kode Barang terdapat di dalam Database, Silahkan pilih Kode Barang yg lain "}},
        {"X1", "Nama", "", "", "", {}, {"Satuan tidak boleh kosong!"}},
        {"X1", "Nama", "PCS", ".", "", {}, {ui::numberRefusal("Harga Beli")}},
        {"X1", "Nama", "PCS", "a", "", {}, {"Harga Beli harus berupa angka!"}},
        {"X1", "Nama", "PCS", "100", "99", {false}, {"Perbandingan Harga Beli dan Harga Jual = RUGI!\nLanjutkan?"}},
        {"X1", "Nama", "PCS", "100", "99", {true, false},
         {"Perbandingan Harga Beli dan Harga Jual = RUGI!\nLanjutkan?", "Yakin Simpan ?"}},
        {"X1", "Nama", "PCS", "100", "150", {false}, {"Yakin Simpan ?"}},
    };
    for (const auto &c : cases) {
        // Each case opens a fresh window, so no input carries over from the case before.
        addeditinv *w = addeditinv::openForNewItem();
        w->iname->setText(c.code);
        w->idesc->setText(c.name);
        if (!c.unit.isEmpty()) pickBaseUnit(w, c.unit);
        w->cost->setText(c.cost);
        w->retail->setText(c.retail);
        messages->clear();
        // Queued answers are used in order. {true, false} accepts the loss warning and then
        // declines the save, so both questions appear and nothing is written.
        messages->answers = c.answers;
        w->add->click();
        EXPECT_EQ(messages->texts(), c.expected) << c.code.toStdString();
        EXPECT_FALSE(w->isHidden());
        // The two seeded items remain and no Log line is written.
        EXPECT_EQ(count("inventory"), 2);
        EXPECT_EQ(count("Log"), 0);
    }
}

// What a person can type past a bound is refused by name before the
// questions, and nothing is written.
TEST_F(EditorTest, ValuesPastTheirBoundsAreRefusedBeforeTheQuestions)
{
    // Money boxes are bounded at 1e12 and the quantity at 1e9.
    const QString amount = " harus diisi angka 0 sampai 1.000.000.000.000";
    const struct {
        QLineEdit *addeditinv::*box;
        const char *typed;
        QString refusal;
    } cases[] = {
        {&addeditinv::qty, "1000000001", "Jumlah Barang harus diisi angka 0 sampai 1.000.000.000"},
        {&addeditinv::cost, "1000000000000000", "Harga Beli" + amount},
        {&addeditinv::retail, "1.000.000.000.000,01", "Harga Jual" + amount},
        // 10^6 pieces at the cost of 100: the opening value stays in range.
        {&addeditinv::qty, "1000000", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        addeditinv *w = newItem("X1", "Nama", "PCS", "1", "100", "150");
        // The member pointer picks which box of the window this case types into.
        QLineEdit *box = w->*c.box;
        // Ctrl+A selects the preset text, so the typed value replaces it. The ASSERT then shows
        // the key filter let every character through.
        testsupport::pressKey(box, Qt::Key_A, Qt::ControlModifier);
        testsupport::typeText(box, QString::fromLatin1(c.typed));
        ASSERT_EQ(box->text(), QString::fromLatin1(c.typed));
        messages->clear();
        // Declining the save question means the accepted case writes nothing either, so all cases
        // can share the empty-table checks.
        messages->answers = {false};
        testsupport::click(w->add);
        EXPECT_EQ(messages->texts(), QStringList{c.refusal.isEmpty() ? QString("Yakin Simpan ?") : c.refusal});
        EXPECT_FALSE(w->isHidden());
        EXPECT_EQ(count("inventory"), 0);
        EXPECT_EQ(count("mutasiakun"), 0);
        EXPECT_EQ(count("Log"), 0);
    }
}

// A paste passes no key filter: text the filter of a number box would drop
// (a minus sign, letters) is refused at the save, naming the box, and so is
// text of number keys that fits no number the Indonesian way; nothing is
// written. Text typing can give still saves.
TEST_F(EditorTest, PastedTextTheKeyFilterDropsIsRefused)
{
    core::setDBProperty("Setting", "0");  // the alternative price boxes are in use
    const struct { QLineEdit *addeditinv::*box; const char *caption; ui::NumberRule rule; } boxes[] = {
        {&addeditinv::qty, "Jumlah Barang", ui::kQuantity},     {&addeditinv::qtyMin, "Qty Minimal", ui::kQuantity},
        {&addeditinv::qtyMax, "Qty Maximal", ui::kQuantity},    {&addeditinv::cost, "Harga Beli", ui::kMoney},
        {&addeditinv::retail, "Harga Jual", ui::kMoney},        {&addeditinv::costx, "Harga Beli X", ui::kMoney},
        {&addeditinv::retailx, "Harga Jual X", ui::kMoney},
    };
    for (const auto &b : boxes) {
        for (const char *pasted : {"-5", "-0", "+5", "1e3", "12a", "\u0661", "1.2.3", "2.5", "1,2345"}) {
            addeditinv *w = newItem("X1", "Nama", "PCS", "1", "100", "150");
            (w->*b.box)->setText(QString::fromUtf8(pasted));
            messages->clear();
            w->add->click();
            const QString caption = QString::fromLatin1(b.caption);
            // A paste with a dot or comma ("1.2.3", "2.5", "1,2345") fits no Indonesian number for
            // that box's rule and gets that rule's refusal. Every other paste gets the "harus
            // berupa angka!" refusal.
            const bool numberKeys = QByteArray(pasted).contains('.') || QByteArray(pasted).contains(',');
            EXPECT_EQ(messages->texts(),
                      QStringList{numberKeys ? ui::numberRefusal(caption, b.rule) : caption + " harus berupa angka!"})
                << b.caption << " " << pasted;
            EXPECT_FALSE(w->isHidden());
            EXPECT_EQ(count("inventory"), 0);
            EXPECT_EQ(count("mutasiakun"), 0);
            EXPECT_EQ(count("Log"), 0);
        }
    }
    // What typing can give, the Indonesian way.
    addeditinv *w = newItem("X1", "Nama", "PCS", "1.200", "0,5", "150");
    w->qtyMin->setText("0");
    w->add->click();
    const auto r = db::rows("select qty, cost from inventory").first();
    EXPECT_EQ(r.value("qty").toDouble(), 1200);
    EXPECT_EQ(r.value("cost").toDouble(), 0.5);
}

// Values the edit opener puts into the boxes are the stored ones: a stock gone
// below zero by sales saves as it is, while a pasted minus is still refused.
TEST_F(EditorTest, AnEditKeepsStoredValuesTypingCouldNotGive)
{
    addeditinv *w = newItem("K1", "Kopi", "PCS", "10", "1000", "1500");
    w->add->click();
    const qint64 id = db::scalar("select id from inventory").toLongLong();
    db::execute("update inventory set qty = -3, qtymin = -1 where id = ?", {id});

    w = addeditinv::openForEdit(id);
    // The edit opener shows the stored negative stock as "-3".
    EXPECT_EQ(w->qty->text(), "-3");
    w->retail->setText("-1600");
    messages->clear();
    w->add->click();
    EXPECT_EQ(messages->texts(), QStringList{"Harga Jual harus berupa angka!"});
    // The refused save leaves the stored retail price at 1500.
    EXPECT_EQ(db::scalar("select retail from inventory where id = ?", {id}).toDouble(), 1500);

    w->retail->setText("1600");
    messages->clear();
    w->add->click();
    EXPECT_EQ(messages->texts(), (QStringList{"Yakin Simpan ?", "Data Persediaan Barang telah dirubah"}));
    const auto r = db::rows("select qty, qtymin, retail from inventory where id = ?", {id}).first();
    // The stored -3 and -1 are saved back unchanged.
    EXPECT_EQ(r.value("qty").toDouble(), -3);
    EXPECT_EQ(r.value("qtymin").toDouble(), -1);
    EXPECT_EQ(r.value("retail").toDouble(), 1600);
}

TEST_F(EditorTest, ProfitPercentageAndItsLossMark)
{
    addeditinv *w = addeditinv::openForNewItem();
    const struct { QString cost, retail, shown; bool visible; } cases[] = {
        {"100", "99,5", "-0,5", true}, {"100", "150", "50", true}, {"100", "99", "RUGI", true},
        {"100", "", "RUGI", false},  // hidden, keeps the last mark
    };
    for (const auto &c : cases) {
        w->cost->setText(c.cost);
        w->retail->setText(c.retail);
        // Examples: 99,5 against 100 shows -0,5 and 150 shows 50, while 99 shows RUGI. With an
        // empty retail price the mark is hidden but keeps its last text.
        EXPECT_EQ(w->prosenlaba->text(), c.shown);
        EXPECT_EQ(!w->prosenlaba->isHidden(), c.visible);
    }
}

TEST_F(EditorTest, TypingTheBaseUnitEmptiesTheConversionList)
{
    addeditinv *w = newItem("K1", "Kopi", "PCS", "1", "1", "2");
    setConversion(w, "BOX", "12");
    // Picking a unit from the list keeps the conversions.
    pickBaseUnit(w, "DUS");  // picked: the list stays
    EXPECT_EQ(listTexts(w->List1), QStringList{"BOX"});
    w->Combo2->setEditText("DU");
    // Combo2_Change is called directly, as typing would trigger it. The typed partial unit clears
    // List1 and disables setbtn.
    w->Combo2_Change();
    EXPECT_TRUE(listTexts(w->List1).isEmpty());
    EXPECT_FALSE(w->setbtn->isEnabled());
    messages->clear();
    // Calling the slot directly, past the disabled button, is still refused.
    w->setbtn_Click();
    EXPECT_EQ(messages->texts(), QStringList{"Satuan tidak boleh kosong!"});
}

TEST_F(EditorTest, ConversionChoicesAndSimilarCodes)
{
    db::execute("insert into unitinv (unit) values ('AAA')");
    db::execute("insert into inventory (itemname, itemdesc, category) values ('KOPI1', 'Kopi', 'BARANG')");
    addeditinv *w = newItem("KOP", "Kopi", "PCS", "1", "1", "2");
    // The existing codes that start alike, under a caption naming the code.
    EXPECT_FALSE(w->DataGrid2Caption->isHidden());
    EXPECT_EQ(w->DataGrid2Caption->text(), "Tampil 20 Huruf Depan Kode Barang Yang Sudah Ada : KOP");
    // Only KOPI1 starts with "KOP". Clearing the code empties both the caption and the grid.
    EXPECT_EQ(w->DataGrid2->model()->rowCount(), 1);
    w->iname->clear();
    EXPECT_TRUE(w->DataGrid2Caption->text().isEmpty());
    EXPECT_EQ(w->DataGrid2->model()->rowCount(), 0);

    // "Set" offers the remaining units in the table's own order.
    setConversion(w, "BOX", "12");
    // After BOX is taken, the "Set" choices follow unitinv's own order, so the AAA row inserted
    // last comes last. The edit opener below lists the same units sorted by name.
    EXPECT_EQ(comboTexts(w->Combo1), (QStringList{"DUS", "LUSIN", "PACK", "AAA"}));
    w->iname->setText("K2");
    w->add->click();
    // The edit opener offers them by name.
    w = addeditinv::openForEdit(db::scalar("select id from inventory where itemname = 'K2'").toLongLong());
    EXPECT_EQ(comboTexts(w->Combo1), (QStringList{"AAA", "DUS", "LUSIN", "PACK"}));
}

TEST_F(EditorTest, NewItemPresetsFollowTheSettings)
{
    // "barang" fixes the kind to BARANG and locks it. "Barcode System" = 1 changes the code label.
    core::setDBProperty("BarangJasa", "barang");
    core::setDBProperty("Barcode System", "1");
    addeditinv *w = addeditinv::openForNewItem();
    EXPECT_EQ(w->kelompok->currentText(), "BARANG");
    EXPECT_FALSE(w->kelompok->isEnabled());
    EXPECT_EQ(w->Label18->text(), "Kode Barang / Barcode :");
    // Combo2 lists the units by name. Combo1 starts disabled, and saveid "0" marks a new item.
    EXPECT_EQ(comboTexts(w->Combo2), (QStringList{"BOX", "DUS", "LUSIN", "PACK", "PCS"}));
    EXPECT_FALSE(w->Combo1->isEnabled());
    EXPECT_TRUE(w->FrameInfo->isHidden());
    EXPECT_TRUE(w->Textpersensup->isHidden());
    EXPECT_FALSE(w->Label7->isHidden());
    EXPECT_EQ(w->saveid->text(), "0");

    // Services only: the kind is fixed and the service keeps its unit.
    core::setDBProperty("BarangJasa", "jasa");
    w = addeditinv::openForNewItem();
    EXPECT_EQ(w->kelompok->currentText(), "JASA");
    EXPECT_EQ(w->Combo2->currentText(), "PCS");
    w->iname->setText("S1");
    w->idesc->setText("Servis");
    w->add->click();
    EXPECT_EQ(db::scalar("select unit from inventory where itemname = 'S1'").toString(), "PCS");
}

TEST_F(EditorTest, OpensAStoredItemForEditing)
{
    // A full stored row with two conversions, BOX:12 and DUS:24.
    const qint64 id = db::insert(
        "insert into inventory (itemname, itemdesc, category, jenis, type, unit, unitconversion, qty, cost, retail, "
        "costx, retailx, qtymin, qtymax, comment, picture, flagtitipan, vendorid) values ('K9', 'Teh', 'BARANG', "
        "'Minuman', 'T', 'PCS', 'BOX:12,DUS:24', 3, 1500, 2000, 0, 0, 1, 9, 'c', '', 0, 0)");
    addeditinv *w = addeditinv::openForEdit(id);
    EXPECT_EQ(w->windowTitle(), "Edit Persediaan Barang - Kode Barang: K9");
    EXPECT_EQ(w->saveid->text(), QString::number(id));
    EXPECT_EQ(w->kelompok->currentText(), "BARANG");
    EXPECT_FALSE(w->kelompok->isEnabled());
    // On edit, the kind and the stock cannot be changed.
    EXPECT_FALSE(w->qty->isEnabled());
    EXPECT_TRUE(w->qty->isReadOnly());
    EXPECT_EQ(w->Combo2->currentText(), "PCS");
    EXPECT_EQ(listTexts(w->List1), (QStringList{"BOX", "DUS"}));
    EXPECT_EQ(listTexts(w->List2), (QStringList{"12", "24"}));
    EXPECT_EQ(comboTexts(w->Combo1), (QStringList{"LUSIN", "PACK"}));
    // The value on hand is stock × cost: 3 × 1500 = 4500, shown as "Rp.4.500,00".
    EXPECT_EQ(w->infoonhand->text(), "Rp.4.500,00");
    EXPECT_EQ(w->invlastdate->text(), "Belum Pernah Terjual");
    EXPECT_FALSE(w->Frame2->isHidden());
    EXPECT_TRUE(w->Label7->isHidden());
    // Not a consignment item: all six share controls are hidden.
    EXPECT_FALSE(w->Checktitipan->isChecked());
    for (QWidget *c : std::initializer_list<QWidget *>{w->Labelsup, w->Labelour, w->Textpersensup, w->Textpersenour,
                                                       w->Labelpersensup, w->Labelpersenour})
        EXPECT_TRUE(c->isHidden()) << c->objectName().toStdString();
    EXPECT_TRUE(w->DataGrid2Caption->isHidden());

    // A sold item shows the day of its newest sale line.
    db::execute("insert into sales (itemid, transdate) values (?, '2024-03-05'), (?, '2024-11-20'), (?, '2024-02-01')",
                {id, id, id});
    w = addeditinv::openForEdit(id);
    // The newest sale date is shown as dd/MM/yyyy, whatever order the sale rows were inserted in.
    EXPECT_EQ(w->invlastdate->text(), "20/11/2024");

    // A consignment item shows them all, with its stored shares.
    db::execute("update inventory set flagtitipan = -1, bagipersensup = 10, bagihargasup = 200 where id = ?", {id});
    w = addeditinv::openForEdit(id);
    EXPECT_TRUE(w->Checktitipan->isChecked());
    for (QWidget *c : std::initializer_list<QWidget *>{w->Labelsup, w->Labelour, w->Textpersensup, w->Textpersenour,
                                                       w->Labelpersensup, w->Labelpersenour})
        EXPECT_FALSE(c->isHidden()) << c->objectName().toStdString();
    EXPECT_EQ(w->Labelbagihasilsup->text(), "200");

    // A user without the edit right sees no purchase price.
    const int clerk = testsupport::addEmployee("KASIR", "kasir", "k1");
    testsupport::loginAs(clerk);
    w = addeditinv::openForEdit(id);
    EXPECT_TRUE(w->cost->isHidden());
    EXPECT_TRUE(w->LabelHargaBeli->isHidden());
}

TEST_F(EditorTest, SavingAnEditKeepsTheStockAndRefreshesTheRows)
{
    // DBStart is the first day of today's month, so the item's saldoitem row is the only one.
    core::setDBProperty("DBStart", ledger::today().toString("M/1/yyyy"));
    addeditinv *w = newItem("K1", "Kopi", "PCS", "10", "1000", "1500");
    w->add->click();
    const qint64 id = db::scalar("select id from inventory").toLongLong();
    // The stock changed after the item was created; the edit must not overwrite it with the typed
    // 99.
    db::execute("update inventory set qty = 7 where id = ?", {id});  // a movement saved elsewhere

    w = addeditinv::openForEdit(id);
    w->idesc->setText("Kopi Bubuk");
    w->qty->setText("99");
    w->retail->setText("1600");
    setConversion(w, "LUSIN", "12");
    messages->clear();
    w->add->click();
    EXPECT_EQ(messages->texts(), (QStringList{"Yakin Simpan ?", "Data Persediaan Barang telah dirubah"}));
    const auto r = db::rows("select * from inventory where id = ?", {id}).first();
    EXPECT_EQ(r.value("itemdesc").toString(), "Kopi Bubuk");
    // The stored stock and the PCS search row both keep 7. The LUSIN row's retail is 1600 × 12 =
    // 19200.
    EXPECT_EQ(r.value("qty").toDouble(), 7);
    EXPECT_EQ(r.value("unitconversion").toString(), "LUSIN:12");
    EXPECT_EQ(db::scalar("select retail from dummyfindform where itemid = ? and unit = 'LUSIN'", {id}).toDouble(),
              19200);
    EXPECT_EQ(db::scalar("select qty from dummyfindform where itemid = ? and unit = 'PCS'", {id}).toDouble(), 7);
    // Editing adds no saldoitem row.
    EXPECT_EQ(count("saldoitem"), 1);
    EXPECT_EQ(db::scalar("select notes from Log order by id desc").toString(), "Rubah Inventory, Kode = K1");
    EXPECT_TRUE(w->isHidden());
    // After the save the inventory window is loaded.
    EXPECT_NE(ui::loaded("inventory"), nullptr);
}

TEST_F(EditorTest, AnEditOfUnitsAndPricesTypedByAPersonReplacesTheRows)
{
    core::setDBProperty("DBStart", ledger::today().toString("M/1/yyyy"));
    addeditinv *w = newItem("K1", "Kopi", "PCS", "40", "1000", "1500");
    setConversion(w, "LUSIN", "12");
    w->add->click();
    const qint64 id = db::scalar("select id from inventory").toLongLong();

    w = addeditinv::openForEdit(id);
    // The base unit becomes BOX, with DUS of 10 boxes; the price is retyped.
    testsupport::pressKey(w->Combo2, Qt::Key_A, Qt::ControlModifier);
    testsupport::typeText(w->Combo2, "BOX");
    testsupport::pressKey(w->retail, Qt::Key_A, Qt::ControlModifier);
    testsupport::typeText(w->retail, "2000");
    // A click on the second tab opens the conversion page before its unit and factor are typed.
    testsupport::click(w->SSTab1->tabBar(), w->SSTab1->tabBar()->tabRect(1).center());
    testsupport::typeText(w->Combo1, "DUS");
    testsupport::typeText(w->unit, "10");
    testsupport::click(w->setbtn);
    EXPECT_EQ(listTexts(w->List1), (QStringList{"DUS"}));
    messages->clear();
    testsupport::click(w->add);
    EXPECT_EQ(messages->texts(), (QStringList{"Yakin Simpan ?", "Data Persediaan Barang telah dirubah"}));

    QStringList rows;
    for (const QSqlRecord &f : db::rows("select * from dummyfindform where itemid = ? order by nomor", {id}))
        rows << QStringLiteral("%1 %2 %3 %4 #%5")
                    .arg(f.value("unit").toString(), f.value("qty").toString(), f.value("cost").toString(),
                         f.value("retail").toString(), f.value("nomor").toString());
    // The old LUSIN row is replaced and the rows are numbered again. DUS of 10 boxes gives 40/10 =
    // 4, 1000×10 = 10000 and 2000×10 = 20000.
    EXPECT_EQ(rows, (QStringList{"BOX 40 1000 2000 #1", "DUS 4 10000 20000 #2"}));
}

TEST_F(EditorTest, EditOfAnItemDeletedMeanwhileIsNotReportedAsSaved)
{
    addeditinv *w = newItem("K1", "Kopi", "PCS", "10", "1000", "1500");
    w->add->click();
    const qint64 id = db::scalar("select id from inventory").toLongLong();
    w = addeditinv::openForEdit(id);
    db::execute("delete from inventory where id = ?", {id});  // another workstation
    const int searchRows = count("dummyfindform");
    const int logLines = count("Log");
    messages->clear();
    w->add->click();
    // After confirming, the save finds no row to update. It adds no search rows and no Log line,
    // and the window stays open.
    EXPECT_EQ(messages->texts(),
              (QStringList{"Yakin Simpan ?", "Data Persediaan Barang tidak ditemukan, mungkin sudah dihapus"}));
    EXPECT_EQ(count("dummyfindform"), searchRows);
    EXPECT_EQ(count("Log"), logLines);
    EXPECT_FALSE(w->isHidden());
}

TEST_F(EditorTest, AFailedSaveLeavesNothingBehind)
{
    // Without dummyfindform the save fails partway through.
    db::execute("drop table dummyfindform");
    addeditinv *w = newItem("K1", "Kopi", "PCS", "10", "1000", "1500");
    w->add->click();
    EXPECT_EQ(messages->texts().size(), 2);  // the question, then the error
    // Nothing from the earlier steps of that save remains, so the save behaves as one unit.
    EXPECT_EQ(count("inventory"), 0);
    EXPECT_EQ(count("saldoitem"), 0);
    EXPECT_EQ(count("Log"), 0);
    EXPECT_FALSE(w->isHidden());
}

}  // namespace

namespace {

class OpeningValueTest : public ItemWindowTest {};

// An opening stock of 5 at 1200 books 6000 twice: a credit to 400.001 first, then a debit to
// 103.001. Each line has its own nomutasi, and the stock account's balance becomes 6000.
TEST_F(OpeningValueTest, BooksCapitalCreditThenStockDebit)
{
    addeditinv *w = newItem("K1", "Kopi", "PCS", "5", "1200", "1500");
    w->add->click();
    const auto lines = db::rows("select * from mutasiakun order by id");
    ASSERT_EQ(lines.size(), 2);
    const struct { const char *account, *side; } expected[] = {{"400.001", "k"}, {"103.001", "d"}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(lines[i].value("codeacct").toString(), expected[i].account);
        EXPECT_EQ(lines[i].value("dk").toString(), expected[i].side);
        EXPECT_EQ(lines[i].value("amount").toDouble(), 6000);
        EXPECT_EQ(lines[i].value("keterangan").toString(), "INPUT INVENTORY BARU");
        EXPECT_EQ(lines[i].value("jenis").toString(), "Akun");
    }
    EXPECT_NE(lines[0].value("nomutasi").toString(), lines[1].value("nomutasi").toString());
    EXPECT_EQ(ledger::getSaldoAkhirAkun("103.001"), 6000);

    // No stock, or a service: no movement line.
    w = newItem("K2", "Teh", "PCS", "", "1200", "1500");
    w->add->click();
    w = newItem("S1", "Servis", "PCS", "4", "1000", "1500");
    w->chooseKind(1);
    w->add->click();
    // Neither the empty stock nor the service books a line, so the count stays at 2.
    EXPECT_EQ(db::scalar("select count(*) from mutasiakun").toInt(), 2);
    EXPECT_EQ(db::scalar("select qty from inventory where itemname = 'K2'").toDouble(), 0);
}

}  // namespace
