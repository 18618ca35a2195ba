-- Themes; the row with status -1 is the active one.
CREATE TABLE IF NOT EXISTS themes (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  themesname TEXT COLLATE NOCASE,
  status INTEGER DEFAULT 0
);
CREATE UNIQUE INDEX IF NOT EXISTS themes_name ON themes(themesname);
