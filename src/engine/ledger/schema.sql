-- Posting roles: which account plays each role of the automatic postings.
CREATE TABLE IF NOT EXISTS ACcTproperties (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  field TEXT COLLATE NOCASE,
  properties TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS acctproperties_field ON ACcTproperties(field);

-- Balance of one account in one month. The month of transdate is the key:
-- never two rows for one account and month.
CREATE TABLE IF NOT EXISTS kasakun (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  codeacct TEXT COLLATE NOCASE,
  transdate TEXT,
  saldoawal REAL DEFAULT 0,
  mutasidebit REAL DEFAULT 0,
  mutasicredit REAL DEFAULT 0,
  saldoakhir REAL DEFAULT 0,
  jenis TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS kasakun_account_month ON kasakun(codeacct, substr(transdate, 1, 7));
CREATE INDEX IF NOT EXISTS kasakun_account_date ON kasakun(codeacct, transdate);

-- Movement lines: the cash, bank and account books. Each book (jenis)
-- numbers its lines per year through ticketnumber.
CREATE TABLE IF NOT EXISTS mutasiakun (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  ticketnumber INTEGER,
  transdate TEXT,
  nomutasi TEXT COLLATE NOCASE,
  keterangan TEXT COLLATE NOCASE,
  codeacct TEXT COLLATE NOCASE,
  dk TEXT COLLATE NOCASE,
  amount REAL DEFAULT 0,
  dk2 TEXT COLLATE NOCASE,
  jenis TEXT COLLATE NOCASE,
  flag TEXT COLLATE NOCASE
);
-- Lets the yearly book counter read its highest number from the top.
CREATE INDEX IF NOT EXISTS mutasiakun_book_ticket ON mutasiakun(jenis, ticketnumber);
CREATE INDEX IF NOT EXISTS mutasiakun_account_date ON mutasiakun(codeacct, transdate);

-- Template of the statement work table dummyneraca + login slot.
CREATE TABLE IF NOT EXISTS dummyneraca (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  name TEXT COLLATE NOCASE,
  type TEXT COLLATE NOCASE,
  code TEXT COLLATE NOCASE,
  amount REAL,
  amount2 REAL,
  nourut INTEGER
);

-- The one shared profit and loss row; the per-item profit summary writes it
-- too, with prosentase.
CREATE TABLE IF NOT EXISTS labarugi (
  netsales REAL DEFAULT 0,
  cogs REAL DEFAULT 0,
  biayaop REAL DEFAULT 0,
  biayalain REAL DEFAULT 0,
  pendapatanlain REAL DEFAULT 0,
  labarugi REAL DEFAULT 0,
  prive REAL DEFAULT 0,
  modalasetlama REAL DEFAULT 0,
  modalasetbaru REAL DEFAULT 0,
  prosentase REAL DEFAULT 0
);
