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
