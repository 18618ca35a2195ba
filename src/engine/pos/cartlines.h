#pragma once
// The cart of the point of sale (work table dummysalesinv + login slot), its
// revision twin (dummysalesinv + slot + "x": the stored lines of an invoice
// under revision) and the older per-slot lines dummysales + slot. They take
// no arguments: the slot comes from the login values. The sale window shows
// the cart through cartLinesSelect and cartTotals. Errors are not caught here.
#include <QString>

namespace pos {

// The cart and its twin emptied (a new sale or a new revision).
void clearDummySalesInv();
// The cart alone emptied; the twin keeps its rows.
void deleteDummySalesInv();
// Line numbers 1, 2, 3, ... in the order the lines were added (id order).
void renumberDummySalesInv();
// The cart in id order, with the fields at the sale grid's column positions
// (id, itemid, nomor, itemname, itemdesc, type, jenis, cost, qty, unit,
// itemprice, totalprice, notes).
QString cartLinesSelect();
// The sums of the cart.
struct CartTotals {
    double subtotal = 0;   // of totalprice
    double qty = 0;
    double subtotalx = 0;  // of totalpricex
};
CartTotals cartTotals();
// Blanks the item columns of every row of dummysales + slot.
void clearDummySales();

// The table names of this workstation's slot (created on first use).
QString cartTable();
QString cartTwinTable();

}  // namespace pos
