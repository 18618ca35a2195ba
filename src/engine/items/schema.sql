-- The item catalogue: goods and services with their units, prices and stock.
CREATE TABLE IF NOT EXISTS inventory (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  itemname TEXT COLLATE NOCASE,
  itemdesc TEXT COLLATE NOCASE,
  category TEXT COLLATE NOCASE,
  jenis TEXT COLLATE NOCASE,
  type TEXT COLLATE NOCASE,
  unit TEXT COLLATE NOCASE,
  unitconversion TEXT COLLATE NOCASE DEFAULT '',
  qty REAL DEFAULT 0,
  cost REAL DEFAULT 0,
  retail REAL DEFAULT 0,
  costx REAL DEFAULT 0,
  retailx REAL DEFAULT 0,
  qtymin REAL DEFAULT 0,
  qtymax REAL DEFAULT 0,
  comment TEXT COLLATE NOCASE,
  picture TEXT,
  flagtitipan INTEGER DEFAULT 0,
  vendorid INTEGER DEFAULT 0,
  bagipersensup REAL DEFAULT 0,
  bagihargasup REAL DEFAULT 0,
  bagipersenour REAL DEFAULT 0,
  bagihargaour REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS inventory_itemname ON inventory(itemname);
CREATE INDEX IF NOT EXISTS inventory_category ON inventory(category, itemname);

-- Unit names offered as base units and conversion units.
CREATE TABLE IF NOT EXISTS unitinv (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  unit TEXT COLLATE NOCASE
);

-- Combined-item groups: a hand-set quantity moved by the members' movements.
CREATE TABLE IF NOT EXISTS inventoryGroupName (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  itemnamegroup TEXT COLLATE NOCASE,
  nomor INTEGER DEFAULT 0,
  qty REAL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS inventoryGroupitem (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  inventorygroupnameid INTEGER,
  itemid INTEGER
);
CREATE INDEX IF NOT EXISTS inventorygroupitem_itemid ON inventoryGroupitem(itemid);

-- The item search list: one row per item (goods and services) and sellable
-- unit, shared by every workstation.
CREATE TABLE IF NOT EXISTS dummyfindform (
  itemid INTEGER,
  itemname TEXT COLLATE NOCASE,
  itemdesc TEXT COLLATE NOCASE,
  type TEXT COLLATE NOCASE,
  jenis TEXT COLLATE NOCASE,
  category TEXT COLLATE NOCASE,
  qty REAL DEFAULT 0,
  unit TEXT COLLATE NOCASE,
  cost REAL DEFAULT 0,
  retail REAL DEFAULT 0,
  costx REAL DEFAULT 0,
  retailx REAL DEFAULT 0,
  nomor INTEGER DEFAULT 0,
  comment TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS dummyfindform_itemid ON dummyfindform(itemid, unit);
CREATE INDEX IF NOT EXISTS dummyfindform_itemname ON dummyfindform(itemname);

-- Monthly stock balance of every goods item, dated the last day of its month.
CREATE TABLE IF NOT EXISTS saldoitem (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  itemid INTEGER,
  transdate DATE,
  saldoawal REAL DEFAULT 0,
  mutasidebit REAL DEFAULT 0,
  mutasicredit REAL DEFAULT 0,
  saldoakhir REAL DEFAULT 0
);

-- The yearly stock recap reads the month rows of every item by date.
CREATE INDEX IF NOT EXISTS saldoitem_date ON saldoitem(transdate);
