#!/usr/bin/env python3
"""Draws the tool-button pictures, the built-in pictures and the theme style
sheets. Standard library only: a small raster canvas, a baseline JPEG
encoder and a PNG writer.

    scripts/make-theme-pictures.py        (run from anywhere; writes into the repo)
"""
import math
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
THEMES_DIR = os.path.join(ROOT, "themes")
IMAGES_DIR = os.path.join(ROOT, "src", "mainwindow", "images")

SS = 3          # supersampling factor
HEIGHT = 55     # picture height in pixels

# Tool buttons: word, width in pixels, caption lines, icon.
BUTTONS = [
    ("transaksi", 129, ["TRANSAKSI"], "register"),
    ("rekaptransaksi", 129, ["REKAP", "TRANSAKSI"], "document"),
    ("piutang", 137, ["PIUTANG"], "money"),
    ("historyar", 145, ["PEMBAYARAN", "PIUTANG"], "clock"),
    ("customer", 121, ["PELANGGAN"], "person"),
    ("pembelian", 137, ["PEMBELIAN"], "truck"),
    ("inventory", 129, ["INVENTORY"], "boxes"),
    ("keluar", 105, ["LOG OFF"], "power"),
]

# Theme prefixes of the picture files with their palette and finish.
# (prefixes, light, base, dark, glossy); the Peony pictures of the first two
# buttons are spelt "Pennylane", the others "PennyLane".
THEMES = [
    (["DZVistaOrange"], (255, 206, 130), (240, 138, 30), (160, 74, 8), True),
    (["Bikini"], (150, 205, 250), (42, 122, 210), (18, 58, 128), True),
    (["Pink"], (250, 168, 186), (208, 52, 84), (128, 20, 46), False),
    (["Pennylane", "PennyLane"], (222, 186, 146), (150, 96, 56), (86, 52, 28), False),
    (["Signs"], (170, 226, 160), (58, 158, 70), (26, 92, 38), False),
    (["Trek"], (196, 168, 230), (118, 70, 170), (64, 32, 104), True),
]
BUILTIN = ((222, 225, 230), (128, 134, 146), (66, 70, 80), True)

# Style sheets: theme name, palette, corner radius, finish.
SHEETS = [
    ("DZVista Orange", (255, 244, 228), (240, 138, 30), (160, 74, 8), 4, "gradient"),
    ("Bikini", (232, 243, 253), (42, 122, 210), (18, 58, 128), 8, "gradient"),
    ("Valentine", (253, 236, 240), (208, 52, 84), (128, 20, 46), 10, "flat"),
    ("Peony", (246, 238, 228), (150, 96, 56), (86, 52, 28), 2, "flat"),
    ("Signs", (236, 247, 234), (58, 158, 70), (26, 92, 38), 0, "flat"),
    ("Trek", (242, 236, 250), (118, 70, 170), (64, 32, 104), 6, "gradient"),
]

# 5x7 capitals.
FONT = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    " ": ["00000"] * 7,
}


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


class Canvas:
    """An RGB raster drawn at SS times the final size, then averaged down."""

    def __init__(self, w, h):
        self.w, self.h = w * SS, h * SS
        self.px = [[(0, 0, 0)] * self.w for _ in range(self.h)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def fill(self, inside, c, box):
        x0, y0, x1, y1 = (max(0, int(v)) for v in box)
        for y in range(y0, min(self.h, int(y1) + 1)):
            for x in range(x0, min(self.w, int(x1) + 1)):
                if inside(x + 0.5, y + 0.5):
                    self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        s = SS
        self.fill(lambda x, y: x0 * s <= x < x1 * s and y0 * s <= y < y1 * s, c,
                  (x0 * s, y0 * s, x1 * s, y1 * s))

    def rrect(self, x0, y0, x1, y1, r, c):
        s = SS
        X0, Y0, X1, Y1, R = x0 * s, y0 * s, x1 * s, y1 * s, r * s

        def inside(x, y):
            if not (X0 <= x < X1 and Y0 <= y < Y1):
                return False
            cx = min(max(x, X0 + R), X1 - R)
            cy = min(max(y, Y0 + R), Y1 - R)
            return (x - cx) ** 2 + (y - cy) ** 2 <= R * R
        self.fill(inside, c, (X0, Y0, X1, Y1))

    def ellipse(self, cx, cy, rx, ry, c, inner=0.0, below=None):
        s = SS

        def inside(x, y):
            if below is not None and y >= below * s:
                return False
            d = ((x - cx * s) / (rx * s)) ** 2 + ((y - cy * s) / (ry * s)) ** 2
            return inner * inner <= d <= 1.0
        self.fill(inside, c, ((cx - rx) * s, (cy - ry) * s, (cx + rx) * s, (cy + ry) * s))

    def ring(self, cx, cy, r, width, c, gap=None):
        s = SS

        def inside(x, y):
            dx, dy = x - cx * s, y - cy * s
            d = math.hypot(dx, dy)
            if not (r - width) * s <= d <= r * s:
                return False
            if gap is not None:
                ang = math.degrees(math.atan2(dx, -dy))
                if abs(ang) < gap:
                    return False
            return True
        self.fill(inside, c, ((cx - r) * s, (cy - r) * s, (cx + r) * s, (cy + r) * s))

    def line(self, xa, ya, xb, yb, width, c):
        s = SS
        ax, ay, bx, by, hw = xa * s, ya * s, xb * s, yb * s, width * s / 2.0
        vx, vy = bx - ax, by - ay
        ll = vx * vx + vy * vy or 1.0

        def inside(x, y):
            t = max(0.0, min(1.0, ((x - ax) * vx + (y - ay) * vy) / ll))
            return math.hypot(x - ax - t * vx, y - ay - t * vy) <= hw
        self.fill(inside, c, (min(ax, bx) - hw, min(ay, by) - hw, max(ax, bx) + hw, max(ay, by) + hw))

    def text(self, x, y, s_text, c):
        """Bold 5x7 capitals (each stroke two pixels wide), one pixel per font dot."""
        cx = x
        for ch in s_text:
            glyph = FONT[ch]
            for gy, row in enumerate(glyph):
                for gx, bit in enumerate(row):
                    if bit == "1":
                        self.rect(cx + gx, y + gy, cx + gx + 2, y + gy + 1, c)
            cx += 7

    def downsample(self):
        w, h = self.w // SS, self.h // SS
        out = []
        n = SS * SS
        for y in range(h):
            row = []
            for x in range(w):
                r = g = b = 0
                for yy in range(y * SS, y * SS + SS):
                    line = self.px[yy]
                    for xx in range(x * SS, x * SS + SS):
                        p = line[xx]
                        r += p[0]
                        g += p[1]
                        b += p[2]
                row.append((r // n, g // n, b // n))
            out.append(row)
        return out


def draw_icon(cv, kind, ox, oy, fg, shade):
    """A 40x40 icon at (ox, oy) in picture pixels."""
    def R(a, b, c, d, col=fg):
        cv.rect(ox + a, oy + b, ox + c, oy + d, col)

    def E(x, y, rx, ry, col=fg, inner=0.0, below=None):
        cv.ellipse(ox + x, oy + y, rx, ry, col, inner, None if below is None else oy + below)

    def L(a, b, c, d, w, col=fg):
        cv.line(ox + a, oy + b, ox + c, oy + d, w, col)

    if kind == "register":
        R(12, 6, 30, 16)
        R(14, 8, 28, 14, shade)
        R(19, 16, 23, 20)
        cv.rrect(ox + 5, oy + 20, ox + 36, oy + 35, 2, fg)
        for ky in (23, 28):
            for kx in (9, 15, 21, 27):
                R(kx, ky, kx + 4, ky + 3, shade)
        R(8, 32, 33, 33, shade)
    elif kind == "document":
        cv.rrect(ox + 9, oy + 4, ox + 31, oy + 37, 2, fg)
        L(25, 4, 31, 10, 3, shade)
        for ly in (12, 18, 24, 30):
            R(13, ly, 27 if ly != 30 else 21, ly + 2, shade)
    elif kind == "money":
        cv.rrect(ox + 3, oy + 9, ox + 33, oy + 27, 2, fg)
        E(18, 18, 5, 5, shade, 0.6)
        R(6, 12, 9, 14, shade)
        R(27, 22, 30, 24, shade)
        E(29, 29, 8, 8, shade)
        E(29, 29, 7, 7, fg)
        E(29, 29, 4, 4, shade, 0.55)
    elif kind == "clock":
        E(20, 20, 16, 16, fg)
        cv.ring(ox + 20, oy + 20, 16, 2.5, shade)
        L(20, 20, 20, 9, 3, shade)
        L(20, 20, 28, 24, 3, shade)
        E(20, 20, 2, 2, shade)
    elif kind == "person":
        E(20, 12, 7, 7)
        E(20, 36, 14, 14, below=36)
    elif kind == "truck":
        R(2, 10, 24, 28)
        cv.rrect(ox + 25, oy + 15, ox + 37, oy + 28, 2, fg)
        R(28, 17, 34, 21, shade)
        for wx in (9, 30):
            E(wx, 30, 5, 5, shade)
            E(wx, 30, 2.2, 2.2, fg)
    elif kind == "boxes":
        for bx, by in ((3, 20), (21, 20), (12, 3)):
            R(bx, by, bx + 16, by + 16)
            R(bx + 6, by, bx + 10, by + 5, shade)
            R(bx, by + 15, bx + 16, by + 16, shade)
    elif kind == "power":
        cv.ring(ox + 20, oy + 21, 14, 4, fg, gap=38)
        L(20, 4, 20, 20, 4, fg)


def picture(width, lines, icon, palette):
    light, base, dark, glossy = palette
    cv = Canvas(width, HEIGHT)
    s = SS
    # Background: vertical gradient, with a glossy upper half on some themes.
    for y in range(cv.h):
        t = y / (cv.h - 1)
        if glossy:
            c = mix(light, mix(light, base, 0.45), t * 2) if t < 0.5 else mix(base, mix(base, dark, 0.35), (t - 0.5) * 2)
        else:
            c = mix(mix(light, base, 0.55), mix(base, dark, 0.25), t)
        row = cv.px[y]
        for x in range(cv.w):
            row[x] = c
    # Border: one darker line inside the edge.
    for x in range(cv.w):
        for y in list(range(s)) + list(range(cv.h - s, cv.h)):
            cv.px[y][x] = dark
    for y in range(cv.h):
        for x in list(range(s)) + list(range(cv.w - s, cv.w)):
            cv.px[y][x] = dark
    white = (255, 255, 255)
    shade = mix(dark, base, 0.2)
    # Icon on a soft disc.
    cv.ellipse(26, HEIGHT / 2, 21, 21, mix(base, dark, 0.25))
    draw_icon(cv, icon, 6, HEIGHT / 2 - 20, white, shade)
    # Caption, with a one-pixel shadow.
    tx = 50
    total = len(lines) * 7 + (len(lines) - 1) * 4
    ty = (HEIGHT - total) // 2
    for ln in lines:
        cv.text(tx + 1, ty + 1, ln, dark)
        cv.text(tx, ty, ln, white)
        ty += 11
    return cv.downsample()


# --- JPEG (baseline, 4:4:4, standard tables) ---------------------------------

ZIGZAG = [0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5, 12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,
          7, 14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51, 58, 59, 52, 45, 38, 31,
          39, 46, 53, 60, 61, 54, 47, 55, 62, 63]
Q_LUM = [16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55, 14, 13, 16, 24, 40, 57, 69, 56, 14, 17,
         22, 29, 51, 87, 80, 62, 18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92, 49, 64, 78,
         87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99]
Q_CHR = [17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99, 99, 99, 47, 66,
         99, 99, 99, 99, 99, 99] + [99] * 32
DC_LUM = ([0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0], list(range(12)))
DC_CHR = ([0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0], list(range(12)))
AC_LUM = ([0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d], bytes.fromhex(
    "01020300041105122131410613516107227114328191a1082342b1c11552d1f02433627282090a161718191a25262728292a3435"
    "363738393a434445464748494a535455565758595a636465666768696a737475767778797a838485868788898a92939495969798"
    "999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae1e2e3e4e5e6e7e8e9eaf1f2f3f4"
    "f5f6f7f8f9fa"))
AC_CHR = ([0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77], bytes.fromhex(
    "000102031104052131061241510761711322328108144291a1b1c109233352f0156272d10a162434e125f11718191a262728292a"
    "35363738393a434445464748494a535455565758595a636465666768696a737475767778797a82838485868788898a9293949596"
    "9798999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae2e3e4e5e6e7e8e9eaf2f3f4"
    "f5f6f7f8f9fa"))


def scaled(table, quality):
    sc = 5000 // quality if quality < 50 else 200 - quality * 2
    return [max(1, min(255, (q * sc + 50) // 100)) for q in table]


def huff_codes(table):
    bits, vals = table
    codes, code, k = {}, 0, 0
    for length in range(1, 17):
        for _ in range(bits[length - 1]):
            codes[vals[k]] = (code, length)
            code += 1
            k += 1
        code <<= 1
    return codes


COS = [[(math.sqrt(0.125) if u == 0 else 0.5) * math.cos((2 * x + 1) * u * math.pi / 16) for x in range(8)]
       for u in range(8)]


def fdct(block):
    tmp = [[sum(COS[u][x] * block[y * 8 + x] for x in range(8)) for u in range(8)] for y in range(8)]
    return [sum(COS[v][y] * tmp[y][u] for y in range(8)) for v in range(8) for u in range(8)]


class BitWriter:
    def __init__(self):
        self.out = bytearray()
        self.acc = 0
        self.n = 0

    def write(self, code, length):
        for i in range(length - 1, -1, -1):
            self.acc = (self.acc << 1) | ((code >> i) & 1)
            self.n += 1
            if self.n == 8:
                self.out.append(self.acc)
                if self.acc == 0xFF:
                    self.out.append(0)
                self.acc = 0
                self.n = 0

    def flush(self):
        while self.n:
            self.write(1, 1)


def magnitude(v):
    a = abs(v)
    n = a.bit_length()
    bits = v if v >= 0 else v + (1 << n) - 1
    return n, bits


def encode_jpeg(pixels, quality=92):
    h, w = len(pixels), len(pixels[0])
    ql, qc = scaled(Q_LUM, quality), scaled(Q_CHR, quality)
    dcl, dcc, acl, acc = huff_codes(DC_LUM), huff_codes(DC_CHR), huff_codes(AC_LUM), huff_codes(AC_CHR)
    planes = [[], [], []]
    for y in range(h):
        for x in range(w):
            r, g, b = pixels[y][x]
            planes[0].append(0.299 * r + 0.587 * g + 0.114 * b - 128)
            planes[1].append(-0.168736 * r - 0.331264 * g + 0.5 * b)
            planes[2].append(0.5 * r - 0.418688 * g - 0.081312 * b)
    bw = BitWriter()
    prev = [0, 0, 0]
    tables = [(ql, dcl, acl), (qc, dcc, acc), (qc, dcc, acc)]
    for by in range(0, h, 8):
        for bx in range(0, w, 8):
            for ci in range(3):
                q, dct_, act_ = tables[ci]
                block = [planes[ci][min(by + j, h - 1) * w + min(bx + i, w - 1)] for j in range(8) for i in range(8)]
                coef = fdct(block)
                zz = [int(round(coef[ZIGZAG[k]] / q[ZIGZAG[k]])) for k in range(64)]
                diff = zz[0] - prev[ci]
                prev[ci] = zz[0]
                n, bits = magnitude(diff)
                bw.write(*dct_[n])
                if n:
                    bw.write(bits, n)
                run = 0
                for k in range(1, 64):
                    if zz[k] == 0:
                        run += 1
                        continue
                    while run > 15:
                        bw.write(*act_[0xF0])
                        run -= 16
                    n, bits = magnitude(zz[k])
                    bw.write(*act_[(run << 4) | n])
                    bw.write(bits, n)
                    run = 0
                if run:
                    bw.write(*act_[0x00])
    bw.flush()

    def seg(marker, payload):
        return struct.pack(">BBH", 0xFF, marker, len(payload) + 2) + payload

    out = bytearray(b"\xff\xd8")
    out += seg(0xE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00")
    out += seg(0xDB, bytes([0]) + bytes(ql[ZIGZAG[k]] for k in range(64)) +
               bytes([1]) + bytes(qc[ZIGZAG[k]] for k in range(64)))
    out += seg(0xC0, struct.pack(">BHHB", 8, h, w, 3) + bytes([1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1]))
    for cls_id, table in ((0x00, DC_LUM), (0x10, AC_LUM), (0x01, DC_CHR), (0x11, AC_CHR)):
        out += seg(0xC4, bytes([cls_id]) + bytes(table[0]) + bytes(table[1]))
    out += seg(0xDA, bytes([3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0]))
    out += bw.out
    out += b"\xff\xd9"
    return bytes(out)


def encode_png(pixels):
    h, w = len(pixels), len(pixels[0])
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for p in row:
            raw += bytes(p)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def login_logo():
    """The default logo of the login window: a shop front."""
    size = 104
    cv = Canvas(size, size)
    for y in range(cv.h):
        row = cv.px[y]
        for x in range(cv.w):
            row[x] = (255, 255, 255)
    blue, orange, grey = (38, 92, 170), (240, 138, 30), (90, 96, 110)
    cv.rrect(10, 40, 94, 92, 3, blue)
    for i in range(6):
        cv.rect(8 + i * 15, 24, 8 + i * 15 + 15, 40, orange if i % 2 == 0 else (255, 255, 255))
    cv.rect(6, 22, 98, 25, grey)
    cv.rect(18, 50, 46, 74, (214, 232, 250))
    cv.rect(58, 54, 82, 92, (214, 232, 250))
    cv.ellipse(76, 74, 2, 2, blue)
    cv.text(25, 6, "NORV", blue)
    cv.rect(6, 92, 98, 96, grey)
    return cv.downsample()


def window_icon():
    """The program's window icon: the shop front of the login logo, small."""
    size = 32
    cv = Canvas(size, size)
    blue, orange, white = (38, 92, 170), (240, 138, 30), (255, 255, 255)
    cv.rect(0, 0, 32, 32, blue)
    for i in range(4):
        cv.rect(3 + i * 6.5, 4, 3 + (i + 1) * 6.5, 12, orange if i % 2 == 0 else white)
    cv.rect(5, 15, 15, 23, (214, 232, 250))
    cv.rect(18, 15, 27, 29, (214, 232, 250))
    cv.rect(3, 28, 29, 29.5, white)
    return cv.downsample()


def style_sheet(name, window, base, dark, radius, finish):
    def c(t):
        return "#%02x%02x%02x" % t
    light = mix(base, (255, 255, 255), 0.75)
    hover = mix(base, (255, 255, 255), 0.25)
    if finish == "gradient":
        button = ("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %s, stop:0.5 %s, stop:1 %s)"
                  % (c(mix(base, (255, 255, 255), 0.55)), c(base), c(mix(base, dark, 0.3))))
        bar = ("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %s, stop:1 %s)" % (c(light), c(window)))
    else:
        button = c(base)
        bar = c(light)
    return f"""/* {name}: style sheet of the theme of the same name. */
QMainWindow, QDialog, QWidget#loginform, QWidget#Help {{ background: {c(window)}; }}
QMdiArea {{ background: {c(mix(window, dark, 0.12))}; }}
QMenuBar {{ background: {bar}; color: {c(dark)}; border-bottom: 1px solid {c(mix(base, dark, 0.5))}; }}
QMenuBar::item {{ padding: 3px 5px; background: transparent; border-radius: {radius}px; }}
QMenuBar::item:selected {{ background: {c(base)}; color: white; }}
QMenuBar::item:disabled {{ color: {c(mix(window, dark, 0.35))}; }}
QMenu {{ background: white; border: 1px solid {c(base)}; color: {c(dark)}; }}
QMenu::item {{ padding: 4px 24px 4px 18px; }}
QMenu::item:selected {{ background: {c(base)}; color: white; }}
QMenu::item:disabled {{ color: #a0a0a0; }}
QMenu::separator {{ height: 1px; background: {c(light)}; margin: 3px 8px; }}
QFrame#Picture1 {{ background: {bar}; border-bottom: 1px solid {c(mix(base, dark, 0.5))}; }}
QToolButton {{ border: none; background: transparent; }}
QToolButton:hover {{ background: {c(light)}; }}
QToolButton:disabled {{ background: {c(mix(window, (160, 160, 160), 0.5))}; }}
QPushButton {{ background: {button}; color: white; border: 1px solid {c(dark)}; border-radius: {radius}px;
  padding: 2px 4px; font-weight: bold; }}
QPushButton:hover {{ background: {c(hover)}; }}
QPushButton:pressed {{ background: {c(dark)}; }}
QPushButton:disabled {{ background: #c8c8c8; color: #808080; border-color: #a0a0a0; }}
QLineEdit, QPlainTextEdit, QComboBox, QSpinBox, QDateEdit {{ border: 1px solid {c(mix(base, dark, 0.4))};
  border-radius: {min(radius, 4)}px; padding: 1px 3px; selection-background-color: {c(base)}; }}
QGroupBox {{ border: 1px solid {c(mix(base, window, 0.4))}; border-radius: {radius}px; margin-top: 10px;
  color: {c(dark)}; }}
QGroupBox::title {{ subcontrol-origin: margin; left: 8px; padding: 0 3px; }}
QTableView {{ gridline-color: {c(light)}; selection-background-color: {c(base)}; selection-color: white;
  alternate-background-color: {c(mix(window, (255, 255, 255), 0.5))}; }}
QHeaderView::section {{ background: {bar}; color: {c(dark)}; border: none;
  border-right: 1px solid {c(light)}; border-bottom: 1px solid {c(base)}; padding: 3px; font-weight: bold; }}
QTabWidget::pane {{ border: 1px solid {c(base)}; }}
QTabBar::tab {{ background: {c(light)}; color: {c(dark)}; padding: 4px 12px; border-top-left-radius: {radius}px;
  border-top-right-radius: {radius}px; margin-right: 2px; }}
QTabBar::tab:selected {{ background: {c(base)}; color: white; }}
QStatusBar {{ background: {bar}; color: {c(dark)}; }}
QStatusBar QLabel {{ border: 1px solid {c(mix(base, window, 0.5))}; padding: 0 4px; }}
QStatusBar QLabel:disabled {{ color: #a0a0a0; }}
QProgressBar {{ border: 1px solid {c(dark)}; border-radius: {radius}px; text-align: center; }}
QProgressBar::chunk {{ background: {c(base)}; }}
"""


def main():
    os.makedirs(THEMES_DIR, exist_ok=True)
    os.makedirs(IMAGES_DIR, exist_ok=True)
    for word, width, lines, icon in BUTTONS:
        for prefixes, light, base, dark, glossy in THEMES:
            data = encode_jpeg(picture(width, lines, icon, (light, base, dark, glossy)))
            prefix = prefixes[0] if word in ("transaksi", "rekaptransaksi") else prefixes[-1]
            with open(os.path.join(THEMES_DIR, prefix + word + "_rirorev.jpg"), "wb") as f:
                f.write(data)
        with open(os.path.join(IMAGES_DIR, "toolbutton_" + word + ".png"), "wb") as f:
            f.write(encode_png(picture(width, lines, icon, BUILTIN)))
    with open(os.path.join(IMAGES_DIR, "loginlogo.png"), "wb") as f:
        f.write(encode_png(login_logo()))
    with open(os.path.join(IMAGES_DIR, "windowicon.png"), "wb") as f:
        f.write(encode_png(window_icon()))
    for name, window, base, dark, radius, finish in SHEETS:
        with open(os.path.join(THEMES_DIR, name + ".qss"), "w") as f:
            f.write(style_sheet(name, window, base, dark, radius, finish))


if __name__ == "__main__":
    main()
