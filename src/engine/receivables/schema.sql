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

-- Receipts of invoice payments (also the part paid at the counter), each
-- under its own number nobukti, paying the invoice nofaktur. tahun is the
-- year of transdate for the yearly counter.
CREATE TABLE IF NOT EXISTS receivepayment (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  transdate DATE,
  nobukti TEXT COLLATE NOCASE,
  nofaktur TEXT COLLATE NOCASE,
  total REAL DEFAULT 0,
  paymentnotes TEXT COLLATE NOCASE,
  ticketnumber INTEGER,
  tahun INTEGER,
  payment REAL DEFAULT 0,
  kembali REAL DEFAULT 0,
  notespayment TEXT COLLATE NOCASE,
  cash REAL DEFAULT 0,
  transfer REAL DEFAULT 0,
  dp REAL DEFAULT 0,
  transferdate DATE,
  outletid INTEGER,
  jenissales TEXT COLLATE NOCASE,
  employee2 TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS receivepayment_year_ticket ON receivepayment(tahun, ticketnumber);
CREATE INDEX IF NOT EXISTS receivepayment_nofaktur ON receivepayment(nofaktur);
CREATE INDEX IF NOT EXISTS receivepayment_nobukti ON receivepayment(nobukti);
CREATE INDEX IF NOT EXISTS receivepayment_date ON receivepayment(transdate);

-- Incoming bank transfers, one row per transfer; both dates are the transfer
-- date (1900-01-01 when none was typed).
CREATE TABLE IF NOT EXISTS transferin (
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
CREATE INDEX IF NOT EXISTS transferin_year_ticket ON transferin(tahun, ticketnumber);
CREATE INDEX IF NOT EXISTS transferin_nobukti ON transferin(nobukti);
CREATE INDEX IF NOT EXISTS transferin_date ON transferin(transdate);

-- Deposits received from customers, one row per deposit; a deposit drawn to
-- pay an invoice lowers customers.credit only, so these rows are never updated.
CREATE TABLE IF NOT EXISTS credithistory (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  creditamount REAL DEFAULT 0,
  creditdate DATE,
  customerid INTEGER,
  cash REAL DEFAULT 0,
  transfer REAL DEFAULT 0,
  notescredit TEXT COLLATE NOCASE,
  status TEXT COLLATE NOCASE,
  transferdate DATE
);
CREATE INDEX IF NOT EXISTS credithistory_customer_date ON credithistory(customerid, creditdate);
CREATE INDEX IF NOT EXISTS credithistory_date ON credithistory(creditdate);
