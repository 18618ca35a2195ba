#pragma once
// The cashier's window: one sale entered and saved, or an unpaid invoice
// revised. The cart lives in this workstation's work table (pos/cartlines.h);
// the save goes through the sale store (pos/salestore.h).
#include "platform/ui/form.h"
#include "pos/salestore.h"
#include "ui_pointsale.h"

class QSqlRecord;
namespace pickers {
struct CartPick;
}
class QTimer;

class pointsale : public Form, public Ui::pointsale {
    Q_OBJECT
public:
    explicit pointsale(QWidget *parent = nullptr);

    // How a new sale was opened: they differ in what the cart is emptied of
    // and in the note number (whole invoice number or its last five characters).
    enum class Opener { Menu, ToolButton, Login };
    static pointsale *openNewSale(Opener opener);
    // Reopens an invoice in a fresh window for revision (an unpaid one) or for
    // viewing (a paid one). Nothing happens when there is no such invoice.
    // editorId: who unlocked the revision; the save checks that right again.
    static pointsale *openForRevision(qint64 invoiceId, int editorId);

    void Form_Load() override;

    // Cart
    void itemname_Change();
    void itemname_KeyPress_Enter();
    void findbtn_Click();
    void delbtn_Click();
    // Ends the edit of a cart cell (column 8 quantity, 10 price) with the number typed.
    void editCartCell(int row, int column, double value);
    void calculateGrandTotal();
    void discount_Change();
    void disc_Change();
    void shippingcost_Change();
    void OptTanpaDisc_Click();

    // Customer, invoice, payment
    void custcode_Change();
    void custid_Change();
    void searchbtn_Click();
    void ComboOutlet_Click();
    void orderdate_Change();
    void orderdatebtn_Click();
    void transferdatebtn_Click();
    void Checkcash_Click();
    void CheckTransfer_Click();
    void CheckPiutang_Click();
    void ComboKas_Click();
    void combobank_Click();
    void amount_Change();
    void bayar_Change();
    void savebtn_Click();
    void closebtn_Click();

    // The values the save reads, as the controls hold them.
    pos::SaleValues saleValues() const;
    bool priceLocked() const { return m_priceLocked; }
    // Caption of a cart grid column (3 and 4 follow the settings).
    QString columnCaption(int column) const;
    // The cart in the grid, in the order its lines were added.
    void DisplayGridDummySalesInv();
    // The cart's sums into the total labels. The grand totals are set to the
    // subtotals: the discount and shipping are applied again after. The
    // hidden twins are blank-signed (" 1234.5"); readers parse them leniently.
    void DisplayTotalPointSale();

protected:
    bool fillsFrame() const override { return false; }

private:
    void afterCartChange();
    void layoutGrid();
    void applySettings();
    void applyTheme();
    void showLogo();
    void colourFrame(QWidget *frame, bool enabled);
    QColor themeColour() const;
    void clearTransferDetails();
    void scrollHeader();
    void showAfterSale(qint64 invoiceId);
    void addLine(const QSqlRecord &row);
    // The item finder's pick: a cart line of quantity 1, then the cart shown afresh.
    void addPickedLine(const pickers::CartPick &pick);
    void showPickedLines();

    QTimer *m_scroll = nullptr;
    double m_nameTop = 1440, m_sloganTop = 1920;  // twips, as the header moves
    bool m_priceLocked = false;
    QString m_caption3 = QStringLiteral("Kode Barang"), m_caption4 = QStringLiteral("Nama Barang");
};
