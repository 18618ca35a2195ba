-- Quantity corrections, one row per save; qty is never negative, the
-- direction is in koreksitype.
CREATE TABLE IF NOT EXISTS inventorykoreksi (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  unit TEXT COLLATE NOCASE,
  itemid INTEGER,
  qty REAL DEFAULT 0,
  prevqty REAL DEFAULT 0,
  nowqty REAL DEFAULT 0,
  koreksitype TEXT COLLATE NOCASE,
  koreksidesc TEXT COLLATE NOCASE,
  actiondate DATE,
  employee TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS inventorykoreksi_item_date ON inventorykoreksi(itemid, actiondate);
CREATE INDEX IF NOT EXISTS inventorykoreksi_date ON inventorykoreksi(actiondate);

-- Goods received without a purchase, one row per document line; qty stays in
-- the line's unit. tahun is the year of transdate, so the yearly counter is
-- read from the top of (tahun, ticketnumber).
CREATE TABLE IF NOT EXISTS inventoryin (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  transdate DATE,
  nobukti TEXT COLLATE NOCASE,
  itemid INTEGER,
  qty REAL DEFAULT 0,
  unit TEXT COLLATE NOCASE,
  vendorid INTEGER,
  notes TEXT COLLATE NOCASE,
  empname TEXT COLLATE NOCASE,
  ticketnumber INTEGER,
  tahun INTEGER,
  vendornamez TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS inventoryin_year_ticket ON inventoryin(tahun, ticketnumber);
CREATE INDEX IF NOT EXISTS inventoryin_nobukti ON inventoryin(nobukti);
CREATE INDEX IF NOT EXISTS inventoryin_item_date ON inventoryin(itemid, transdate);
CREATE INDEX IF NOT EXISTS inventoryin_date ON inventoryin(transdate);
CREATE INDEX IF NOT EXISTS inventoryin_vendor ON inventoryin(vendorid);

-- Goods issued without a sale: the same as inventoryin, for a customer.
CREATE TABLE IF NOT EXISTS inventoryout (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  transdate DATE,
  nobukti TEXT COLLATE NOCASE,
  itemid INTEGER,
  qty REAL DEFAULT 0,
  unit TEXT COLLATE NOCASE,
  customerid INTEGER,
  notes TEXT COLLATE NOCASE,
  empname TEXT COLLATE NOCASE,
  ticketnumber INTEGER,
  tahun INTEGER,
  custnamez TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS inventoryout_year_ticket ON inventoryout(tahun, ticketnumber);
CREATE INDEX IF NOT EXISTS inventoryout_nobukti ON inventoryout(nobukti);
CREATE INDEX IF NOT EXISTS inventoryout_item_date ON inventoryout(itemid, transdate);
CREATE INDEX IF NOT EXISTS inventoryout_date ON inventoryout(transdate);
CREATE INDEX IF NOT EXISTS inventoryout_customer ON inventoryout(customerid);

-- Goods used internally, one row per saved line, in base units; nofaktur and
-- nonota are kept empty.
CREATE TABLE IF NOT EXISTS historypemakaianbarang (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  nobukti TEXT COLLATE NOCASE,
  ticketnumber INTEGER,
  tahun INTEGER,
  itemid INTEGER,
  itemname TEXT COLLATE NOCASE,
  itemdesc TEXT COLLATE NOCASE,
  qty REAL DEFAULT 0,
  unit TEXT COLLATE NOCASE,
  cost REAL DEFAULT 0,
  costtotal REAL DEFAULT 0,
  transdate DATE,
  notes TEXT COLLATE NOCASE,
  nofaktur TEXT COLLATE NOCASE,
  nonota TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS historypemakaianbarang_year_ticket ON historypemakaianbarang(tahun, ticketnumber);
CREATE INDEX IF NOT EXISTS historypemakaianbarang_nobukti ON historypemakaianbarang(nobukti);
CREATE INDEX IF NOT EXISTS historypemakaianbarang_item_date ON historypemakaianbarang(itemid, transdate);
CREATE INDEX IF NOT EXISTS historypemakaianbarang_date ON historypemakaianbarang(transdate);

-- Template of the goods in and out lines, dummyinoutitem + login slot; id
-- order is the order the lines were added.
CREATE TABLE IF NOT EXISTS dummyinoutitem (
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

-- Template of the item movement list, dummyhistoryitem + login slot.
CREATE TABLE IF NOT EXISTS dummyhistoryitem (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  itemid INTEGER,
  transdate DATE,
  nobukti TEXT COLLATE NOCASE,
  type TEXT COLLATE NOCASE,
  qty REAL DEFAULT 0,
  unit TEXT COLLATE NOCASE,
  customersupplier TEXT COLLATE NOCASE
);

-- Template of the movement totals, dummyhistoryitemakumulasi + login slot:
-- one row after a build.
CREATE TABLE IF NOT EXISTS dummyhistoryitemakumulasi (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  itemid INTEGER,
  beli REAL DEFAULT 0,
  jual REAL DEFAULT 0,
  masuk REAL DEFAULT 0,
  keluar REAL DEFAULT 0,
  koreksiplus REAL DEFAULT 0,
  koreksiminus REAL DEFAULT 0,
  returbeli REAL DEFAULT 0,
  returjual REAL DEFAULT 0
);

-- Template of the goods usage batch, dummypemakaian + login slot; a line's id
-- is written equal to its itemid (one line per item).
CREATE TABLE IF NOT EXISTS dummypemakaian (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  itemid INTEGER,
  itemname TEXT COLLATE NOCASE,
  itemdesc TEXT COLLATE NOCASE,
  qty REAL DEFAULT 0,
  unit TEXT COLLATE NOCASE,
  cost REAL DEFAULT 0,
  costtotal REAL DEFAULT 0,
  notes TEXT COLLATE NOCASE,
  type TEXT COLLATE NOCASE
);
