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
