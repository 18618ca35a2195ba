-- The document tables of sales, receipts, purchases, payments, goods in and out,
-- corrections, goods usage, transfers and journals, with the ledger balances and
-- lines and the monthly stock balances, so the rebooked opening stock stands alone.
INSERT INTO tablenames (tablename) VALUES ('salesinfo') ON CONFLICT DO NOTHING;
INSERT INTO tablenames (tablename) VALUES ('sales') ON CONFLICT DO NOTHING;
INSERT INTO tablenames (tablename) VALUES ('receivepayment') ON CONFLICT DO NOTHING;
INSERT INTO tablenames (tablename) VALUES ('po') ON CONFLICT DO NOTHING;
INSERT INTO tablenames (tablename) VALUES ('poitems') ON CONFLICT DO NOTHING;
INSERT INTO tablenames (tablename) VALUES ('payment') ON CONFLICT DO NOTHING;
INSERT INTO tablenames (tablename) VALUES ('inventoryin') ON CONFLICT DO NOTHING;
INSERT INTO tablenames (tablename) VALUES ('inventoryout') ON CONFLICT DO NOTHING;
INSERT INTO tablenames (tablename) VALUES ('inventorykoreksi') ON CONFLICT DO NOTHING;
INSERT INTO tablenames (tablename) VALUES ('historypemakaianbarang') ON CONFLICT DO NOTHING;
INSERT INTO tablenames (tablename) VALUES ('transferin') ON CONFLICT DO NOTHING;
INSERT INTO tablenames (tablename) VALUES ('transferout') ON CONFLICT DO NOTHING;
INSERT INTO tablenames (tablename) VALUES ('transferkas') ON CONFLICT DO NOTHING;
INSERT INTO tablenames (tablename) VALUES ('jurnal') ON CONFLICT DO NOTHING;
INSERT INTO tablenames (tablename) VALUES ('kasakun') ON CONFLICT DO NOTHING;
INSERT INTO tablenames (tablename) VALUES ('mutasiakun') ON CONFLICT DO NOTHING;
INSERT INTO tablenames (tablename) VALUES ('saldoitem') ON CONFLICT DO NOTHING;
