-- Sales invoice headers, one row per invoice under its number. tahun is the
-- year of transdate, so an outlet's yearly counter is read from the top of
-- (outletid, tahun, ticketnumber). statuspaid is Yes (-1) once total covers
-- totalsales.
CREATE TABLE IF NOT EXISTS salesinfo (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  transdate DATE,
  tglfaktur DATE,
  timereceive TEXT COLLATE NOCASE,
  nofaktur TEXT COLLATE NOCASE,
  nonota TEXT COLLATE NOCASE,
  customerid INTEGER,
  nama TEXT COLLATE NOCASE,
  alamat TEXT COLLATE NOCASE,
  notelp TEXT COLLATE NOCASE,
  subtotal REAL DEFAULT 0,
  disc REAL DEFAULT 0,
  jenisdisc TEXT COLLATE NOCASE,
  discount REAL DEFAULT 0,
  shippingcost REAL DEFAULT 0,
  totalsales REAL DEFAULT 0,
  total REAL DEFAULT 0,
  realsales REAL DEFAULT 0,
  ticketnumber INTEGER,
  tahun INTEGER,
  notes TEXT COLLATE NOCASE,
  outletid INTEGER,
  payment REAL DEFAULT 0,
  kembali REAL DEFAULT 0,
  terms INTEGER DEFAULT 0,
  paymentdue DATE,
  employee TEXT COLLATE NOCASE,
  jenissales TEXT COLLATE NOCASE,
  subtotalx REAL DEFAULT 0,
  totalsalesx REAL DEFAULT 0,
  realcost REAL DEFAULT 0,
  statuspaid INTEGER DEFAULT 0
);
CREATE UNIQUE INDEX IF NOT EXISTS salesinfo_nofaktur ON salesinfo(nofaktur);
CREATE INDEX IF NOT EXISTS salesinfo_outlet_year_ticket ON salesinfo(outletid, tahun, ticketnumber);
CREATE INDEX IF NOT EXISTS salesinfo_date ON salesinfo(transdate);

-- Invoice lines, one row per line under the invoice number; qty stays in the
-- line's unit, the prices are of one line unit.
CREATE TABLE IF NOT EXISTS sales (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  transdate DATE,
  nofaktur TEXT COLLATE NOCASE,
  itemid INTEGER,
  qty REAL DEFAULT 0,
  unit TEXT COLLATE NOCASE,
  itemprice REAL DEFAULT 0,
  itemcost REAL DEFAULT 0,
  outletid INTEGER,
  jenissales TEXT COLLATE NOCASE,
  itempricex REAL DEFAULT 0,
  itemcostx REAL DEFAULT 0,
  bagipersensup REAL DEFAULT 0,
  bagihargasup REAL DEFAULT 0,
  bagipersenour REAL DEFAULT 0,
  bagihargaour REAL DEFAULT 0,
  notes TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS sales_outlet ON sales(outletid);

-- Sales types; invoices store the name, never the id. defaultaktif is Yes
-- (-1) on the one type the point of sale preselects.
CREATE TABLE IF NOT EXISTS masterjenissales (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  namajenissales TEXT COLLATE NOCASE,
  defaultaktif INTEGER DEFAULT 0
);

-- Template of the cart, dummysalesinv + login slot; id order is the order the
-- lines were added. The money columns may stay empty (revision copies).
CREATE TABLE IF NOT EXISTS dummysalesinv (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  nomor INTEGER,
  itemid INTEGER,
  itemname TEXT COLLATE NOCASE,
  itemdesc TEXT COLLATE NOCASE,
  type TEXT COLLATE NOCASE,
  jenis TEXT COLLATE NOCASE,
  category TEXT COLLATE NOCASE,
  cost REAL,
  qty REAL,
  unit TEXT COLLATE NOCASE,
  itemprice REAL,
  totalprice REAL,
  notes TEXT COLLATE NOCASE,
  itempricex REAL,
  totalpricex REAL,
  newedit TEXT COLLATE NOCASE,
  salesid INTEGER
);

-- Template of the cart's revision twin, dummysalesinv + login slot + "x": the
-- stored lines of the invoice under revision.
CREATE TABLE IF NOT EXISTS dummysalesinvx (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  salesid INTEGER,
  itemid INTEGER,
  deleteornew TEXT COLLATE NOCASE
);

-- Template of the older per-slot sale lines, dummysales + login slot; only
-- ever blanked.
CREATE TABLE IF NOT EXISTS dummysales (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  idmasterservice INTEGER,
  mastername TEXT COLLATE NOCASE,
  qty REAL,
  unit TEXT COLLATE NOCASE,
  itemprice REAL,
  totalprice REAL,
  notes TEXT COLLATE NOCASE,
  itemcost REAL
);
