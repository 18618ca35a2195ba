// The outlet window's list, editor, pictures and number-style preview.
#include "core/numbering.h"
#include "outlet_support.h"

#include <QFile>

namespace {

// Preview texts that both example labels show when the symbol box is empty, as the later checks
// expect; they are compared exactly as written.
const QString kStored1 = "AB15020300012";
const QString kStored2 = "00012/AB/2015";

// With one outlet in the table the window loads it at once. The new-entry button then clears the
// identity boxes and the active tick, but keeps the customer note, the number style and the first
// picture's switch and path, and sets the kind to OUTLET.
TEST_F(OutletTest, TheOnlyOutletOpensInTheEditorAndTambahBaruKeepsItsPicturesAndStyle)
{
    // A path to a file that is never written, so the stored logo can't be read.
    const QString missing = QDir(program->folder()).filePath("hilang.jpg");
    // Here -1 means on and 0 means off: pilih2 on picks the second number style, and flaglogo on
    // turns on the first picture frame's switch.
    db::execute("update masteroutlet set companyfax = null, customerinfo = 'Info nota', companyphone = '0812', "
                "pilih1 = 0, pilih2 = -1, flaglogo = -1, pathlogo = ? where id = ?",
                {missing, kFirst});

    masteroutlet *w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Master Outlet / Agen");
    // saveid holds the id of the outlet in the editor; the later checks use 0 for none.
    EXPECT_EQ(w->saveid->text(), "1");
    EXPECT_EQ(w->mastername->text(), "NAMA USAHA");
    EXPECT_EQ(w->symbol->text(), "NV");
    EXPECT_TRUE(w->Check1->isChecked());
    EXPECT_EQ(w->cfax->text(), "");  // null column
    EXPECT_EQ(w->cphone->text(), "0812");
    EXPECT_EQ(w->custinfo->text(), "Info nota");
    EXPECT_FALSE(w->Opt1->isChecked());
    EXPECT_TRUE(w->Opt2->isChecked());
    // A picture that can't be read: switch and path shown, no picture, no message.
    EXPECT_TRUE(w->Option2->isChecked());
    EXPECT_EQ(w->pictureloc->text(), missing);
    EXPECT_TRUE(w->Image2->pixmap().isNull());
    // Option3 is the off choice of the second frame, which has no picture stored.
    EXPECT_TRUE(w->Option3->isChecked());
    EXPECT_TRUE(messages->texts().isEmpty());

    // Pending events are processed so the click's work finishes, and the form is looked up again
    // before the checks.
    w->newbtn->click();
    testsupport::processEvents();
    w = current();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->saveid->text(), "0");
    // The object name is streamed so that a failure names the box that kept text.
    for (QLineEdit *box : {w->mastername, w->symbol, w->cslogan, w->caddress, w->ccity, w->cphone, w->cfax})
        EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_EQ(w->custinfo->text(), "Info nota");
    EXPECT_TRUE(w->Opt2->isChecked());
    EXPECT_TRUE(w->Option2->isChecked());
    EXPECT_EQ(w->pictureloc->text(), missing);
    EXPECT_EQ(w->Combojenis->currentText(), "OUTLET");
    // No symbol: the stored examples return.
    EXPECT_EQ(w->contohnomorinvoice1->text(), kStored1);
    EXPECT_EQ(w->contohnomorinvoice2->text(), kStored2);
}

// With more than one outlet nothing is loaded, and the list at first shows only kind OUTLET,
// sorted by name without regard to case.
TEST_F(OutletTest, SeveralOutletsStartEmptyListedByNameAndFilteredByKind)
{
    const int b = addOutlet("Cabang B", "CB");
    addOutlet("Agen A", "AA", "AGEN");
    addOutlet("alfa", "AL");

    masteroutlet *w = open();
    EXPECT_EQ(w->saveid->text(), "0");
    EXPECT_EQ(w->mastername->text(), "");
    // Each picture frame and the number style start on their first choice.
    for (QRadioButton *unused : {w->Option1, w->Option3, w->Option5, w->Opt1}) EXPECT_TRUE(unused->isChecked());
    EXPECT_EQ(w->ComboJenis2->currentText(), "OUTLET");
    // Case is ignored, so alfa sorts before Cabang B; Agen A is of kind AGEN and is left out.
    // Column 3 says YA only for the active first outlet.
    EXPECT_EQ(gridColumn(w, 1), (QStringList{"alfa", "Cabang B", "NAMA USAHA"}));
    EXPECT_EQ(gridColumn(w, 3), (QStringList{"", "", "YA"}));
    EXPECT_TRUE(w->DataGrid1->isColumnHidden(0));
    EXPECT_EQ(w->gridModel()->headerData(2, Qt::Horizontal).toString(), "Symbol Transaksi");
    EXPECT_EQ(w->DataGrid1->columnWidth(1), 116);

    // The filter entries, as the results show them: 0 lists every kind, 1 only OUTLET, 2 only
    // AGEN. With all kinds, Agen A comes before alfa because g sorts before l once case is
    // ignored.
    const struct { int entry; QStringList names; } filters[] = {
        {0, {"Agen A", "alfa", "Cabang B", "NAMA USAHA"}},
        {2, {"Agen A"}},
        {1, {"alfa", "Cabang B", "NAMA USAHA"}},
    };
    for (const auto &f : filters) {
        w->ComboJenis2->setCurrentIndex(f.entry);
        // The handler is called directly after the index is set.
        w->ComboJenis2_Click();
        EXPECT_EQ(gridColumn(w, 1), f.names) << f.entry;
    }
    w->ComboJenis2->setCurrentIndex(0);
    w->ComboJenis2_Click();
    // Entry 0 left the list showing all four outlets; the kind box's handler sets the filter back
    // to OUTLET, which gives three rows.
    w->Combojenis_Click();  // the kind box brings the list back to the outlets
    EXPECT_EQ(w->ComboJenis2->currentText(), "OUTLET");
    EXPECT_EQ(gridColumn(w, 1).size(), 3);

    // The list opens with its first row marked; a click on that very row loads it.
    ASSERT_EQ(w->DataGrid1->currentIndex().row(), 0);
    // Clicking the row that is already current changes no selection, so only the click handler can
    // load it.
    testsupport::clickCell(w->DataGrid1, 0, w->DataGrid1->currentIndex().column());
    EXPECT_EQ(w->mastername->text(), "alfa");

    // Picking a row loads that outlet.
    w->DataGrid1->setCurrentIndex(w->gridModel()->index(1, 2));
    EXPECT_EQ(w->saveid->text(), QString::number(b));
    EXPECT_EQ(w->mastername->text(), "Cabang B");
    EXPECT_EQ(w->caddress->text(), "Jl. Satu");
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_TRUE(messages->texts().isEmpty());
}

// Loading follows changes to saveid's text, so each reload first sets 0 and then the id: setting
// the same text again signals no change.
TEST_F(OutletTest, LoadingShowsTheStoredStyleAndOnlyThatOutletsPictures)
{
    addOutlet("Kedua", "KD");
    // Stored pair to expected buttons: -1,0 gives style 1; 0,-1 gives style 2; 0,0 gives neither;
    // -1,-1 gives style 2, so pilih2 wins when both are on.
    const struct { int pilih1, pilih2; bool opt1, opt2; } styles[] = {
        {-1, 0, true, false}, {0, -1, false, true}, {0, 0, false, false}, {-1, -1, false, true}};
    masteroutlet *w = open();
    for (const auto &s : styles) {
        db::execute("update masteroutlet set pilih1 = ?, pilih2 = ? where id = ?", {s.pilih1, s.pilih2, kFirst});
        w->saveid->setText("0");
        w->saveid->setText("1");
        EXPECT_EQ(w->Opt1->isChecked(), s.opt1) << s.pilih1 << s.pilih2;
        EXPECT_EQ(w->Opt2->isChecked(), s.opt2) << s.pilih1 << s.pilih2;
    }

    // A real PNG under a .jpg name, which the loader accepts by its content.
    const QString wallpaper = pictureFile("wallpaper.jpg");
    db::execute("update masteroutlet set flaglogowallpaper = -1, pathlogowallpaper = ? where id = ?",
                {wallpaper, kFirst});
    w->saveid->setText("0");
    w->saveid->setText("1");
    EXPECT_TRUE(w->Option6->isChecked());
    EXPECT_EQ(w->pictureloc3->text(), wallpaper);
    EXPECT_FALSE(w->Image6->pixmap().isNull());

    // The next outlet has no wallpaper: the first one's picture goes.
    w->saveid->setText("2");
    EXPECT_TRUE(w->Option5->isChecked());
    EXPECT_TRUE(w->Image6->pixmap().isNull());

    // Unknown ids and null names load nothing or empty boxes, never an error.
    w->saveid->setText("999");
    EXPECT_EQ(w->mastername->text(), "Kedua");
    // A null name and symbol give empty boxes, and with no symbol the preview falls back to the
    // stored example.
    db::execute("update masteroutlet set mastername = null, symbol = null where id = 2");
    w->saveid->setText("0");
    w->saveid->setText("2");
    EXPECT_EQ(w->mastername->text(), "");
    EXPECT_EQ(w->contohnomorinvoice1->text(), kStored1);
    EXPECT_TRUE(messages->texts().isEmpty());
}

// Style 1 is the symbol, the yyMMdd date and a five-digit zero-padded counter: AB, 5 March 2015
// and 1 give AB15030500001. Style 2 is counter/symbol/yyyy. The symbol is used untrimmed, so AB
// with a trailing space keeps the space.
TEST_F(OutletTest, NumberStyleLayouts)
{
    const QDate day(2015, 3, 5);
    const struct { QString symbol; int counter; bool style1; QString number; } cases[] = {
        {"AB", 1, true, "AB15030500001"},     {"AB", 1, false, "00001/AB/2015"},
        {"AB", 12345, true, "AB15030512345"}, {"AB ", 7, false, "00007/AB /2015"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(core::nomorFakturText(c.symbol, day, c.counter, c.style1), c.number) << c.number.toStdString();
}

// The examples use today's date and counter 1. With no symbol, both labels go back to the stored
// texts.
TEST_F(OutletTest, PreviewFollowsTheSymbolAndMatchesTheNumbersDrawn)
{
    masteroutlet *w = open();
    const QDate today = QDate::currentDate();
    w->symbol->setText("AB ");
    EXPECT_EQ(w->contohnomorinvoice1->text(), "AB " + today.toString("yyMMdd") + "00001");
    EXPECT_EQ(w->contohnomorinvoice2->text(), "00001/AB /" + today.toString("yyyy"));
    // Each description box shows the keterangan of the matching masternomorinvoice row.
    EXPECT_EQ(w->keterangan1->toPlainText(),
              db::scalar("select keterangan from masternomorinvoice where id = 1").toString());

    // Switching the option doesn't change the examples.
    w->Opt2->setChecked(true);
    EXPECT_EQ(w->contohnomorinvoice1->text(), "AB " + today.toString("yyMMdd") + "00001");

    w->symbol->clear();
    EXPECT_EQ(w->contohnomorinvoice1->text(), kStored1);
    EXPECT_EQ(w->contohnomorinvoice2->text(), kStored2);
    EXPECT_EQ(w->keterangan2->toPlainText(),
              db::scalar("select keterangan from masternomorinvoice where id = 2").toString());

    // The first invoice of the outlet is numbered as the preview shows, in either style.
    for (int pilih1 : {-1, 0}) {
        db::execute("update masteroutlet set symbol = 'QX', pilih1 = ?, pilih2 = ? where id = ?",
                    {pilih1, pilih1 ? 0 : -1, kFirst});
        w->saveid->setText("0");
        w->saveid->setText("1");
        QLabel *shown = pilih1 ? w->contohnomorinvoice1 : w->contohnomorinvoice2;
        EXPECT_EQ(core::createNomorFaktur(kFirst), shown->text()) << pilih1;
    }
}

// For each of the three picture frames: browsing loads a picture, a non-picture or a cancel leaves
// the frame as it was, and delete clears it.
TEST_F(OutletTest, PictureFramesBrowseAndDelete)
{
    const QString picture = pictureFile("logo.JPG");
    // Text bytes under an image name, to be refused by their content.
    const QString notPicture = QDir(program->folder()).filePath("nota.jpg");
    {
        QFile f(notPicture);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("bukan gambar");
    }
    masteroutlet *w = open();
    // Each entry holds a frame's browse and delete buttons, its use switch, path box and preview,
    // and the placeholder shown when there is no picture.
    const struct { QPushButton *browse, *del; QRadioButton *use; QLineEdit *path; QLabel *preview, *placeholder; } frames[] = {
        {w->browsebtn, w->delpicturebtn, w->Option2, w->pictureloc, w->Image2, w->Image1},
        {w->browse2btn, w->delpicture2btn, w->Option4, w->pictureloc2, w->Image4, w->Image3},
        {w->browse3btn, w->delpicture3btn, w->Option6, w->pictureloc3, w->Image6, w->Image5},
    };
    QString answer;
    QString folderAsked, preselected;
    // Replaces the file dialog: it records the start folder and filter and returns answer. An
    // empty answer acts as a cancel.
    masteroutlet::openFileHook = [&](QWidget *, const QString &folder, const QString &, const QString &filter) {
        folderAsked = folder;
        preselected = filter;
        return answer;
    };
    for (const auto &f : frames) {
        const std::string name = f.browse->objectName().toStdString();
        // Cleared for each frame so that the message check below sees only this frame's messages.
        messages->clear();
        answer = picture;
        f.browse->click();
        EXPECT_EQ(f.path->text(), picture) << name;
        EXPECT_FALSE(f.preview->pixmap().isNull()) << name;
        EXPECT_FALSE(f.preview->isHidden()) << name;
        EXPECT_TRUE(f.placeholder->isHidden()) << name;
        EXPECT_EQ(folderAsked, db::programFolder());
        EXPECT_TRUE(preselected.startsWith("JPG Files"));

        // A file that is no picture is refused; a cancelled dialog changes nothing.
        answer = notPicture;
        f.browse->click();
        answer.clear();
        f.browse->click();
        EXPECT_EQ(f.path->text(), picture) << name;
        EXPECT_EQ(messages->texts(), QStringList{"File yang dipilih bukan gambar"}) << name;

        // Delete empties the path and swaps the preview for the placeholder, but leaves the switch
        // on.
        f.use->setChecked(true);
        f.del->click();
        EXPECT_EQ(f.path->text(), "") << name;
        EXPECT_TRUE(f.preview->isHidden()) << name;
        EXPECT_FALSE(f.placeholder->isHidden()) << name;
        EXPECT_TRUE(f.use->isChecked()) << name;
    }
}

}  // namespace
