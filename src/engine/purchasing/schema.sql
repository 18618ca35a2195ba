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

-- Purchases of goods received at once. total is the amount paid so far (the
-- payment made with the purchase plus every later payment); paymentstatus is
-- -1 once total reaches totalpurchase, else 0.
CREATE TABLE IF NOT EXISTS po (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  transdate DATE,
  ponumber TEXT COLLATE NOCASE,
  nomemo TEXT COLLATE NOCASE,
  transdatevendor DATE,
  ponumbervendor TEXT COLLATE NOCASE,
  vendorid INTEGER,
  subtotalpurchase REAL DEFAULT 0,
  discount REAL DEFAULT 0,
  shippingcost REAL DEFAULT 0,
  totalpurchase REAL DEFAULT 0,
  total REAL DEFAULT 0,
  ticketnumber INTEGER,
  tahun INTEGER,
  notes TEXT COLLATE NOCASE,
  outletid INTEGER,
  payment REAL DEFAULT 0,
  Orderer TEXT COLLATE NOCASE,
  paymentstatus INTEGER DEFAULT 0
);
CREATE INDEX IF NOT EXISTS po_year_ticket ON po(tahun, ticketnumber);
CREATE INDEX IF NOT EXISTS po_ponumber ON po(ponumber);
CREATE INDEX IF NOT EXISTS po_date ON po(transdate);
CREATE INDEX IF NOT EXISTS po_vendor ON po(vendorid, transdate);

-- The lines of a purchase, in the line's own unit and price per that unit.
CREATE TABLE IF NOT EXISTS poitems (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  transdate DATE,
  ponumber TEXT COLLATE NOCASE,
  itemid INTEGER,
  qty REAL DEFAULT 0,
  received REAL DEFAULT 0,
  unit TEXT COLLATE NOCASE,
  cost REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS poitems_ponumber ON poitems(ponumber);
CREATE INDEX IF NOT EXISTS poitems_item ON poitems(itemid);

-- Payments of purchases: the one made with the purchase and every later one.
CREATE TABLE IF NOT EXISTS payment (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  transdate DATE,
  nobukti TEXT COLLATE NOCASE,
  ponumber TEXT COLLATE NOCASE,
  total REAL DEFAULT 0,
  paymentnotes TEXT COLLATE NOCASE,
  ticketnumber INTEGER,
  tahun INTEGER,
  cash REAL DEFAULT 0,
  transfer REAL DEFAULT 0,
  dp REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS payment_year_ticket ON payment(tahun, ticketnumber);
CREATE INDEX IF NOT EXISTS payment_ponumber ON payment(ponumber);
CREATE INDEX IF NOT EXISTS payment_date ON payment(transdate);

-- Deposits paid to suppliers in advance, one row per deposit.
CREATE TABLE IF NOT EXISTS vendorcredithistory (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  creditamount REAL DEFAULT 0,
  creditdate DATE,
  vendorid INTEGER,
  cash REAL DEFAULT 0,
  transfer REAL DEFAULT 0,
  notescredit TEXT COLLATE NOCASE,
  status TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS vendorcredithistory_vendor ON vendorcredithistory(vendorid, creditdate);

-- Template of the purchase lines, dummypoitems + login slot; id order is the
-- order the lines were added.
CREATE TABLE IF NOT EXISTS dummypoitems (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  nomor INTEGER DEFAULT 0,
  itemid INTEGER,
  itemname TEXT COLLATE NOCASE,
  itemdesc TEXT COLLATE NOCASE,
  type TEXT COLLATE NOCASE,
  category TEXT COLLATE NOCASE,
  qty REAL DEFAULT 0,
  received INTEGER DEFAULT 0,
  unit TEXT COLLATE NOCASE,
  cost REAL DEFAULT 0,
  costtotal REAL DEFAULT 0
);
