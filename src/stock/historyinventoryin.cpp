/*
 * Goods-in history list window. Its constructor passes its period options, date boxes, buttons and
 * column layout to the shared list setup, then adds the in/out search controls. Loading the window
 * resets the search category to its first entry.
 */
#include "stock/historyinventoryin.h"

#include "platform/ui/registry.h"

NORV_REGISTER_WINDOW(historyinventoryin)

historyinventoryin::historyinventoryin(QWidget *parent) : InOutListForm(parent)
{
    setupUi(this);
    Setup s;
    s.grid = DataGrid1;
    s.options = {Option1, Option2, Option3, Option4, Option5, Option6};
    // Days pair with the options by position: Option3 lists from 30 days back.
    s.days = {7, 14, 30, 90, 180, 360};
    s.start = startdate;
    s.end = enddate;
    s.startMask = startdatemask;
    s.endMask = enddatemask;
    s.sdatebtn = sdatebtn;
    s.edatebtn = edatebtn;
    s.filterbtn = Filterbtn;
    s.clearbtn = clearbtn;
    s.closebtn = recclosebtn;
    s.columns = {{"Tanggal", 930},      {"No. Bukti", 1275}, {"Kode Supplier", 1320}, {"Nama", 1740},
                 {"Kode Barang", 1440}, {"Nama Barang", 1740}, {"Tipe", 945},     {"Kelompok", 1200},
                 {"Qty", 450},          {"Satuan", 630},     {"Keterangan", 0, false}, {"Karyawan", 1740}};
    // Indexes refer to the column list above: column 0 is Tanggal.
    s.dateColumns = {0};
    s.datePattern = QStringLiteral("M/d/yyyy");
    // Columns 8 and 9 are Qty and Satuan; only their headers are centred.
    s.centred = {8, 9};
    setupList(s);
    setupInOut(true, Category, SearchText, printbtn);
}

void historyinventoryin::Form_Load() { Category->setCurrentIndex(0); }
