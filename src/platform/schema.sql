-- Proof that a unit of work landed on the server: each one writes its token
-- with its own rows, so a workstation whose connection broke during COMMIT
-- can ask afterwards whether the unit was stored. Rows live a few days.
CREATE TABLE IF NOT EXISTS savetoken (
  token TEXT NOT NULL PRIMARY KEY,
  madeat BIGINT NOT NULL
);
