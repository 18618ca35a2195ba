-- Invoice layouts; the flagged row is the layout of every invoice print.
CREATE TABLE IF NOT EXISTS formatnota (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  selectnota TEXT COLLATE NOCASE,
  reportname TEXT COLLATE NOCASE,
  flag INTEGER DEFAULT 0
);
CREATE UNIQUE INDEX IF NOT EXISTS formatnota_selectnota ON formatnota(selectnota);
