-- Settings store.
CREATE TABLE IF NOT EXISTS dbproperties (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  field TEXT COLLATE NOCASE,
  properties TEXT COLLATE NOCASE,
  name TEXT COLLATE NOCASE,
  flag TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS dbproperties_field ON dbproperties(field);

-- Workstation login slots; a slot is never shared.
CREATE TABLE IF NOT EXISTS login (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  loginid INTEGER NOT NULL,
  computername TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS login_loginid ON login(loginid);

-- Activity log.
CREATE TABLE IF NOT EXISTS Log (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  empcode TEXT COLLATE NOCASE,
  transdate DATE,
  timez TEXT COLLATE NOCASE,
  notes TEXT COLLATE NOCASE
);

CREATE TABLE IF NOT EXISTS historydatabasemaintenance (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  empcode TEXT COLLATE NOCASE,
  transdate DATE,
  timez TEXT COLLATE NOCASE
);

-- Document symbols.
CREATE TABLE IF NOT EXISTS tblsymbol (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  tableid TEXT COLLATE NOCASE,
  symbol TEXT COLLATE NOCASE,
  "desc" TEXT COLLATE NOCASE
);

-- Outlets; the row with defaultaktif = -1 is the business itself.
CREATE TABLE IF NOT EXISTS masteroutlet (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  mastername TEXT COLLATE NOCASE,
  symbol TEXT COLLATE NOCASE,
  companyaddress TEXT COLLATE NOCASE,
  companycity TEXT COLLATE NOCASE,
  companyphone TEXT COLLATE NOCASE,
  companyfax TEXT COLLATE NOCASE,
  customerinfo TEXT COLLATE NOCASE,
  companyslogan TEXT COLLATE NOCASE,
  flaglogo INTEGER DEFAULT 0,
  pathlogo TEXT COLLATE NOCASE,
  flaglogologinform INTEGER DEFAULT 0,
  pathlogologinform TEXT COLLATE NOCASE,
  flaglogowallpaper INTEGER DEFAULT 0,
  pathlogowallpaper TEXT COLLATE NOCASE,
  jenis TEXT COLLATE NOCASE DEFAULT 'OUTLET',
  agenprosen REAL DEFAULT 0,
  pilih1 INTEGER DEFAULT -1,
  pilih2 INTEGER DEFAULT 0,
  defaultaktif INTEGER DEFAULT 0
);

-- Example numbers of the two invoice-number styles.
CREATE TABLE IF NOT EXISTS masternomorinvoice (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  contohnomorinvoice TEXT COLLATE NOCASE,
  keterangan TEXT COLLATE NOCASE
);

-- Themes; the row with status -1 is the active one.
CREATE TABLE IF NOT EXISTS themes (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  themesname TEXT COLLATE NOCASE,
  status INTEGER DEFAULT 0
);
CREATE UNIQUE INDEX IF NOT EXISTS themes_name ON themes(themesname);
