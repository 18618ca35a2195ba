#include "admin/setdbproperties.h"
#include "admintest.h"
#include "core/settings.h"

namespace {

class SettingsEditorTest : public AdminTest {
protected:
    QString stored(const QString &key)
    {
        const QVariant v = db::scalar("select properties from dbproperties where field = ?", {key});
        return v.isValid() ? v.toString() : QStringLiteral("<none>");
    }
};

// A switch is ticked only by a stored number equal to 1; the word of
// "BarangJasa" selects its option only in its exact spelling.
TEST_F(SettingsEditorTest, LoadsSwitchesAndWordAsStored)
{
    const struct { const char *value; bool ticked; } switches[] = {
        {"1", true}, {"1.0", true}, {"0", false}, {"2", false}, {"-1", false}, {"ya", false}, {"", false}};
    for (const auto &c : switches) {
        core::setDBProperty("Jenis Sales", c.value);
        auto *w = open<setdbproperties>("setdbproperties");
        EXPECT_EQ(w->Checkjenissales->isChecked(), c.ticked) << c.value;
    }
    db::execute("delete from dbproperties where field = 'Barcode System'");
    const struct { const char *word; const char *option; } words[] = {
        {"barang", "OptBarang"}, {"jasa", "OptJasa"}, {"barangdanjasa", "OptBarangJasa"}, {"Barang", ""}, {"x", ""}};
    for (const auto &c : words) {
        core::setDBProperty("BarangJasa", c.word);
        auto *w = open<setdbproperties>("setdbproperties");
        EXPECT_FALSE(w->Checkbarcodesystem->isChecked());
        for (QRadioButton *o : {w->OptBarang, w->OptJasa, w->OptBarangJasa})
            EXPECT_EQ(o->isChecked(), o->objectName() == QLatin1String(c.option)) << c.word;
    }
    EXPECT_TRUE(open<setdbproperties>("setdbproperties")->Checklockqtyeditinventory->isHidden());
}

// The free list holds the rows flagged "0", line for line with their
// descriptions; a chosen row loads trimmed, one holding "=" can't be loaded,
// and "Simpan" stores the trimmed value (nothing before a row is chosen).
TEST_F(SettingsEditorTest, FreeListLoadsAndSavesOneKey)
{
    db::execute("delete from dbproperties where flag = '0'");
    db::execute("insert into dbproperties (field, properties, name, flag) values "
                "('Kunci A', '  nilai a  ', null, '0'), ('Kunci B', 'x=y', 'Keterangan B', '0'), "
                "('Kunci C', 'c', 'C', '1')");
    auto *w = open<setdbproperties>("setdbproperties");
    ASSERT_EQ(w->List1->count(), 2);
    ASSERT_EQ(w->List2->count(), 2);
    EXPECT_EQ(w->List1->item(1)->text(), "Kunci B = x=y");
    EXPECT_EQ(w->List2->item(0)->text(), "");

    w->rekambtn->click();
    EXPECT_EQ(stored(""), "<none>");

    w->List2->setCurrentRow(0);
    w->List2_Click();
    EXPECT_EQ(w->List1->currentRow(), 0);
    EXPECT_EQ(w->fieldname->text(), "Kunci A");
    EXPECT_EQ(w->fieldval->toPlainText(), "nilai a");
    w->List1->setCurrentRow(1);
    w->List1_Click();
    EXPECT_EQ(w->fieldname->text(), "Kunci A");

    w->fieldval->setPlainText("  baru ");
    w->rekambtn->click();
    EXPECT_EQ(stored("Kunci A"), "baru");
    EXPECT_EQ(w->List1->item(0)->text(), "Kunci A = baru");
    EXPECT_EQ(messages->texts(), QStringList{});
}

// "Update Pengaturan" writes 1/0 for every switch (creating a missing key),
// the option's word when one is chosen, and its log line, all together.
TEST_F(SettingsEditorTest, UpdatePengaturanWritesThePanelAndItsLogLine)
{
    db::execute("delete from dbproperties where field = 'Jenis Sales'");
    core::setDBProperty("Lock Qty Edit Inventory", "1");
    core::setDBProperty("Barcode System", "2");
    core::setDBProperty("BarangJasa", "Barang");
    db::execute("delete from Log");
    auto *w = open<setdbproperties>("setdbproperties");
    w->Checkcetak->setChecked(true);
    w->updatebtn->click();
    EXPECT_EQ(messages->texts(), QStringList{"Pengaturan telah dirubah"});
    EXPECT_EQ(stored("Default Cetak Nota"), "1");
    EXPECT_EQ(stored("Jenis Sales"), "0");
    EXPECT_EQ(stored("Lock Qty Edit Inventory"), "1");
    EXPECT_EQ(stored("Barcode System"), "0");
    EXPECT_EQ(stored("BarangJasa"), "Barang");
    EXPECT_EQ(db::scalar("select notes from Log").toString(), "Update Pengaturan - Set Database Properties");

    w->OptJasa->setChecked(true);
    w->Checkcetak->setChecked(false);
    // A failing log line takes the switches back with it.
    testsupport::refuseInserts("Log", "refused");
    messages->clear();
    w->updatebtn->click();
    EXPECT_EQ(messages->texts().size(), 1);
    EXPECT_NE(messages->last(), "Pengaturan telah dirubah");
    EXPECT_EQ(stored("Default Cetak Nota"), "1");
    EXPECT_EQ(stored("BarangJasa"), "Barang");
}

}  // namespace
