#pragma once
// The bank accounts of the chart (sub-category 101) as the payment windows
// list them: names in one list, account numbers in its hidden twin.
class QComboBox;

namespace ledger {

// Fills both lists in name order with nothing chosen.
void loadBanks(QComboBox *names, QComboBox *accounts);

}  // namespace ledger
