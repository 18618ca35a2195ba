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

-- Trial balance archive of the month-end closing, as neracaarchive.
CREATE TABLE IF NOT EXISTS neracasaldoarchive (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  name TEXT COLLATE NOCASE,
  type TEXT COLLATE NOCASE,
  amount REAL DEFAULT 0,
  amount2 REAL DEFAULT 0,
  transdate TEXT,
  keteranganperiode TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS neracasaldoarchive_period ON neracasaldoarchive(keteranganperiode);
CREATE INDEX IF NOT EXISTS neracaarchive_period ON neracaarchive(keteranganperiode);

-- Profit and loss of each closed period.
CREATE TABLE IF NOT EXISTS labarugiarchive (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  netsales REAL DEFAULT 0,
  cogs REAL DEFAULT 0,
  biayaop REAL DEFAULT 0,
  biayalain REAL DEFAULT 0,
  pendapatanlain REAL DEFAULT 0,
  labarugi REAL DEFAULT 0,
  prive REAL DEFAULT 0,
  modalasetlama REAL DEFAULT 0,
  modalasetbaru REAL DEFAULT 0,
  transdate TEXT,
  keteranganperiode TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS labarugiarchive_period ON labarugiarchive(keteranganperiode);

-- One row per closed period; the newest end date starts the running period.
CREATE TABLE IF NOT EXISTS historytutupbuku (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  transdateawal TEXT,
  transdateakhir TEXT,
  keteranganperiode TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS historytutupbuku_end ON historytutupbuku(transdateakhir);

-- Recorded general journals: the lines and a separator row (jurnalid 99)
-- behind each entry, under one number. ticketnumber is the number's whole
-- yearly counter, tahun the year of transdate.
CREATE TABLE IF NOT EXISTS jurnal (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  ticketnumber INTEGER,
  tahun INTEGER,
  jurnalno TEXT COLLATE NOCASE,
  jurnalid INTEGER,
  jenisdebit TEXT COLLATE NOCASE,
  jeniscredit TEXT COLLATE NOCASE,
  debit REAL DEFAULT 0,
  credit REAL DEFAULT 0,
  keterangan TEXT COLLATE NOCASE,
  type TEXT COLLATE NOCASE,
  transdate TEXT
);
CREATE INDEX IF NOT EXISTS jurnal_year_ticket ON jurnal(tahun, ticketnumber);
CREATE INDEX IF NOT EXISTS jurnal_number ON jurnal(jurnalno);
CREATE INDEX IF NOT EXISTS jurnal_date ON jurnal(transdate);

-- Template of the temporary journal dummyjurnal + login slot: fixed slot rows.
CREATE TABLE IF NOT EXISTS dummyjurnal (
  id INTEGER PRIMARY KEY,
  jenisdebit TEXT COLLATE NOCASE,
  jeniscredit TEXT COLLATE NOCASE,
  debit REAL,
  credit REAL,
  keterangan TEXT COLLATE NOCASE,
  type TEXT COLLATE NOCASE
);

-- Template of the journal batch dummysecondjurnal + login slot: fixed slot
-- rows, free ones with jurnalid 99.
CREATE TABLE IF NOT EXISTS dummysecondjurnal (
  id INTEGER PRIMARY KEY,
  nomor TEXT COLLATE NOCASE,
  jurnalid INTEGER DEFAULT 99,
  jenisdebit TEXT COLLATE NOCASE,
  jeniscredit TEXT COLLATE NOCASE,
  debit REAL,
  credit REAL,
  keterangan TEXT COLLATE NOCASE,
  type TEXT COLLATE NOCASE
);
