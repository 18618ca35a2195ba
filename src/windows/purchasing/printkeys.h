#pragma once
// The hand-over of a just-saved purchase or supplier deposit to the print
// window: the "load" keys print the row with the id handed over here, on
// every rerun, not whatever row is newest in the table.
#include <QtGlobal>

namespace purchasing {

void printSavedPurchase(qint64 poId);
qint64 savedPurchaseId();
void printSavedDeposit(qint64 depositId);
qint64 savedDepositId();

}  // namespace purchasing
