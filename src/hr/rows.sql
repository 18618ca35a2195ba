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
