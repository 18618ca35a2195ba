-- Customers, each of one outlet; credit is the deposit balance, moved only
-- by adding to or subtracting from the stored value.
CREATE TABLE IF NOT EXISTS customers (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  custcode TEXT COLLATE NOCASE,
  custname TEXT COLLATE NOCASE,
  address TEXT COLLATE NOCASE,
  city TEXT COLLATE NOCASE,
  phone TEXT COLLATE NOCASE,
  hp TEXT COLLATE NOCASE,
  notes TEXT COLLATE NOCASE,
  status INTEGER DEFAULT 0,
  flagfranchise INTEGER DEFAULT 0,
  paketid INTEGER DEFAULT 0,
  deposit REAL DEFAULT 0,
  depositunit TEXT COLLATE NOCASE DEFAULT '',
  discount REAL DEFAULT 0,
  outletid INTEGER,
  statusmember INTEGER DEFAULT 0,
  firstdate DATE,
  credit REAL NOT NULL DEFAULT 0,
  lastdatetransaction DATE,
  lastdatepromo1 DATE,
  lastdatepromo2 DATE,
  flagagen INTEGER DEFAULT 0,
  agenid INTEGER DEFAULT 0,
  tgllahir DATE
);
-- A new code is checked within its outlet; the editor lists codes by prefix.
CREATE INDEX IF NOT EXISTS customers_outlet_code ON customers(outletid, custcode);
CREATE INDEX IF NOT EXISTS customers_code ON customers(custcode);
