-- One sales type, the default, until the shop names its own.
INSERT INTO masterjenissales (namajenissales, defaultaktif)
SELECT 'UMUM', -1 WHERE NOT EXISTS (SELECT 1 FROM masterjenissales);
