-- One row per deleted invoice, kept for the audit list of deletions.
CREATE TABLE IF NOT EXISTS historydeletetransaction (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  nonota TEXT COLLATE NOCASE,
  nofaktur TEXT COLLATE NOCASE,
  invoicedate DATE,
  customerid INTEGER,
  totalsales REAL DEFAULT 0,
  transdate DATE,
  employee TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS historydeletetransaction_date ON historydeletetransaction(transdate);
