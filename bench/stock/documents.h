#pragma once
// Goods in and out documents against the same writes as plain statements.
void benchDocuments();
