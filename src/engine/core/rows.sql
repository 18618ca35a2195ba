-- Settings of a new shop ("DBStart" is written at the first start).
INSERT INTO dbproperties (field, properties, name, flag) VALUES ('Setting', '1', 'Harga normal (1) atau harga alternatif', '1') ON CONFLICT DO NOTHING;
INSERT INTO dbproperties (field, properties, name, flag) VALUES ('Set Nama Usaha', '0', 'Nama usaha sudah diatur', '1') ON CONFLICT DO NOTHING;
INSERT INTO dbproperties (field, properties, name, flag) VALUES ('BarangJasa', 'barangdanjasa', 'Jenis transaksi: barang, jasa atau barangdanjasa', '1') ON CONFLICT DO NOTHING;
INSERT INTO dbproperties (field, properties, name, flag) VALUES ('Barcode System', '0', 'Pakai Barcode System', '1') ON CONFLICT DO NOTHING;
INSERT INTO dbproperties (field, properties, name, flag) VALUES ('Default Cetak Nota', '1', 'Default Cetak Invoice/Nota di form Transaksi', '1') ON CONFLICT DO NOTHING;
INSERT INTO dbproperties (field, properties, name, flag) VALUES ('Jenis Sales', '0', 'Ada Jenis Penjualan', '1') ON CONFLICT DO NOTHING;
INSERT INTO dbproperties (field, properties, name, flag) VALUES ('Lock Grid Itemprice Transaction Form', '0', 'Kunci Harga Satuan pada Form Transaksi', '1') ON CONFLICT DO NOTHING;
INSERT INTO dbproperties (field, properties, name, flag) VALUES ('Lock Qty Edit Inventory', '1', 'Kunci Qty pada Edit Inventory', '1') ON CONFLICT DO NOTHING;
INSERT INTO dbproperties (field, properties, name, flag) VALUES ('Employee Invoice Caption', 'Hormat Kami', 'Tulisan tanda tangan karyawan di nota', '0') ON CONFLICT DO NOTHING;
INSERT INTO dbproperties (field, properties, name, flag) VALUES ('Customer Invoice Caption', 'Penerima', 'Tulisan tanda tangan pelanggan di nota', '0') ON CONFLICT DO NOTHING;
INSERT INTO dbproperties (field, properties, name, flag) VALUES ('Info Faktur', 'Terima kasih atas kunjungan Anda', 'Keterangan di bawah nota', '0') ON CONFLICT DO NOTHING;

-- Symbols of the counted document kinds.
CREATE UNIQUE INDEX IF NOT EXISTS tblsymbol_tableid ON tblsymbol(tableid);
INSERT INTO tblsymbol (tableid, symbol, "desc") VALUES ('jurnal', 'JU', 'Jurnal Umum') ON CONFLICT DO NOTHING;
INSERT INTO tblsymbol (tableid, symbol, "desc") VALUES ('po', 'PO', 'Pembelian') ON CONFLICT DO NOTHING;
INSERT INTO tblsymbol (tableid, symbol, "desc") VALUES ('payment', 'PH', 'Pembayaran Hutang') ON CONFLICT DO NOTHING;
INSERT INTO tblsymbol (tableid, symbol, "desc") VALUES ('receivepayment', 'PP', 'Pembayaran Piutang') ON CONFLICT DO NOTHING;
INSERT INTO tblsymbol (tableid, symbol, "desc") VALUES ('transferin', 'TM', 'Transfer Masuk') ON CONFLICT DO NOTHING;
INSERT INTO tblsymbol (tableid, symbol, "desc") VALUES ('transferout', 'TK', 'Transfer Keluar') ON CONFLICT DO NOTHING;
INSERT INTO tblsymbol (tableid, symbol, "desc") VALUES ('transferkas', 'MK', 'Transfer Kas dan Bank') ON CONFLICT DO NOTHING;
INSERT INTO tblsymbol (tableid, symbol, "desc") VALUES ('inventoryin', 'BM', 'Barang Masuk') ON CONFLICT DO NOTHING;
INSERT INTO tblsymbol (tableid, symbol, "desc") VALUES ('inventoryout', 'BK', 'Barang Keluar') ON CONFLICT DO NOTHING;
INSERT INTO tblsymbol (tableid, symbol, "desc") VALUES ('historypemakaianbarang', 'PB', 'Pemakaian Barang') ON CONFLICT DO NOTHING;
INSERT INTO tblsymbol (tableid, symbol, "desc") VALUES ('mutasibesar', 'KB', 'Mutasi Kas Besar') ON CONFLICT DO NOTHING;
INSERT INTO tblsymbol (tableid, symbol, "desc") VALUES ('mutasikecil', 'KC', 'Mutasi Kas Kecil') ON CONFLICT DO NOTHING;
INSERT INTO tblsymbol (tableid, symbol, "desc") VALUES ('mutasisementara', 'KS', 'Mutasi Kas Sementara') ON CONFLICT DO NOTHING;
INSERT INTO tblsymbol (tableid, symbol, "desc") VALUES ('mutasibank', 'MB', 'Mutasi Bank') ON CONFLICT DO NOTHING;
INSERT INTO tblsymbol (tableid, symbol, "desc") VALUES ('mutasiakun', 'MA', 'Mutasi Akun') ON CONFLICT DO NOTHING;

-- The business itself, until the user names it.
INSERT INTO masteroutlet (mastername, symbol, companyaddress, companycity, companyphone, companyfax, customerinfo,
  companyslogan, flaglogo, pathlogo, flaglogologinform, pathlogologinform, flaglogowallpaper, pathlogowallpaper,
  jenis, agenprosen, pilih1, pilih2, defaultaktif)
SELECT 'NAMA USAHA', 'NV', 'Alamat', 'Kota', '', '', '', 'Slogan usaha', 0, '', 0, '', 0, '', 'OUTLET', 0, -1, 0, -1
WHERE NOT EXISTS (SELECT 1 FROM masteroutlet);

INSERT INTO masternomorinvoice (id, contohnomorinvoice, keterangan) VALUES (1, 'AB15020300012', 'Simbol, 2 digit tahun, 2 digit bulan, 2 digit tanggal dan nomor urut') ON CONFLICT DO NOTHING;
INSERT INTO masternomorinvoice (id, contohnomorinvoice, keterangan) VALUES (2, '00012/AB/2015', 'Nomor urut / simbol / tahun') ON CONFLICT DO NOTHING;

-- The themes, the first one active.
INSERT INTO themes (themesname, status) VALUES ('DZVista Orange', -1) ON CONFLICT DO NOTHING;
INSERT INTO themes (themesname, status) VALUES ('Bikini', 0) ON CONFLICT DO NOTHING;
INSERT INTO themes (themesname, status) VALUES ('Valentine', 0) ON CONFLICT DO NOTHING;
INSERT INTO themes (themesname, status) VALUES ('Peony', 0) ON CONFLICT DO NOTHING;
INSERT INTO themes (themesname, status) VALUES ('Signs', 0) ON CONFLICT DO NOTHING;
INSERT INTO themes (themesname, status) VALUES ('Trek', 0) ON CONFLICT DO NOTHING;
