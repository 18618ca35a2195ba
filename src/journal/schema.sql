-- Balance sheet archive of the month-end closing: the lines of each closed
-- period's balance sheet, under the period text.
CREATE TABLE IF NOT EXISTS neracaarchive (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  name TEXT COLLATE NOCASE,
  type TEXT COLLATE NOCASE,
  amount REAL DEFAULT 0,
  amount2 REAL DEFAULT 0,
  transdate TEXT,
  keteranganperiode TEXT COLLATE NOCASE
);
