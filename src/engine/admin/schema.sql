-- The tables the reset of transactions and the reset of master data empty,
-- one name a row. A name that is no table of the database is passed over.
CREATE TABLE IF NOT EXISTS tablenames (
  tablename TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS tablenames_tablename ON tablenames(tablename);
-- The log window purges by date and lists by date or by employee.
CREATE INDEX IF NOT EXISTS log_transdate ON Log(transdate);
