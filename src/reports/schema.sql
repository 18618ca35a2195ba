-- Sales and ranking reports: work-table templates and the indexes of their statements.

-- Template of a workstation's per-day accumulation, dummylaptransaksiakumulasipertanggal + login slot.
CREATE TABLE IF NOT EXISTS dummylaptransaksiakumulasipertanggal (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  transdate DATE,
  totalsales REAL DEFAULT 0,
  total REAL DEFAULT 0,
  totalreceivepayment REAL DEFAULT 0
);

-- Template of a workstation's ranking, dummycustomertop + login slot: the
-- customer code or the item name and the value it is ranked by.
CREATE TABLE IF NOT EXISTS dummycustomertop (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  custcode TEXT COLLATE NOCASE,
  totalsales REAL DEFAULT 0,
  total REAL
);

-- The yearly stock recap reads the month rows of every item by date.
CREATE INDEX IF NOT EXISTS saldoitem_date ON saldoitem(transdate);
