-- Employees, who are also the users; userpassword holds an argon2id hash.
CREATE TABLE IF NOT EXISTS employee (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  empname TEXT COLLATE NOCASE,
  title TEXT COLLATE NOCASE,
  noidentitas TEXT COLLATE NOCASE,
  citybirthdate TEXT COLLATE NOCASE,
  birthdate DATE DEFAULT '1900-01-01',
  address TEXT COLLATE NOCASE,
  city TEXT COLLATE NOCASE,
  phone TEXT COLLATE NOCASE,
  addressnow TEXT COLLATE NOCASE,
  notes TEXT COLLATE NOCASE,
  firstworkdate DATE DEFAULT '1900-01-01',
  aktif INTEGER DEFAULT -1,
  namasdr TEXT COLLATE NOCASE, alamatsdr TEXT COLLATE NOCASE, telpsdr TEXT COLLATE NOCASE, hubungansdr TEXT COLLATE NOCASE,
  namasdr2 TEXT COLLATE NOCASE, alamatsdr2 TEXT COLLATE NOCASE, telpsdr2 TEXT COLLATE NOCASE, hubungansdr2 TEXT COLLATE NOCASE,
  username TEXT COLLATE NOCASE,
  userpassword TEXT,
  managetransaksi INTEGER DEFAULT 0,
  managerekaptransaksi INTEGER DEFAULT 0,
  managerekaptransaksiedit INTEGER DEFAULT 0,
  managerekaptransaksihapus INTEGER DEFAULT 0,
  managepiutang INTEGER DEFAULT 0,
  managehistoryar INTEGER DEFAULT 0,
  managecustomer INTEGER DEFAULT 0,
  managelaporan INTEGER DEFAULT 0,
  managekaryawan INTEGER DEFAULT 0,
  managepembelian INTEGER DEFAULT 0,
  managehutang INTEGER DEFAULT 0,
  managemasterservice INTEGER DEFAULT 0,
  manageinventory INTEGER DEFAULT 0,
  manageinoutinventory INTEGER DEFAULT 0,
  manageeditinventory INTEGER DEFAULT 0,
  managedeleteinventory INTEGER DEFAULT 0,
  manageprivateinventory INTEGER DEFAULT 0,
  managesupplier INTEGER DEFAULT 0,
  managefinance INTEGER DEFAULT 0,
  manageakunting INTEGER DEFAULT 0,
  managesetting INTEGER DEFAULT 0,
  manageprofitlost INTEGER DEFAULT 0,
  managesales INTEGER DEFAULT 0,
  flagsales INTEGER DEFAULT 0,
  bonus REAL DEFAULT 0
);

-- Attendance ("Masuk") and absence ("Tidak Masuk") of one employee on one day.
-- employee is the name of the user who recorded the row.
CREATE TABLE IF NOT EXISTS absen (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  transdate DATE,
  empid INTEGER,
  alasan TEXT COLLATE NOCASE,
  notes TEXT COLLATE NOCASE,
  employee TEXT COLLATE NOCASE,
  kategori TEXT COLLATE NOCASE,
  jamdatang TEXT COLLATE NOCASE,
  jampulang TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS absen_transdate ON absen(transdate);
CREATE INDEX IF NOT EXISTS absen_empid_transdate ON absen(empid, transdate);

-- The reasons offered by the attendance windows, per kategori.
CREATE TABLE IF NOT EXISTS masterabsen (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  mastername TEXT COLLATE NOCASE,
  kategori TEXT COLLATE NOCASE
);

-- The basic salary of an employee: one row each.
CREATE TABLE IF NOT EXISTS payroll (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  empid INTEGER,
  gajipokok REAL DEFAULT 0,
  note TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS payroll_empid ON payroll(empid);

-- Pay slips: one per employee and period text.
CREATE TABLE IF NOT EXISTS payroll2 (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  empid INTEGER,
  transdate DATE,
  periodedate DATE,
  periode TEXT COLLATE NOCASE,
  gajipokok REAL DEFAULT 0,
  bonus REAL DEFAULT 0,
  totalgaji REAL DEFAULT 0,
  notes TEXT COLLATE NOCASE,
  terbilang TEXT COLLATE NOCASE,
  dibuatoleh TEXT COLLATE NOCASE,
  diterimaoleh TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS payroll2_empid_periode ON payroll2(empid, periode);
CREATE INDEX IF NOT EXISTS payroll2_periodedate ON payroll2(periodedate);
