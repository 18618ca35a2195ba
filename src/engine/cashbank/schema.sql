-- Chart of accounts: sub-categories and one table per account class.
CREATE TABLE IF NOT EXISTS codeacct (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  code INTEGER NOT NULL,
  name TEXT COLLATE NOCASE,
  type TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS codeacct_code ON codeacct(code);

CREATE TABLE IF NOT EXISTS assetlist (
  recid INTEGER PRIMARY KEY AUTOINCREMENT,
  id INTEGER,
  code INTEGER,
  type TEXT COLLATE NOCASE,
  name TEXT COLLATE NOCASE,
  amount REAL DEFAULT 0,
  fixed INTEGER DEFAULT 0,
  codeInternal TEXT COLLATE NOCASE DEFAULT ''
);
CREATE UNIQUE INDEX IF NOT EXISTS assetlist_type ON assetlist(type);

CREATE TABLE IF NOT EXISTS liabilitylist (
  recid INTEGER PRIMARY KEY AUTOINCREMENT,
  id INTEGER,
  code INTEGER,
  type TEXT COLLATE NOCASE,
  name TEXT COLLATE NOCASE,
  amount REAL DEFAULT 0,
  fixed INTEGER DEFAULT 0,
  codeInternal TEXT COLLATE NOCASE DEFAULT ''
);
CREATE UNIQUE INDEX IF NOT EXISTS liabilitylist_type ON liabilitylist(type);

CREATE TABLE IF NOT EXISTS modallist (
  recid INTEGER PRIMARY KEY AUTOINCREMENT,
  id INTEGER,
  code INTEGER,
  type TEXT COLLATE NOCASE,
  name TEXT COLLATE NOCASE,
  amount REAL DEFAULT 0,
  fixed INTEGER DEFAULT 0,
  codeInternal TEXT COLLATE NOCASE DEFAULT ''
);
CREATE UNIQUE INDEX IF NOT EXISTS modallist_type ON modallist(type);

CREATE TABLE IF NOT EXISTS pendapatanlist (
  recid INTEGER PRIMARY KEY AUTOINCREMENT,
  id INTEGER,
  code INTEGER,
  type TEXT COLLATE NOCASE,
  name TEXT COLLATE NOCASE,
  amount REAL DEFAULT 0,
  fixed INTEGER DEFAULT 0,
  codeInternal TEXT COLLATE NOCASE DEFAULT ''
);
CREATE UNIQUE INDEX IF NOT EXISTS pendapatanlist_type ON pendapatanlist(type);

CREATE TABLE IF NOT EXISTS expenselist (
  recid INTEGER PRIMARY KEY AUTOINCREMENT,
  id INTEGER,
  code INTEGER,
  type TEXT COLLATE NOCASE,
  name TEXT COLLATE NOCASE,
  amount REAL DEFAULT 0,
  fixed INTEGER DEFAULT 0,
  codeInternal TEXT COLLATE NOCASE DEFAULT ''
);
CREATE UNIQUE INDEX IF NOT EXISTS expenselist_type ON expenselist(type);

CREATE TABLE IF NOT EXISTS ppnlist (
  recid INTEGER PRIMARY KEY AUTOINCREMENT,
  id INTEGER,
  code INTEGER,
  type TEXT COLLATE NOCASE,
  name TEXT COLLATE NOCASE,
  amount REAL DEFAULT 0,
  fixed INTEGER DEFAULT 0,
  codeInternal TEXT COLLATE NOCASE DEFAULT ''
);
CREATE UNIQUE INDEX IF NOT EXISTS ppnlist_type ON ppnlist(type);

-- Transfers between cash boxes and bank accounts, one row per transfer; the
-- names are the accounts' names as the window listed them.
CREATE TABLE IF NOT EXISTS transferkas (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  ticketnumber INTEGER,
  tahun INTEGER,
  mutasidari TEXT COLLATE NOCASE,
  mutasike TEXT COLLATE NOCASE,
  amount REAL DEFAULT 0,
  transdate DATE,
  notes TEXT COLLATE NOCASE,
  nomutasi TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS transferkas_year_ticket ON transferkas(tahun, ticketnumber);
CREATE INDEX IF NOT EXISTS transferkas_date ON transferkas(transdate);

-- Template of the voucher lines, dummybiaya + login slot; nobiaya is the
-- order of entry. Both voucher windows of a workstation share it.
CREATE TABLE IF NOT EXISTS dummybiaya (
  nobiaya INTEGER PRIMARY KEY AUTOINCREMENT,
  jenis TEXT COLLATE NOCASE,
  keterangan TEXT COLLATE NOCASE,
  jumlah REAL DEFAULT 0,
  codeacct TEXT COLLATE NOCASE,
  nobukti TEXT COLLATE NOCASE
);

-- Template of an account's month movement card, dummymutasi + login slot;
-- id is the order the card was written in.
CREATE TABLE IF NOT EXISTS dummymutasi (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  transdate DATE,
  nomutasi TEXT COLLATE NOCASE,
  keterangan TEXT COLLATE NOCASE,
  dk TEXT COLLATE NOCASE,
  amount REAL DEFAULT 0,
  saldo REAL DEFAULT 0,
  dk2 TEXT COLLATE NOCASE
);
