-- Sales, ranking and profit reports: work-table templates and the indexes of their statements.

-- Purchase notes, dated; a month may hold several. The program only reads them.
CREATE TABLE IF NOT EXISTS ponotes (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  transdate DATE,
  notes TEXT COLLATE NOCASE,
  sumpoamount REAL
);
CREATE INDEX IF NOT EXISTS ponotes_date ON ponotes(transdate);

-- Template of the profit totals work table dummylostprofit + login slot.
CREATE TABLE IF NOT EXISTS dummylostprofit (
  totalomset REAL DEFAULT 0,
  cogs REAL DEFAULT 0,
  brutosales REAL DEFAULT 0,
  prosentase REAL DEFAULT 0,
  totalkasbesar REAL DEFAULT 0,
  totalkaskecil REAL DEFAULT 0,
  totalkassementara REAL DEFAULT 0,
  notespopay TEXT COLLATE NOCASE
);

-- Template of the profit report with expense lines, dummylaporaninout + login
-- slot; id keeps the order of the rows.
CREATE TABLE IF NOT EXISTS dummylaporaninout (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  codeacct TEXT COLLATE NOCASE,
  docfrom TEXT COLLATE NOCASE,
  amount REAL DEFAULT 0,
  sumcogs REAL DEFAULT 0,
  sumbrutosales REAL DEFAULT 0,
  prosentase REAL DEFAULT 0,
  sumamountkasbesar REAL DEFAULT 0,
  sumamountkaskecil REAL DEFAULT 0,
  sumamountkassementara REAL DEFAULT 0,
  sumamount REAL DEFAULT 0,
  notespopay TEXT COLLATE NOCASE
);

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
