-- Suppliers; vendorcredit is the deposit balance, moved only by adding to or
-- subtracting from the stored value. Codes need not be unique.
CREATE TABLE IF NOT EXISTS vendor (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  vendorcode TEXT COLLATE NOCASE,
  vendorname TEXT COLLATE NOCASE,
  address TEXT COLLATE NOCASE,
  city TEXT COLLATE NOCASE,
  phone TEXT COLLATE NOCASE,
  hp TEXT COLLATE NOCASE,
  notes TEXT COLLATE NOCASE,
  status INTEGER DEFAULT 0,
  statustitipbarang INTEGER DEFAULT 0,
  vendorcredit REAL NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS vendor_code ON vendor(vendorcode);

-- Outgoing bank transfers (purchases, payables, supplier deposits), one row
-- per transfer; both dates are the transfer date.
CREATE TABLE IF NOT EXISTS transferout (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  codeacct TEXT COLLATE NOCASE,
  custcode TEXT COLLATE NOCASE,
  nobukti TEXT COLLATE NOCASE,
  bankname TEXT COLLATE NOCASE,
  notransfer TEXT COLLATE NOCASE,
  noac TEXT COLLATE NOCASE,
  jumlah REAL DEFAULT 0,
  transdate DATE,
  tgltransfer DATE,
  ticketnumber INTEGER,
  tahun INTEGER
);
CREATE INDEX IF NOT EXISTS transferout_year_ticket ON transferout(tahun, ticketnumber);
CREATE INDEX IF NOT EXISTS transferout_nobukti ON transferout(nobukti);
CREATE INDEX IF NOT EXISTS transferout_date ON transferout(transdate);
