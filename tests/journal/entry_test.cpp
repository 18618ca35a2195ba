/*
 * Tests the journal entry window: adding lines to the temporary journal, the refusals for a
 * missing account or amount, the amount box's key filter, the balance label, deleting a line,
 * moving a balanced entry into the batch, and deleting and renumbering batch entries. Each test
 * opens the window through the fixture's openJournal. It drives the handlers directly, or as key
 * and mouse input through testsupport. It then compares the captured texts in messages and the
 * rows of the line and batch tables. messages->clear() comes right before each action, so only
 * that action's messages are compared.
 */
#include "journaltest.h"

#include "core/moneytext.h"
#include "pickers/DatePicker.h"

namespace {

using Entry = JournalTest;

TEST_F(Entry, RefusesALineInOrderAndKeepsTheTemporaryJournal)
{
    // The defaults follow the fixture's today of 2026-03-15: the date box uses month/day/year and
    // the mask uses day/month/year. The number is JU, then two-digit year, month and day, then a
    // five-digit counter, here 00001.
    jurnalumum *w = openJournal();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->hiddenno->text(), "0");
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_EQ(w->orderdate->text(), "3/15/2026");
    EXPECT_EQ(w->orderdatemask->text(), "15/3/2026");
    EXPECT_EQ(w->notanumber->text(), "JU26031500001");

    messages->clear();
    w->Addexpbtn_Click();  // no account, no amount: only the first refusal
    EXPECT_EQ(messages->texts(), QStringList{"Jenis Akun tidak boleh kosong"});
    // With an account picked, the same click now fails on the empty amount.
    pick(w, "600.001");
    messages->clear();
    w->Addexpbtn_Click();
    EXPECT_EQ(messages->texts(), QStringList{"Jumlah Debit/Credit tidak boleh kosong"});
    // Another category empties the account list.
    w->Combocategory->setCurrentIndex(0);
    // The handler is called after the index change so the account list is rebuilt for category 0,
    // the accounts starting with 1 in categoryOf. That drops the picked 600.001, so even with an
    // amount set the account refusal comes first.
    w->Combocategory_Click();
    w->totalexpense->setText("5");
    messages->clear();
    w->Addexpbtn_Click();
    EXPECT_EQ(messages->texts(), QStringList{"Jenis Akun tidak boleh kosong"});
    // None of the three refused clicks wrote a line.
    EXPECT_EQ(journal::lineCount(), 0);

    // Ten lines fit, an amount of 0 among them; the eleventh is refused.
    for (int i = 0; i < 10; ++i) addLine(w, "600.001", i == 0 ? "0" : "1,25", true);
    EXPECT_EQ(journal::lineCount(), 10);
    messages->clear();
    // An eleventh line is refused as full and the count stays at ten.
    addLine(w, "600.001", "7", true);
    EXPECT_EQ(messages->texts(), QStringList{"JURNAL SEMENTARA Telah Penuh!"});
    EXPECT_EQ(journal::lineCount(), 10);
    // A typed "," marks the cents.
    EXPECT_EQ(db::scalar(QStringLiteral("select debit from %1 where id = 2").arg(journal::lineTable())).toDouble(), 1.25);
}

TEST_F(Entry, AnAmountPastTheBoundIsRefusedByNameAndAddsNoLine)
{
    jurnalumum *w = openJournal();
    pick(w, "600.001");
    // Typed key by key and clicked through the button, one above the bound that the refusal text
    // names.
    testsupport::typeText(w->totalexpense, "1000000000001");
    messages->clear();
    testsupport::click(w->Addexpbtn);
    EXPECT_EQ(messages->texts(), QStringList{"Jumlah Debit/Credit harus diisi angka 0 sampai 1.000.000.000.000"});
    EXPECT_EQ(journal::lineCount(), 0);
}

TEST_F(Entry, PickedDateDrawsTheNumberOfThatDate)
{
    jurnalumum *w = openJournal();
    // The button opens the date picker. Picking 2026-01-05 rewrites both date boxes and draws the
    // number of that date, JU260105 with counter 00001.
    w->orderdatebtn_Click();
    auto *picker = ui::loadedForm<DatePicker>("DatePicker");
    ASSERT_TRUE(picker);
    picker->Calendar1_Click(QDate(2026, 1, 5));
    EXPECT_EQ(w->orderdate->text(), "1/5/2026");
    EXPECT_EQ(w->orderdatemask->text(), "5/1/2026");
    EXPECT_EQ(w->notanumber->text(), "JU26010500001");
}

TEST_F(Entry, AmountBoxTakesOnlyTheKeysOfAnUnsignedAmount)
{
    // Each case types its keys one at a time. Letters and "-" are dropped, "," and "." are kept,
    // and a backspace removes the digit before it: "12\b3" shows "13".
    jurnalumum *w = openJournal();
    const struct {
        QString keys;
        QString shown;
    } cases[] = {
        {"1a-2,3", "12,3"}, {"12\b3", "13"}, {"1.000,50", "1.000,50"}, {"-5", "5"},
    };
    for (const auto &c : cases) {
        w->totalexpense->clear();
        type(w->totalexpense, c.keys);
        EXPECT_EQ(w->totalexpense->text(), c.shown) << c.keys.toStdString();
    }
    // Category and account take no typing.
    w->Combocategory->setCurrentIndex(-1);
    // With no item selected, a typed letter leaves the index at -1, so the key selected nothing.
    type(w->Combocategory, "B");
    EXPECT_EQ(w->Combocategory->currentIndex(), -1);
}

TEST_F(Entry, BalanceLabelShowsTheLargerSide)
{
    // Equal sides give "Balance: " and 0. Otherwise the larger side names the label and the
    // difference is shown, e.g. 800,25 - 500 = 300.25 on the debit side.
    const struct {
        QString debit, credit, label, amount;
    } cases[] = {
        {"1000", "1000", "Balance: ", core::formatRupiah(0.0)},
        {"500", "800", "Balance Credit: ", core::formatRupiah(300.0)},
        {"800,25", "500", "Balance Debit: ", core::formatRupiah(300.25)},
    };
    for (const auto &c : cases) {
        // Each case opens the window again and expects only its own two lines in the totals.
        jurnalumum *w = openJournal();
        addLine(w, "600.001", c.debit, true);
        addLine(w, "400.001", c.credit, false);
        EXPECT_EQ(w->Label4->text(), c.label);
        EXPECT_EQ(w->subtotal->text(), c.amount);
    }
}

TEST_F(Entry, DeletingALineMovesTheLaterOnesUp)
{
    jurnalumum *w = openJournal();
    addLine(w, "600.001", "100", true, "satu");
    addLine(w, "400.001", "60", false, "dua");
    addLine(w, "600.002", "40", true, "tiga");
    // The current row stands on the first free slot: "Hapus" changes nothing.
    w->deletebtn_Click();
    EXPECT_EQ(journal::lineCount(), 3);

    // Row 1 is the second line, "dua". After the delete, "tiga" moves up to row 1 and row 2 is
    // left as a free slot with a null type.
    testsupport::clickCell(w->DataGrid1, 1, 1);
    w->deletebtn_Click();
    const auto rows = db::rows(QStringLiteral("select type, jenisdebit, jeniscredit, debit, credit, keterangan from %1 "
                                              "order by id")
                                   .arg(journal::lineTable()));
    EXPECT_EQ(rows[0].value("keterangan").toString(), "satu");
    EXPECT_EQ(rows[1].value("type").toString(), "600.002");
    // The moved debit line keeps its credit fields empty and zero.
    EXPECT_EQ(rows[1].value("jeniscredit").toString(), "");
    EXPECT_EQ(rows[1].value("credit").toDouble(), 0.0);
    EXPECT_TRUE(rows[2].value("type").isNull());
    // After the delete, 100 + 40 debit against no credit gives "Balance Debit: " and 140.
    EXPECT_EQ(w->Label4->text(), "Balance Debit: ");
    EXPECT_EQ(w->subtotal->text(), core::formatRupiah(140.0));
}

TEST_F(Entry, MovingAnEntryChecksCapacityAndBalance)
{
    jurnalumum *w = openJournal();
    addLine(w, "600.001", "100", true);
    addLine(w, "400.001", "90", false);
    messages->clear();
    w->Command1_Click();
    // 100 debit against 90 credit is refused. The lines stay in the temporary journal and the
    // batch stays empty.
    EXPECT_EQ(messages->texts(), QStringList{"Jurnal tidak balance!"});
    EXPECT_EQ(journal::lineCount(), 2);
    EXPECT_TRUE(batch().isEmpty());

    addLine(w, "400.001", "10", false);
    messages->clear();
    w->Command1_Click();
    EXPECT_EQ(messages->texts(), QStringList{"Ditambah"});
    // Only the first line of an entry carries the entry number in nomor. Every line of the entry
    // carries it in jurnalid.
    EXPECT_EQ(batch(), (QStringList{"1:1:1:600.001", "2::1:400.001", "3::1:400.001"}));
    // hiddenno and the delete list both count the entries now in the batch.
    EXPECT_EQ(w->hiddenno->text(), "1");
    EXPECT_EQ(w->Combodeljurnal->count(), 1);
    EXPECT_EQ(journal::lineCount(), 0);
    const QSqlRecord moved = db::rows(QStringLiteral("select * from %1 where id = 1").arg(journal::batchTable())).first();
    // The moved debit row has credit 0 and an empty jeniscredit.
    EXPECT_EQ(moved.value("credit").toDouble(), 0.0);
    EXPECT_EQ(moved.value("jeniscredit").toString(), "");

    // An empty temporary journal moves nothing and says nothing.
    messages->clear();
    w->Command1_Click();
    EXPECT_TRUE(messages->texts().isEmpty());

    // Capacity counts the new lines, the batch's lines and its highest entry
    // number: 22 rows at most, separators included.
    for (int i = 0; i < 3; ++i) addEntry(w, "600.001", "400.001", "6", 3);  // 4 lines each
    // Three more entries of three debit lines and one credit line each bring the entry count to 4.
    EXPECT_EQ(w->hiddenno->text(), "4");
    addLine(w, "600.001", "5", true);
    addLine(w, "400.001", "5", false);
    messages->clear();
    w->Command1_Click();  // 2 + 15 lines + 4 entries = 21: accepted
    EXPECT_EQ(messages->texts(), QStringList{"Ditambah"});
    addLine(w, "600.001", "5", true);
    messages->clear();
    w->Command1_Click();  // 1 + 17 + 5 = 23: full, though unbalanced too
    // Only the capacity refusal is shown, though the lines are also unbalanced.
    EXPECT_EQ(messages->texts(), QStringList{"JURNAL Telah Penuh!"});
}

// 22 rows is the limit: a move that would reach it is refused, one short of it fits.
TEST_F(Entry, BatchRefusesAMoveThatReachesItsLimit)
{
    // entries and linesEach build the batch, newLines is the size of the pending entry, and moved
    // is whether the move is accepted.
    const struct {
        int entries, linesEach, newLines;
        bool moved;
    } cases[] = {
        {4, 4, 2, false},  // 2 + 16 lines + 4 entries = 22
        {4, 4, 1, true},   // 21: a one-line entry of 0 fits
        {3, 5, 4, false},  // 4 + 15 + 3 = 22
    };
    for (const auto &c : cases) {
        // Encodes the case as three digits, e.g. 442 for 4 entries of 4 lines and 2 new lines.
        SCOPED_TRACE(c.entries * 100 + c.linesEach * 10 + c.newLines);
        jurnalumum *w = openJournal();
        while (journal::batchEntries() > 0) journal::deleteEntry(1);
        // Each case starts from an empty batch and an empty temporary journal, so the counts are
        // exactly those in the table.
        journal::clearLines();
        // linesEach - 1 debit lines plus addEntry's credit line make linesEach lines per entry.
        for (int i = 0; i < c.entries; ++i) addEntry(w, "600.001", "400.001", "6", c.linesEach - 1);
        ASSERT_EQ(journal::batchEntries(), c.entries);
        // A single line balances only with amount 0. Otherwise newLines - 1 debit lines of 1 are
        // balanced by one credit line of newLines - 1.
        if (c.newLines == 1) {
            addLine(w, "600.001", "0", true);
        } else {
            for (int i = 0; i < c.newLines - 1; ++i) addLine(w, "600.001", "1", true);
            addLine(w, "400.001", QString::number(c.newLines - 1), false);
        }
        ASSERT_EQ(journal::lineCount(), c.newLines);
        // Kept so a refused move can be shown to leave the batch row for row as it was.
        const QStringList before = batch();
        messages->clear();
        testsupport::click(w->Command1);
        EXPECT_EQ(messages->texts(), QStringList{c.moved ? "Ditambah" : "JURNAL Telah Penuh!"});
        EXPECT_EQ(journal::batchEntries(), c.entries + (c.moved ? 1 : 0));
        EXPECT_EQ(journal::lineCount(), c.moved ? 0 : c.newLines);
        if (!c.moved) EXPECT_EQ(batch(), before);
    }
}

TEST_F(Entry, DeletingAnEntryRenumbersAndCompacts)
{
    // lines holds each entry's debit line count, deleted is the entry number picked in the list,
    // and expected is the batch afterwards.
    const struct {
        QList<int> lines;  // debit lines of each entry (plus one credit line)
        int deleted;
        QStringList expected;
    } cases[] = {
        {{1, 1, 1}, 1, {"1:1:1:600.001", "2::1:400.001", "4:2:2:600.001", "5::2:400.001"}},
        {{3, 1, 1}, 1, {"1:1:1:600.001", "2::1:400.001", "4:2:2:600.001", "5::2:400.001"}},
        {{1, 2, 1}, 3, {"1:1:1:600.001", "2::1:400.001", "4:2:2:600.001", "5::2:600.001", "6::2:400.001"}},
        {{1, 2, 1}, 2, {"1:1:1:600.001", "2::1:400.001", "4:2:2:600.001", "5::2:400.001"}},
    };
    for (const auto &c : cases) {
        jurnalumum *w = openJournal();
        // Each entry splits 12 over its debit lines. For {1,2,1}, entry 2 fills ids 4-6 and its
        // separator is id 7, so entry 3 starts at id 8.
        for (int n : c.lines) addEntry(w, "600.001", "400.001", "12", n);
        w->Combodeljurnal->setCurrentText(QString::number(c.deleted));
        // Later entries move up into the freed rows and are renumbered. Deleting entry 1 of
        // {1,1,1} turns entry 2 at ids 4-5 into entry 1 at ids 1-2, and entry 3 into entry 2 at
        // ids 4-5.
        w->Command2_Click();
        EXPECT_EQ(batch(), c.expected) << c.deleted;
        // Both the entry count and the list of offered numbers drop by one.
        EXPECT_EQ(w->hiddenno->text(), QString::number(c.lines.size() - 1));
        EXPECT_EQ(w->Combodeljurnal->count(), c.lines.size() - 1);
    }
    // A number the list does not offer deletes nothing.
    jurnalumum *w = openJournal();
    addEntry(w, "600.001", "400.001", "12");
    w->Combodeljurnal->setCurrentText("7");
    // The list offers only 1, so "7" matches no entry and the two lines of the one entry remain.
    w->Command2_Click();
    EXPECT_EQ(batch().size(), 2);
}

}  // namespace
