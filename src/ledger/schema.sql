-- Posting roles: which account plays each role of the automatic postings.
CREATE TABLE IF NOT EXISTS ACcTproperties (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  field TEXT COLLATE NOCASE,
  properties TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS acctproperties_field ON ACcTproperties(field);
