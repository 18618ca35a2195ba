-- The built-in user with every right; its password is set at the first start.
INSERT INTO employee (id, empname, title, aktif, username, userpassword,
  managetransaksi, managerekaptransaksi, managerekaptransaksiedit, managerekaptransaksihapus, managepiutang,
  managehistoryar, managecustomer, managelaporan, managekaryawan, managepembelian, managehutang,
  managemasterservice, manageinventory, manageinoutinventory, manageeditinventory, managedeleteinventory,
  manageprivateinventory, managesupplier, managefinance, manageakunting, managesetting, manageprofitlost,
  managesales, flagsales, bonus)
VALUES (1, 'ADMINISTRATOR', 'ADMINISTRATOR', -1, 'admin', '',
  -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0)
ON CONFLICT DO NOTHING;

-- Attendance reasons of a new database.
INSERT INTO masterabsen (mastername, kategori) SELECT 'Hadir', 'Masuk' WHERE NOT EXISTS (SELECT 1 FROM masterabsen WHERE mastername = 'Hadir' AND kategori = 'Masuk');
INSERT INTO masterabsen (mastername, kategori) SELECT 'Lembur', 'Masuk' WHERE NOT EXISTS (SELECT 1 FROM masterabsen WHERE mastername = 'Lembur' AND kategori = 'Masuk');
INSERT INTO masterabsen (mastername, kategori) SELECT 'Terlambat', 'Masuk' WHERE NOT EXISTS (SELECT 1 FROM masterabsen WHERE mastername = 'Terlambat' AND kategori = 'Masuk');
INSERT INTO masterabsen (mastername, kategori) SELECT 'Sakit', 'Tidak Masuk' WHERE NOT EXISTS (SELECT 1 FROM masterabsen WHERE mastername = 'Sakit' AND kategori = 'Tidak Masuk');
INSERT INTO masterabsen (mastername, kategori) SELECT 'Izin', 'Tidak Masuk' WHERE NOT EXISTS (SELECT 1 FROM masterabsen WHERE mastername = 'Izin' AND kategori = 'Tidak Masuk');
INSERT INTO masterabsen (mastername, kategori) SELECT 'Cuti', 'Tidak Masuk' WHERE NOT EXISTS (SELECT 1 FROM masterabsen WHERE mastername = 'Cuti' AND kategori = 'Tidak Masuk');
INSERT INTO masterabsen (mastername, kategori) SELECT 'Alpa', 'Tidak Masuk' WHERE NOT EXISTS (SELECT 1 FROM masterabsen WHERE mastername = 'Alpa' AND kategori = 'Tidak Masuk');
