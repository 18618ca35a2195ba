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
CREATE INDEX IF NOT EXISTS saldoitem_item_date ON saldoitem(itemid, transdate);
