-- The units a new shop starts with; the list is filled once, while it is empty.
INSERT INTO unitinv (unit)
SELECT u FROM (SELECT 'PCS' AS u UNION ALL SELECT 'BOX' UNION ALL SELECT 'LUSIN' UNION ALL SELECT 'PAK'
               UNION ALL SELECT 'KG' UNION ALL SELECT 'LITER') AS units
WHERE NOT EXISTS (SELECT 1 FROM unitinv);
