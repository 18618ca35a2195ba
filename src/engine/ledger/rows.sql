INSERT INTO ACcTproperties (field, properties) VALUES ('Persediaan Barang', '103.001') ON CONFLICT DO NOTHING;
INSERT INTO ACcTproperties (field, properties) VALUES ('Modal', '400.001') ON CONFLICT DO NOTHING;
INSERT INTO ACcTproperties (field, properties) VALUES ('Hutang Dagang', '200.001') ON CONFLICT DO NOTHING;
INSERT INTO ACcTproperties (field, properties) VALUES ('Piutang Usaha', '102.001') ON CONFLICT DO NOTHING;
INSERT INTO ACcTproperties (field, properties) VALUES ('Pendapatan Usaha', '500.001') ON CONFLICT DO NOTHING;
INSERT INTO ACcTproperties (field, properties) VALUES ('Hutang Uang Muka', '201.001') ON CONFLICT DO NOTHING;
INSERT INTO ACcTproperties (field, properties) VALUES ('Piutang Uang Muka', '102.002') ON CONFLICT DO NOTHING;
