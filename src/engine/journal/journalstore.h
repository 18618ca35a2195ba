#pragma once
// The general journal: the temporary journal (dummyjurnal + slot) where
// lines are gathered, the batch (dummysecondjurnal + slot) of balanced
// numbered entries with a separator row behind each, and the recording of
// the batch as one journal (table jurnal) posted line by line to the ledger.
//
// The work tables keep fixed slot rows that are only updated. Every writer
// runs in one db::Transaction: a recording draws its journal number, writes
// every jurnal row and every posting, or leaves nothing.
#include <QDate>
#include <QList>
#include <QString>

namespace journal {

// Slot counts of the work tables.
constexpr int kLineSlots = 10;
constexpr int kBatchSlots = 25;
// Rows the batch may use, lines and separators together.
constexpr int kBatchCapacity = 22;
// jurnalid of separator and free batch rows.
constexpr int kSeparator = 99;

// The workstation's temporary journal and batch, created with their slot rows
// on first use.
QString lineTable();
QString batchTable();

// --- temporary journal ---
struct NewLine {
    QString accountName;
    QString account;  // account number
    double amount = 0;
    bool debit = true;
    QString note;
};
// Lines held (slots with an account number).
int lineCount();
// Writes the line into the first free slot, the amount rounded to cents;
// false when no slot is free. An amount out of range (core/bounds.h) is
// refused (db::Error naming "Jumlah Debit/Credit").
bool addLine(const NewLine &line);
// Frees the slot with id index + 1.
void freeLineSlot(int index);
// Moves the lines behind slot index + 1 up by one slot and frees the last.
void shiftLines(int index);
// Frees every slot.
void clearLines();
// Debit and credit totals in cents of the lines up to the first slot
// without either account name.
struct Totals {
    qint64 debitCents = 0;
    qint64 creditCents = 0;
};
Totals lineTotals();

// --- batch ---
enum class MoveResult { Moved, Full, Unbalanced, Empty };
// The highest entry number of the batch (0 when it holds none).
int batchEntries();
// Moves the temporary journal into the batch as the entry after the highest:
// refused when the rows would pass the capacity, or when the debit and credit
// totals differ by a cent; nothing happens for an empty temporary journal.
// On Moved the temporary journal is emptied.
MoveResult moveToBatch();
// Deletes entry k of the batch's entries and compacts and renumbers the rest.
void deleteEntry(int k);
// Frees every batch row.
void clearBatch();

// --- recording ---
// The book and the number kind of a journal line's account.
struct Book {
    QString book;
    QString kind;
};
Book bookOf(const QString &account);
// Records the batch as one journal dated `date` and posts its lines; returns
// the journal number. One transaction. A date or a line amount out of range
// is refused (db::Error) with nothing written.
QString recordJournal(const QDate &date);

// --- detail ---
// Copies a recorded journal into the batch slots (entry numbers on first
// lines, one separator behind each entry); returns the date of its last row,
// invalid when the journal has none.
QDate fillDummySecondJurnal(const QString &jurnalno);
// Frees every batch slot as the detail window does.
void clearDummySecondJurnal();

}  // namespace journal
