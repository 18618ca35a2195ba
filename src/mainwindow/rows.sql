INSERT INTO themes (themesname, status) VALUES ('DZVista Orange', -1) ON CONFLICT DO NOTHING;
INSERT INTO themes (themesname, status) VALUES ('Bikini', 0) ON CONFLICT DO NOTHING;
INSERT INTO themes (themesname, status) VALUES ('Valentine', 0) ON CONFLICT DO NOTHING;
INSERT INTO themes (themesname, status) VALUES ('Peony', 0) ON CONFLICT DO NOTHING;
INSERT INTO themes (themesname, status) VALUES ('Signs', 0) ON CONFLICT DO NOTHING;
INSERT INTO themes (themesname, status) VALUES ('Trek', 0) ON CONFLICT DO NOTHING;
