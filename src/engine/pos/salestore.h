#pragma once
// Storing a sale and the revision of an unpaid invoice.
//
// The window checks (checkSale), asks (saleSummary / "Yakin Update Nota?"),
// then calls saveSale or reviseSale. Each of those is one transaction: sales
// rows, stock, month balance, group, search rows, header and paid flag,
// ledger lines, transfer, receipt, last-sale date and log land together or
// not at all. They throw db::Error on any failure (nothing is then stored);
// the window reports success only after they return. Every number is drawn
// inside the transaction. Nothing is printed here.
//
// Payment, as stored: the amount in the box of an unticked method counts 0;
// with "Piutang" ticked both count 0. The change is (cash + transfer) -
// grand total, never below 0, and comes off the cash amount first, then off
// the transfer amount, so cash + bank + receivable = grand total with the
// receivable never below 0; the receipt's total is paid - change.
#include "core/passwords.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace pos {

// What pointsale holds when "Simpan" is clicked. Texts are taken as the
// controls hold them; amounts are the plain number texts of their boxes
// (empty = 0, a leading blank ignored).
struct SaleValues {
    qint64 saveid = 0;          // saveid: 0 new sale, else the salesinfo.id under revision
    qint64 custid = 0;          // custid
    QString custcode, custname, custaddress, custphone;  // the customer boxes
    QString orderdate;          // orderdate, m/d/yyyy
    QString nonota;             // nonota
    QString nofaktur;           // caption of nofaktur (shown in the summary; a sale draws its own)
    int outletIndex = -1;       // ComboOutlet.currentIndex()
    qint64 outletId = 0;        // ComboOutletID at that index
    QString outletName;         // ComboOutlet text
    int salesTypeIndex = -1;    // ComboKategori.currentIndex()
    QString salesType;          // ComboKategori text
    bool cartHasCurrentRow = false;  // DataGrid1 has a current row (the cart is not empty)

    bool checkCash = false, checkPiutang = false, checkTransfer = false;  // Checkcash, CheckPiutang, CheckTransfer
    QString cash;               // cash
    QString comboKas;           // ComboKas text: "Kas Besar", "Kas Kecil" or "Kas Sementara"
    QString kasAccount;         // ListKasCode: the account of that cash box
    QString jmlTransfer;        // jmlTransfer
    QString tgltransfer;        // tgltransfer, m/d/yyyy
    int bankIndex = -1;         // combobank.currentIndex()
    QString bankAccount;        // listbank: the account number of that bank
    QString bankName;           // bankname
    QString noAC;               // noAC

    QString terms;              // terms (days)
    QString subtotalhidden;     // caption of subtotalhidden
    QString discount;           // discount (amount in Rupiah)
    QString disc;               // disc (the figure typed: percent or Rupiah)
    QString jenisdisc;          // "persen" (OptProsen), "rp" (OptRp) or "tanpadisc"
    QString shippingcost;       // shippingcost
    QString grandtotalhidden;   // caption of grandtotalhidden
    QString grandtotalCaption;  // caption of GrandTotal (money text, summary only)
    QString displaytotalp;      // caption of displaytotalp (money text, summary only)
    QString subtotalx;          // caption of subtotalx
    QString grandtotalx;        // caption of grandtotalx
    QString notes;              // notes ("Keterangan :")
};

// The refusals of the checks, in their order, and where the focus goes.
// Usually one message; the transfer group shows all three of its own.
struct SaleCheck {
    QStringList messages;
    QString focus;  // "cash", "jmlTransfer" or empty
    bool passed() const { return messages.isEmpty(); }
};
// The checks of "Simpan". A revision (saveid not 0) stops after the sales
// type. An amount box that does not read as a number is refused naming it.
SaleCheck checkSale(const SaleValues &v);
// Refuses (db::Error naming the box or column and its rule) a value out of
// range: the invoice and transfer dates of a new sale, the cart's quantities,
// prices and line totals, the discount (either sign), shipping cost, the cash
// and transfer amounts, the totals and a new sale's terms (0 to 3,650 days,
// named "Syarat" as the window names the box). A box that does not read as a
// number is left to checkSale. saveSale and reviseSale run it first.
void checkSaleRanges(const SaleValues &v);
// The question of a new sale ("Yakin Simpan Invoice?" and its nine lines,
// joined by "\r").
QString saleSummary(const SaleValues &v);

// Stores a new sale from the cart of this workstation; returns the id of the
// invoice saved. Refused (db::Error) when the user no longer holds the
// sales right, or when the window's subtotal, discount or grand total is not
// the store's own sum of the cart lines with the discount and shipping given
// (the store posts its own figures, rounded to the cent).
qint64 saveSale(const SaleValues &v);

// Loads the invoice into a fresh cart and its revision twin for revision and
// gives its stored header for the window's controls; nothing when there is
// no such invoice. Only an unpaid invoice loaded here can then be revised.
struct StoredInvoice {
    qint64 id = 0, customerid = 0;
    QString nama, alamat, notelp, nonota, nofaktur;
    QDate transdate;
    bool statuspaid = false;
    double subtotal = 0, discount = 0, shippingcost = 0, totalsales = 0, total = 0;
};
// editorId is the employee who unlocked the revision in the invoice list.
std::optional<StoredInvoice> loadSaleForRevision(qint64 invoiceId, int editorId);
// Stores the revision of the invoice v.saveid. Refused (db::Error) unless it
// was loaded by loadSaleForRevision on this workstation and is unpaid, the
// user still holds the sales right and the one who unlocked it the revision
// right (both active), and the new grand total is not below what was already
// received on the invoice (kBelowReceived; down to exactly that makes it
// paid). A revision is saved once, reopen the invoice to revise it again.
void reviseSale(const SaleValues &v);
// Forgets the revision entry (the window loads a new sale).
void endRevision();

// Gives back the stock of one stored sales line (a deleted invoice's line):
// the quantity in base units by the item's unit conversion, posted to the
// month's balance before the item's quantity rises, then the combined-item
// group and the search rows. Services and missing items move nothing.
void giveBackLineStock(qint64 itemId, double qty, const QString &unit);

// The item's costx and retailx; 0 for a missing item or no price.
double getCostX(qint64 itemId);
double getRetailX(qint64 itemId);
// "pilih2", "pilih1" or "" by the active outlet's number style.
QString getPilihanNota();

inline const QString kRevisionRefused = QStringLiteral("Invoice tidak bisa diubah");
// %1: the amount already received, as money text.
inline const QString kBelowReceived =
    QStringLiteral("Grand Total tidak boleh lebih kecil dari pembayaran yang sudah diterima: %1");
inline const QString kNoRight = core::kNoRight;

}  // namespace pos
