#pragma once
// Indexes of the sales tables that the sales lists and reports read by.
// Each step is listed, with its number, in engine/schema/steps.cpp.

namespace pos {

void addReportIndexes();
void addInvoiceIndexes();
void addInvoiceLineAmounts();

}  // namespace pos
