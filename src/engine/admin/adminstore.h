#pragma once
// Database administration: the option panel of the settings editor, the three
// resets, the one-off update of older receipts and the list of tables a reset
// empties. Each writer is one transaction (joining the caller's): its rows land
// together or, on a failure, not at all; db::Error is thrown and nothing stays.
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace admin {

// The value a switch key was loaded with: ticked only for a number equal to 1
// (a text that is no number loads unticked).
bool switchTicked(const QString &value);

// "Update Pengaturan": each switch key gets 1 or 0, "BarangJasa" its word
// unless empty, then the log line, all in one transaction. A key without a
// row is created, so what the message reports is true.
void saveOptionPanel(const QList<QPair<QString, bool>> &switches, const QString &barangJasa, const QString &writer);

// The rows of tablenames that name an existing table by a plain identifier,
// once each (letter case ignored), in the order the table gives them.
QStringList resetTables();

// Empties the tables of resetTables, books the value of the stock on hand
// (consignment goods left out) as opening stock (credit "Modal", debit
// "Persediaan Barang", book "Akun", dated today) and refreshes the item
// search rows.
void resetTransactions(const QDate &today);
// Every monthly account balance to zero.
void resetAccounting();
// Deletes items, their groups, the search list, customers and suppliers and
// empties the tables of resetTables, then enters again the supplier standing
// for the active outlet and the walk-in customer "UMUM".
void resetMasterData(const QDate &today);

// Older receipts: one without an outlet takes the outlet of the invoice it
// pays (unchanged without an invoice); one without a sales type (null or
// empty) takes its invoice's. Returns the rows changed.
int updateOlderReceipts();

}  // namespace admin
