#pragma once
// The cart of the point of sale (work table dummysalesinv + login slot), its
// revision twin (dummysalesinv + slot + "x": the stored lines of an invoice
// under revision) and the older per-slot lines dummysales + slot. They take
// no arguments: the slot comes from the login values, the results go to the
// tables and to the controls of the loaded window pointsale (nothing happens
// to the window while it is not loaded). Errors are not caught here.
#include <QString>

namespace pos {

// The cart and its twin emptied (a new sale or a new revision).
void clearDummySalesInv();
// The cart alone emptied; the twin keeps its rows.
void deleteDummySalesInv();
// Line numbers 1, 2, 3, ... in the order the lines were added (id order).
void renumberDummySalesInv();
// Binds the cart, in id order, to pointsale.DataGrid1 with the fields at the
// grid's column positions (id, itemid, nomor, itemname, itemdesc, type,
// jenis, cost, qty, unit, itemprice, totalprice, notes).
void DisplayGridDummySalesInv();
// Sums the cart into the total labels of pointsale. The grand totals are set
// to the subtotals: the window re-applies its discount and shipping after.
// The hidden twins are blank-signed (" 1234.5"); readers parse them leniently.
void DisplayTotalPointSale();
// Blanks the item columns of every row of dummysales + slot.
void clearDummySales();

// The table names of this workstation's slot (created on first use).
QString cartTable();
QString cartTwinTable();

}  // namespace pos
