-- The fifteen invoice layouts; Format 1a is in use in a new database.
INSERT INTO formatnota (selectnota, reportname, flag) VALUES ('Format 1a', 'CRMemo1aReport', -1) ON CONFLICT DO NOTHING;
INSERT INTO formatnota (selectnota, reportname, flag) VALUES ('Format 1b', 'CRMemo1bReport', 0) ON CONFLICT DO NOTHING;
INSERT INTO formatnota (selectnota, reportname, flag) VALUES ('Format 1c', 'CRMemo1cReport', 0) ON CONFLICT DO NOTHING;
INSERT INTO formatnota (selectnota, reportname, flag) VALUES ('Format 1d', 'CRMemo1dReport', 0) ON CONFLICT DO NOTHING;
INSERT INTO formatnota (selectnota, reportname, flag) VALUES ('Format 2a', 'CRMemo2aReport', 0) ON CONFLICT DO NOTHING;
INSERT INTO formatnota (selectnota, reportname, flag) VALUES ('Format 2b', 'CRMemo2bReport', 0) ON CONFLICT DO NOTHING;
INSERT INTO formatnota (selectnota, reportname, flag) VALUES ('Format 2c', 'CRMemo2cReport', 0) ON CONFLICT DO NOTHING;
INSERT INTO formatnota (selectnota, reportname, flag) VALUES ('Format 2d', 'CRMemo2dReport', 0) ON CONFLICT DO NOTHING;
INSERT INTO formatnota (selectnota, reportname, flag) VALUES ('Format 3a', 'CRMemo3aReport', 0) ON CONFLICT DO NOTHING;
INSERT INTO formatnota (selectnota, reportname, flag) VALUES ('Format 3b', 'CRMemo3bReport', 0) ON CONFLICT DO NOTHING;
INSERT INTO formatnota (selectnota, reportname, flag) VALUES ('Format 3c', 'CRMemo3cReport', 0) ON CONFLICT DO NOTHING;
INSERT INTO formatnota (selectnota, reportname, flag) VALUES ('Format 3d', 'CRMemo3dReport', 0) ON CONFLICT DO NOTHING;
INSERT INTO formatnota (selectnota, reportname, flag) VALUES ('Format 4', 'CRMemo4Report', 0) ON CONFLICT DO NOTHING;
INSERT INTO formatnota (selectnota, reportname, flag) VALUES ('Format 5', 'CRMemo5Report', 0) ON CONFLICT DO NOTHING;
INSERT INTO formatnota (selectnota, reportname, flag) VALUES ('Format 6', 'CRMemo6Report', 0) ON CONFLICT DO NOTHING;
