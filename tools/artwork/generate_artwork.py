#!/usr/bin/env python3
"""Writes the artwork, sounds, demo firmware image and version histories of the
Oriel Vantage configuration tool.

Standard library only. Every output is a pure function of this file: run it from
the repository root and the committed files are reproduced byte for byte.

    python3 tools/artwork/generate_artwork.py

Shapes are filled by a small scanline rasteriser: each pixel row is sampled on
SUB sub-rows and every sub-row span is accumulated with its exact horizontal
extent, which is a supersample-and-box-filter of the shape done analytically.
Canvases hold premultiplied RGBA floats and are written as 32-bit RGBA PNGs.
"""

import math
import os
import struct
import wave
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SUB = 16

# --------------------------------------------------------------------------
# Colours (0..255 RGBA)

NAVY = (72, 111, 152, 255)
NAVY_DARK = (38, 58, 82, 255)
WHITE = (255, 255, 255, 255)
GUIDE_RED = (214, 28, 28, 255)
GREEN = (40, 168, 84, 255)
GREEN_DARK = (22, 112, 52, 255)
RED = (208, 44, 44, 255)
RED_DARK = (140, 24, 24, 255)
AMBER = (246, 168, 36, 255)
TYRE = (36, 39, 44, 255)


def mix(c0, c1, t):
    return tuple(c0[i] + (c1[i] - c0[i]) * t for i in range(4))


def vgrad(y0, c0, y1, c1):
    """Paint that changes linearly from c0 at y0 to c1 at y1 (clamped)."""
    def paint(y):
        t = 0.0 if y1 == y0 else (y - y0) / (y1 - y0)
        return mix(c0, c1, min(1.0, max(0.0, t)))
    return paint


def with_alpha(c, a):
    return (c[0], c[1], c[2], a)


# --------------------------------------------------------------------------
# Geometry: a shape is a list of closed polygons filled with the non-zero rule.
# Helpers return positively oriented polygons so that shapes unite when combined;
# hole() gives the opposite orientation.

def _area(p):
    s = 0.0
    for i in range(len(p)):
        x0, y0 = p[i]
        x1, y1 = p[(i + 1) % len(p)]
        s += x0 * y1 - x1 * y0
    return s / 2.0


def norm(p):
    return p if _area(p) >= 0 else p[::-1]


def hole(p):
    return norm(p)[::-1]


def rect(x0, y0, x1, y1):
    return [norm([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])]


def _segments(r):
    return max(16, min(720, int(2 * math.pi * r / 2.5)))


def ellipse_poly(cx, cy, rx, ry, n=None):
    n = n or _segments(max(rx, ry))
    return norm([(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n))
                 for i in range(n)])


def ellipse(cx, cy, rx, ry=None):
    return [ellipse_poly(cx, cy, rx, rx if ry is None else ry)]


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def ring(cx, cy, rx, ry, width):
    h = width / 2.0
    return [ellipse_poly(cx, cy, rx + h, ry + h), hole(ellipse_poly(cx, cy, rx - h, ry - h))]


def arc_points(cx, cy, rx, ry, a0, a1, n=None):
    """Points of an elliptic arc; angles in degrees, counter-clockwise on screen."""
    n = n or max(8, int(_segments(max(rx, ry)) * abs(a1 - a0) / 360.0))
    pts = []
    for i in range(n + 1):
        t = math.radians(a0 + (a1 - a0) * i / n)
        pts.append((cx + rx * math.cos(t), cy - ry * math.sin(t)))
    return pts


def band(cx, cy, rx, ry, width, a0, a1, caps=True):
    """A stroked elliptic arc of the given width, with round caps."""
    h = width / 2.0
    outer = arc_points(cx, cy, rx + h, ry + h, a0, a1)
    inner = arc_points(cx, cy, rx - h, ry - h, a0, a1)[::-1]
    shape = [norm(outer + inner)]
    if caps:
        for t in (a0, a1):
            t = math.radians(t)
            shape += circle(cx + rx * math.cos(t), cy - ry * math.sin(t), h)
    return shape


def stroke(points, width, closed=False, joins=True):
    """A polyline of the given width with round joins and caps."""
    h = width / 2.0
    shape = []
    n = len(points)
    last = n if closed else n - 1
    for i in range(last):
        (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
        dx, dy = x1 - x0, y1 - y0
        d = math.hypot(dx, dy)
        if d == 0:
            continue
        nx, ny = -dy / d * h, dx / d * h
        shape.append(norm([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)]))
    if joins:
        for (x, y) in points:
            shape += circle(x, y, h)
    return shape


def rounded(points, radii):
    """A polygon whose corners are cut by quadratic curves reaching `radius` along each edge."""
    if not isinstance(radii, (list, tuple)):
        radii = [radii] * len(points)
    out = []
    n = len(points)
    for i in range(n):
        px, py = points[i]
        ax, ay = points[i - 1]
        bx, by = points[(i + 1) % n]
        r = radii[i]
        da, db = math.hypot(ax - px, ay - py), math.hypot(bx - px, by - py)
        t = min(r, da / 2.0, db / 2.0)
        if t <= 0:
            out.append((px, py))
            continue
        t1 = (px + (ax - px) / da * t, py + (ay - py) / da * t)
        t2 = (px + (bx - px) / db * t, py + (by - py) / db * t)
        m = max(4, int(t / 1.5))
        for k in range(m + 1):
            u = k / m
            out.append(((1 - u) ** 2 * t1[0] + 2 * u * (1 - u) * px + u * u * t2[0],
                        (1 - u) ** 2 * t1[1] + 2 * u * (1 - u) * py + u * u * t2[1]))
    return norm(out)


def rrect(x0, y0, x1, y1, r):
    return [rounded([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], r)]


def affine(shape, a, b, c, d, e, f):
    """Maps (x, y) to (a x + b y + e, c x + d y + f), keeping every polygon's orientation role."""
    flip = a * d - b * c < 0
    out = []
    for poly in shape:
        q = [(a * x + b * y + e, c * x + d * y + f) for (x, y) in poly]
        out.append(q[::-1] if flip else q)
    return out


def rotate(shape, deg, cx, cy):
    t = math.radians(deg)
    co, si = math.cos(t), math.sin(t)
    return affine(shape, co, -si, si, co, cx - co * cx + si * cy, cy - si * cx - co * cy)


# --------------------------------------------------------------------------
# Canvas


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        n = w * h
        self.px = [[0.0] * n for _ in range(4)]  # premultiplied r, g, b, a in 0..1

    def fill(self, shape, paint, opacity=1.0):
        """Fills a shape with a colour, a vertical paint function, or None to erase."""
        edges = []
        xs = []
        for poly in shape:
            n = len(poly)
            for i in range(n):
                x0, y0 = poly[i]
                x1, y1 = poly[(i + 1) % n]
                xs.append(x0)
                if y0 == y1:
                    continue
                d = 1
                if y0 > y1:
                    x0, y0, x1, y1, d = x1, y1, x0, y0, -1
                edges.append((y0, y1, x0, (x1 - x0) / (y1 - y0), d))
        if not edges:
            return
        ymin = max(0, int(math.floor(min(e[0] for e in edges))))
        ymax = min(self.h, int(math.ceil(max(e[1] for e in edges))))
        xmin = max(0, int(math.floor(min(xs))))
        xmax = min(self.w, int(math.ceil(max(xs))))
        if xmin >= xmax or ymin >= ymax:
            return
        bw = xmax - xmin
        edges.sort()
        R, G, B, A = self.px
        ws = 1.0 / SUB
        ei = 0
        active = []
        for row in range(ymin, ymax):
            while ei < len(edges) and edges[ei][0] < row + 1:
                active.append(edges[ei])
                ei += 1
            active = [e for e in active if e[1] > row]
            if not active:
                continue
            cov = [0.0] * (bw + 2)
            diff = [0.0] * (bw + 2)
            lo, hi = bw, -1
            for s in range(SUB):
                ys = row + (s + 0.5) * ws
                cr = [(x0 + (ys - y0) * k, d) for (y0, y1, x0, k, d) in active if y0 <= ys < y1]
                if len(cr) < 2:
                    continue
                cr.sort()
                wnd = 0
                for j in range(len(cr) - 1):
                    wnd += cr[j][1]
                    if wnd == 0:
                        continue
                    xa = min(max(cr[j][0] - xmin, 0.0), bw)
                    xb = min(max(cr[j + 1][0] - xmin, 0.0), bw)
                    if xb <= xa:
                        continue
                    ia, ib = int(xa), int(xb)
                    if ia == ib:
                        cov[ia] += (xb - xa) * ws
                    else:
                        cov[ia] += (ia + 1 - xa) * ws
                        diff[ia + 1] += ws
                        diff[ib] -= ws
                        cov[ib] += (xb - ib) * ws
                    lo = min(lo, ia)
                    hi = max(hi, ib)
            hi = min(hi, bw - 1)
            if hi < lo:
                continue
            base = row * self.w + xmin
            acc = 0.0
            for i in range(lo):
                acc += diff[i]
            if paint is None:
                for i in range(lo, hi + 1):
                    acc += diff[i]
                    c = cov[i] + acc
                    if c <= 1e-9:
                        continue
                    k = base + i
                    inv = 1.0 - min(1.0, c) * opacity
                    R[k] *= inv
                    G[k] *= inv
                    B[k] *= inv
                    A[k] *= inv
                continue
            col = paint(row + 0.5) if callable(paint) else paint
            sr, sg, sb = col[0] / 255.0, col[1] / 255.0, col[2] / 255.0
            sa = col[3] / 255.0 * opacity
            for i in range(lo, hi + 1):
                acc += diff[i]
                c = cov[i] + acc
                if c <= 1e-9:
                    continue
                a = sa * (c if c < 1.0 else 1.0)
                inv = 1.0 - a
                k = base + i
                R[k] = sr * a + R[k] * inv
                G[k] = sg * a + G[k] * inv
                B[k] = sb * a + B[k] * inv
                A[k] = a + A[k] * inv

    def mirrored(self):
        out = Canvas(self.w, self.h)
        for ch in range(4):
            src, dst = self.px[ch], out.px[ch]
            for y in range(self.h):
                b = y * self.w
                dst[b:b + self.w] = src[b:b + self.w][::-1]
        return out

    def flipped(self):
        out = Canvas(self.w, self.h)
        for ch in range(4):
            src, dst = self.px[ch], out.px[ch]
            for y in range(self.h):
                b, t = y * self.w, (self.h - 1 - y) * self.w
                dst[t:t + self.w] = src[b:b + self.w]
        return out

    def transposed(self):
        out = Canvas(self.h, self.w)
        for ch in range(4):
            src, dst = self.px[ch], out.px[ch]
            for y in range(self.h):
                for x in range(self.w):
                    dst[x * self.h + y] = src[y * self.w + x]
        return out

    def rgba_rows(self):
        R, G, B, A = self.px
        rows = []
        for y in range(self.h):
            row = bytearray(self.w * 4)
            for x in range(self.w):
                k = y * self.w + x
                a = A[k]
                if a <= 0.5 / 255.0:
                    continue
                a8 = min(255, int(a * 255.0 + 0.5))
                j = x * 4
                row[j] = min(255, int(R[k] / a * 255.0 + 0.5))
                row[j + 1] = min(255, int(G[k] / a * 255.0 + 0.5))
                row[j + 2] = min(255, int(B[k] / a * 255.0 + 0.5))
                row[j + 3] = a8
            rows.append(bytes(row))
        return rows


# --------------------------------------------------------------------------
# PNG writer (RGBA 8-bit, adaptive row filters, zlib level 9)


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def _filter_rows(rows, bpp=4):
    prev = bytes(len(rows[0]))
    out = bytearray()
    for row in rows:
        n = len(row)
        cands = []
        cands.append((0, row))
        cands.append((1, bytes((row[i] - (row[i - bpp] if i >= bpp else 0)) & 255 for i in range(n))))
        cands.append((2, bytes((row[i] - prev[i]) & 255 for i in range(n))))
        cands.append((4, bytes((row[i] - _paeth(row[i - bpp] if i >= bpp else 0, prev[i],
                                                prev[i - bpp] if i >= bpp else 0)) & 255
                               for i in range(n))))
        best = min(cands, key=lambda c: sum(v if v < 128 else 256 - v for v in c[1]))
        out.append(best[0])
        out += best[1]
        prev = row
    return bytes(out)


def write_png(path, canvas):
    rows = canvas.rgba_rows()

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", canvas.w, canvas.h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(_filter_rows(rows), 9))
    png += chunk(b"IEND", b"")
    _write(path, png)


def _write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as f:
        f.write(data)


# --------------------------------------------------------------------------
# Lettering: a monoline geometric alphabet with round ends, only the letters we use.
# Coordinates are stroke centre lines in units of (cap height - stroke width).

GLYPHS = {
    "O": (0.92, [("ring", 0.46, 0.5, 0.46, 0.5)]),
    "R": (0.60, [("line", [(0, 1), (0, 0), (0.3, 0)]), ("arc", 0.3, 0.26, 0.26, 0.26, 90, -90),
                 ("line", [(0.3, 0.52), (0, 0.52)]), ("line", [(0.26, 0.52), (0.6, 1)])]),
    "I": (0.0, [("line", [(0, 0), (0, 1)])]),
    "E": (0.54, [("line", [(0.54, 0), (0, 0), (0, 1), (0.54, 1)]), ("line", [(0, 0.5), (0.46, 0.5)])]),
    "L": (0.52, [("line", [(0, 0), (0, 1), (0.52, 1)])]),
    "V": (0.72, [("line", [(0, 0), (0.36, 1), (0.72, 0)])]),
    "A": (0.76, [("line", [(0, 1), (0.38, 0), (0.76, 1)]), ("line", [(0.15, 0.62), (0.61, 0.62)])]),
    "N": (0.66, [("line", [(0, 1), (0, 0), (0.66, 1), (0.66, 0)])]),
    "T": (0.68, [("line", [(0, 0), (0.68, 0)]), ("line", [(0.34, 0), (0.34, 1)])]),
    "G": (0.90, [("arc", 0.45, 0.5, 0.45, 0.5, 42, 360), ("line", [(0.9, 0.5), (0.5, 0.5)])]),
}


def glyph_shape(ch, x, y, cap, sw):
    """Shape of one letter whose ink box starts at (x, y) and is cap pixels high."""
    u = cap - sw
    ox, oy = x + sw / 2.0, y + sw / 2.0
    shape = []
    for part in GLYPHS[ch][1]:
        if part[0] == "line":
            shape += stroke([(ox + px * u, oy + py * u) for (px, py) in part[1]], sw)
        elif part[0] == "arc":
            _, cx, cy, rx, ry, a0, a1 = part
            shape += band(ox + cx * u, oy + cy * u, rx * u, ry * u, sw, a0, a1)
        else:
            _, cx, cy, rx, ry = part
            shape += ring(ox + cx * u, oy + cy * u, rx * u, ry * u, sw)
    return shape


def glyph_width(ch, cap, sw):
    return GLYPHS[ch][0] * (cap - sw) + sw


def text_shape(text, x, y, cap, sw, width=None, tracking=0.0):
    """Shape of a word; when width is given the letter spacing is chosen to fill it exactly."""
    letters = [c for c in text]
    ink = sum(glyph_width(c, cap, sw) for c in letters)
    if width is not None and len(letters) > 1:
        tracking = (width - ink) / (len(letters) - 1)
    shape = []
    for c in letters:
        shape += glyph_shape(c, x, y, cap, sw)
        x += glyph_width(c, cap, sw) + tracking
    return shape


def text_width(text, cap, sw, tracking):
    return sum(glyph_width(c, cap, sw) for c in text) + tracking * (len(text) - 1)


# --------------------------------------------------------------------------
# The vehicle side view (front at the left; the right-hand version is its mirror)


def draw_vehicle():
    W, H = 1535, 329
    c = Canvas(W, H)
    outline = (44, 58, 76, 255)

    # Chassis, fuel tank and rear under-run guard, drawn first so the body covers their tops.
    c.fill(rect(250, 256, 1500, 286), vgrad(256, (72, 77, 85, 255), 286, (44, 48, 54, 255)))
    # Side guard between the axles (the wheels are drawn over it).
    for x in range(540, 1440, 220):
        c.fill(rect(x, 284, x + 10, 300), (70, 75, 83, 255))
    c.fill(rrect(500, 296, 1440, 308, 4), vgrad(296, (176, 182, 192, 255), 308, (118, 124, 134, 255)))
    tank = rrect(352, 252, 486, 302, 12)
    c.fill(tank, vgrad(252, (222, 227, 233, 255), 302, (150, 158, 168, 255)))
    c.fill(stroke(tank[0], 3, closed=True), (96, 104, 114, 255))
    for x in (386, 452):
        c.fill(rect(x - 3, 252, x + 3, 302), (96, 104, 114, 255))
    c.fill(rect(1474, 262, 1490, 292), (58, 62, 70, 255))
    c.fill(rrect(1440, 284, 1531, 300, 4), vgrad(284, (92, 98, 108, 255), 300, (52, 56, 62, 255)))
    c.fill(rrect(1512, 268, 1531, 282, 3), (206, 40, 40, 255))

    # Cargo box.
    box = rrect(332, 10, 1529, 262, 9)
    c.fill(box, vgrad(10, (253, 253, 254, 255), 262, (220, 226, 234, 255)))
    c.fill(rect(340, 16, 362, 256), (226, 231, 237, 255))
    c.fill(rect(1500, 16, 1522, 256), (226, 231, 237, 255))
    c.fill(rect(336, 204, 1525, 226), vgrad(204, (86, 127, 170, 255), 226, (62, 98, 138, 255)))
    c.fill(rect(336, 232, 1525, 238), (150, 184, 216, 255))
    for x in range(430, 1500, 270):
        c.fill(rrect(x, 245, x + 18, 253, 3), AMBER)
    c.fill(stroke(box[0], 5, closed=True), outline)

    # Roof fairing that leads the air from the cab roof onto the box.
    fairing = [rounded([(150, 46), (214, 20), (318, 11), (318, 46)], [12, 40, 4, 0])]
    c.fill(fairing, vgrad(11, (112, 152, 194, 255), 46, (86, 126, 170, 255)))
    c.fill(stroke(fairing[0], 5, closed=True), outline)

    # Cab.
    cab_pts = [(6, 288), (4, 156), (24, 44), (318, 44), (318, 288)]
    cab = [rounded(cab_pts, [4, 20, 24, 6, 2])]
    c.fill(cab, vgrad(44, (92, 134, 178, 255), 288, (58, 92, 130, 255)))
    c.fill([rounded([(8, 246), (316, 246), (316, 286), (8, 286)], 2)], (50, 80, 114, 255))
    # Rear panel with an air intake.
    c.fill(rrect(226, 150, 300, 228, 6), (66, 102, 142, 255))
    for y in range(160, 222, 12):
        c.fill(rrect(234, y, 292, y + 5, 2), (52, 84, 120, 255))
    # Side window and door.
    window = [rounded([(38, 64), (196, 64), (196, 150), (20, 150)], [10, 8, 8, 6])]
    c.fill(window, vgrad(64, (224, 240, 252, 255), 150, (150, 192, 228, 255)))
    c.fill([norm([(116, 66), (150, 66), (102, 148), (68, 148)])], WHITE, opacity=0.28)
    c.fill(stroke(window[0], 4, closed=True), (36, 54, 76, 255))
    c.fill(stroke([(210, 52), (210, 272), (22, 272)], 3), (40, 64, 92, 255))
    c.fill(rrect(174, 166, 198, 175, 3), (196, 212, 228, 255))
    c.fill(rrect(42, 188, 62, 197, 3), AMBER)
    # Head lamp and bumper.
    c.fill(rrect(5, 206, 30, 232, 5), vgrad(206, (255, 250, 226, 255), 232, (246, 220, 150, 255)))
    c.fill(stroke(rrect(5, 206, 30, 232, 5)[0], 3, closed=True), (36, 54, 76, 255))
    c.fill(stroke(cab[0], 5, closed=True), outline)
    bumper = rrect(2, 266, 104, 302, 7)
    c.fill(bumper, vgrad(266, (96, 102, 112, 255), 302, (48, 52, 58, 255)))
    return c


# --------------------------------------------------------------------------
# Wheels. Each wheel is drawn as an ellipse chosen so that it looks round at the
# size the diagram scales its image to (the non-steering image is drawn with its
# height shrunk by 557/591 relative to its width).


def wheel(c, cx, cy, rx, ry):
    def E(x, y, r):
        return ellipse(cx + x * rx, cy + y * ry, r * rx, r * ry)

    def Ring(r, width):
        return ring(cx, cy, r * rx, r * ry, width * rx)

    def shade(r, top, bottom):
        return vgrad(cy - r * ry, top, cy + r * ry, bottom)

    c.fill(E(0, 0, 1.0), shade(1.0, (54, 58, 64, 255), (26, 28, 32, 255)))
    c.fill(Ring(0.90, 0.022), (74, 79, 87, 255))
    c.fill(E(0, 0, 0.64), (22, 24, 28, 255))
    c.fill(E(0, 0, 0.61), shade(0.61, (228, 232, 238, 255), (158, 166, 178, 255)))
    c.fill(Ring(0.50, 0.035), (128, 136, 148, 255))
    for k in range(8):
        t = 2 * math.pi * (k + 0.5) / 8
        c.fill(E(0.40 * math.cos(t), 0.40 * math.sin(t), 0.075), (70, 76, 86, 255))
    c.fill(E(0, 0, 0.27), shade(0.27, (136, 144, 156, 255), (96, 104, 116, 255)))
    for k in range(8):
        t = 2 * math.pi * k / 8
        c.fill(E(0.19 * math.cos(t), 0.19 * math.sin(t), 0.035), (212, 217, 224, 255))
    c.fill(E(0, 0, 0.10), (200, 206, 214, 255))


def draw_wheel(w, h, rx, ry, cx, cy):
    c = Canvas(w, h)
    wheel(c, cx, cy, rx, ry)
    return c


def draw_steering_wheel():
    # 816 x 591 is drawn 1.439 w wide and 1.061 w high: a 534 x 525 ellipse at the
    # bottom centre appears with the same diameter as the other axles' wheels.
    w, h = 816, 591
    rx, ry = 267.0, 262.5
    cx, cy = 408.0, h - ry
    c = draw_wheel(w, h, rx, ry, cx, cy)
    # Curved double arrows on both sides: the wheel turns to steer.
    r, sw = 338.0, 30.0
    for side in (0, 1):
        a0, a1 = (148, 212) if side == 0 else (-32, 32)
        shape = band(cx, cy, r, r * ry / rx, sw, a0, a1, caps=False)
        for a, sense in ((a0, 1), (a1, -1)):
            t = math.radians(a)
            px, py = cx + r * math.cos(t), cy - r * ry / rx * math.sin(t)
            tx, ty = -math.sin(t) * sense, -math.cos(t) * sense  # tangent, pointing away from the arc
            nx, ny = math.cos(t), -math.sin(t)
            head, half = 64.0, 42.0
            tip = (px + tx * head, py + ty * head)
            shape.append(norm([tip, (px + nx * half, py + ny * half), (px - nx * half, py - ny * half)]))
        c.fill(shape, NAVY)
    return c


# --------------------------------------------------------------------------
# Icons of the test displays


def arrow_shape(w, h, head_frac, shaft_frac, pad, radius):
    """A left-pointing arrow filling (pad .. w-pad, pad .. h-pad)."""
    x0, x1, y0, y1 = pad, w - pad, pad, h - pad
    cy = (y0 + y1) / 2.0
    hx = x0 + (x1 - x0) * head_frac
    s = (y1 - y0) * shaft_frac / 2.0
    pts = [(x0, cy), (hx, y0), (hx, cy - s), (x1, cy - s), (x1, cy + s), (hx, cy + s), (hx, y1)]
    return [rounded(pts, [radius * 0.6, radius, radius * 0.5, radius * 0.5, radius * 0.5, radius * 0.5, radius])]


def draw_indicator(w, h, pointing_right):
    c = Canvas(w, h)
    shape = arrow_shape(w, h, 0.52, 0.42, 3.0, 4.0)
    c.fill(shape, vgrad(3, (70, 200, 110, 255), h - 3, (30, 150, 70, 255)))
    c.fill(stroke(shape[0], 2.0, closed=True), GREEN_DARK)
    return c.mirrored() if pointing_right else c


def draw_reverse():
    w, h = 50, 70
    c = Canvas(w, h)
    badge = rrect(2, 2, 48, 68, 9)
    c.fill(badge, vgrad(2, (70, 200, 110, 255), 68, (30, 150, 70, 255)))
    c.fill(stroke(badge[0], 2.0, closed=True), GREEN_DARK)
    cap, sw = 30.0, 6.5
    gw = glyph_width("R", cap, sw)
    c.fill(glyph_shape("R", (w - gw) / 2.0 + 1, 9, cap, sw), WHITE)
    # A short backward arrow under the letter.
    c.fill(stroke([(34, 52), (16, 52)], 5), WHITE)
    c.fill([norm([(9, 52), (19, 45), (19, 59)])], WHITE)
    c.fill(stroke([(9, 52), (19, 45), (19, 59)], 1.5, closed=True), WHITE)
    return c


def draw_level(h, body, dark):
    """The algorithm ECU standing upright on its mounting plate."""
    w = 144
    c = Canvas(w, h)
    s = h / 193.0

    def Y(v):
        return v * s
    light = mix(body, WHITE, 0.28)
    # Connector on the top face.
    plug = rrect(46, Y(8), 98, Y(40), 6)
    c.fill(plug, vgrad(Y(8), mix(dark, WHITE, 0.25), Y(40), dark))
    for x in (58, 72, 86):
        c.fill(rrect(x - 3, Y(14), x + 3, Y(30), 2), mix(dark, (0, 0, 0, 255), 0.35))
    # Mounting plate.
    plate = rrect(4, Y(160), 140, Y(187), 6)
    c.fill(plate, vgrad(Y(160), mix(dark, WHITE, 0.15), Y(187), dark))
    for x in (18, 126):
        c.fill(ellipse(x, Y(173.5), 6, 6 * s), None)
    # Housing.
    housing = rrect(20, Y(34), 124, Y(166), 12)
    c.fill(housing, vgrad(Y(34), light, Y(166), body))
    c.fill(stroke(housing[0], 4, closed=True), dark)
    # Label plate with an "up" arrow.
    c.fill(rrect(36, Y(52), 108, Y(148), 8), mix(body, WHITE, 0.82))
    arrow = [(72, Y(62)), (96, Y(96)), (81, Y(96)), (81, Y(138)), (63, Y(138)), (63, Y(96)), (48, Y(96))]
    c.fill([rounded(arrow, [4, 3, 2, 2, 2, 2, 3])], body)
    return c


def draw_guide_arrow():
    w, h = 415, 246
    c = Canvas(w, h)
    shape = arrow_shape(w, h, 0.42, 0.36, 6.0, 10.0)
    c.fill(shape, vgrad(6, (232, 52, 52, 255), h - 6, (196, 20, 20, 255)))
    c.fill(stroke(shape[0], 5.0, closed=True), (150, 14, 14, 255))
    return c


def draw_strip(w, h, top, bottom, edge):
    c = Canvas(w, h)
    bar = rrect(0, 0, w, h, 3)
    c.fill(bar, vgrad(0, top, h, bottom))
    c.fill(rect(2, 1, w - 2, 1 + max(1.0, h * 0.12)), WHITE, opacity=0.35)
    c.fill(rect(0, h - 1.5, w, h), edge, opacity=0.6)
    return c


# --------------------------------------------------------------------------
# Logo and window icons: the side of a vehicle with the sensor's waves


def emblem(c, x, y, size, arcs, line, bar=None):
    """A navy rounded square with a white vehicle side and sensor waves, at (x, y)."""
    c.fill(rrect(x, y, x + size, y + size, size * 0.22),
           vgrad(y, mix(NAVY, WHITE, 0.12), y + size, mix(NAVY, NAVY_DARK, 0.35)))
    ox, oy = x + size * 0.25, y + size * 0.5
    c.fill(stroke([(ox, y + size * 0.24), (ox, y + size * 0.76)], bar or line * 1.15), WHITE)
    for i, r in enumerate(arcs):
        span = 48 - 6 * i
        c.fill(band(ox, oy, r * size, r * size, line, -span, span), WHITE)


def draw_logo():
    w, h = 324, 94
    c = Canvas(w, h)
    emblem(c, 1, 1, 92, [0.2, 0.36, 0.52], 7.0)
    x0 = 110
    cap1, sw1 = 44.0, 8.5
    top = text_shape("ORIEL", x0, 6, cap1, sw1, tracking=9.0)
    width = text_width("ORIEL", cap1, sw1, 9.0)
    c.fill(top, NAVY)
    c.fill(text_shape("VANTAGE", x0, 62, 26.0, 5.0, width=width), NAVY)
    return c


def draw_icon(size):
    c = Canvas(size, size)
    if size >= 32:
        emblem(c, 0, 0, size, [0.2, 0.36, 0.52], size * 0.08)
    else:
        emblem(c, 0, 0, size, [0.28, 0.53], 1.8, bar=2.0)
    return c


# --------------------------------------------------------------------------
# Sounds


def write_wav(path, samples, rate=22050):
    peak = max(abs(s) for s in samples)
    gain = 0.6 / peak
    data = b"".join(struct.pack("<h", int(round(s * gain * 32767))) for s in samples)
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with wave.open(full, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(rate)
        f.writeframes(data)


def tone(out, rate, start, length, freq, partials, decay, glide=0.0):
    """Adds a decaying tone; frequency falls by `glide` (fraction) over its length."""
    n0, n = int(start * rate), int(length * rate)
    phase = 0.0
    attack = int(0.006 * rate)
    for i in range(n):
        t = i / rate
        f = freq * (1.0 - glide * t / length)
        phase += 2 * math.pi * f / rate
        env = math.exp(-t / decay) * min(1.0, i / attack)
        v = sum(a * math.sin(k * phase) for k, a in partials)
        out[n0 + i] += env * v


def fade(samples, rate, ms=12):
    n = int(rate * ms / 1000)
    for i in range(n):
        g = 0.5 - 0.5 * math.cos(math.pi * i / n)
        samples[i] *= g
        samples[-1 - i] *= g
    return samples


def sounds():
    rate = 22050
    err = [0.0] * int(0.38 * rate)
    body = [(1, 1.0), (2, 0.45), (3, 0.22), (4, 0.08)]
    tone(err, rate, 0.0, 0.16, 330.0, body, 0.10, glide=0.05)
    tone(err, rate, 0.15, 0.23, 220.0, body, 0.11, glide=0.06)
    write_wav("data/Audio/WindowsError.wav", fade(err, rate), rate)

    ok = [0.0] * int(0.45 * rate)
    bell = [(1, 1.0), (2, 0.28), (3, 0.10), (4.2, 0.04)]
    tone(ok, rate, 0.0, 0.30, 880.0, bell, 0.12)
    tone(ok, rate, 0.11, 0.34, 1318.5, bell, 0.15)
    write_wav("data/Audio/WindowsSuccess.wav", fade(ok, rate), rate)


# --------------------------------------------------------------------------
# Demo firmware image
#
# Header (48 bytes, little-endian):
#   0  4  magic "K417"
#   4  2  header format, 1
#   6  2  flags, 0
#   8  4  body length in bytes (file size - 1024)
#  12  4  CRC-32/MPEG-2 of the body
#  16 16  version text, "1.06", zero-padded (read as a decimal number)
#  32 16  target name, "ALGO-ECU", zero-padded
# Bytes 48..1023 are 0xFF (erased flash, never sent); the body starts at 1024.

FIRMWARE_VERSION = "1.06"
FIRMWARE_BODY = 30 * 4096 + 1234


def crc32_mpeg2(data):
    table = []
    for i in range(256):
        v = i << 24
        for _ in range(8):
            v = ((v << 1) ^ 0x04C11DB7) if v & 0x80000000 else (v << 1)
        table.append(v & 0xffffffff)
    crc = 0xffffffff
    for b in data:
        crc = ((crc << 8) & 0xffffffff) ^ table[((crc >> 24) ^ b) & 0xff]
    return crc


def firmware():
    x = 0x9E3779B97F4A7C15
    body = bytearray()
    while len(body) < FIRMWARE_BODY:
        x ^= (x >> 12)
        x ^= (x << 25) & 0xffffffffffffffff
        x ^= (x >> 27)
        body += struct.pack("<Q", (x * 0x2545F4914F6CDD1D) & 0xffffffffffffffff)
    body = bytes(body[:FIRMWARE_BODY])
    header = struct.pack("<4sHHII16s16s", b"K417", 1, 0, len(body), crc32_mpeg2(body),
                         FIRMWARE_VERSION.encode("ascii"), b"ALGO-ECU")
    assert len(header) == 48
    image = header + b"\xff" * (1024 - 48) + body
    assert 1024 < len(image) <= 256000
    _write("data/Firmware/K417_FW", image)


# --------------------------------------------------------------------------
# Version histories

SOFTWARE_HISTORY = """\
Oriel Vantage Configuration Software - Version History
======================================================

1.3.1
  - Bundles ECU firmware 1.06.
  - A firmware update is offered only when the bundled image is newer than
    the firmware of the connected ECU.
  - Clearer status messages during the firmware upload.

1.3.0
  - ELM test, with the restart checks of every connected sensor.
  - Diagnostic mode records the live data to CSV and text files.
  - Export to ECU sends the installation log, then the configuration.

1.2.1
  - The COM port chosen last is remembered.
  - Get ECU Details in the Help menu.

1.2.0
  - Speed and turn test with guided left, right and reverse manoeuvres.
  - Get Error Log in the Comms menu.

1.1.0
  - Installation files carry a check value; damaged files are refused.
  - An installation is bound to the serial number of its ECU.

1.0.0
  - First release: vehicle and sensor entry with the installation rules,
    sensor walkthrough, triggers test, system calibration, sensor clearance
    test and export of the configuration to the ECU.
"""

FIRMWARE_HISTORY = """\
Oriel Vantage Algorithm ECU Firmware - Version History
======================================================

1.06
  - Faster recovery of a sensor after a supply dip.
  - Improved filtering of stationary roadside objects at low speed.

1.05
  - The identity line reports the start count.
  - Error log entries carry the boot count of the event.

1.04
  - ELM mode with per-sensor restart.
  - Turn detection uses the axis signs found by the system calibration.

1.03
  - The installation log is stored in the ECU and returned on request.
  - Configuration and installation log records are checked with CRC-32
    before they are stored.

1.02
  - Download mode for firmware updates; the image is verified after upload.

1.01
  - Indicator and reverse inputs reported in the live data.

1.00
  - First release.
"""


def docs():
    for name, text in (("Configuration Software Version History.txt", SOFTWARE_HISTORY),
                       ("ECU Firmware Version History.txt", FIRMWARE_HISTORY)):
        _write("data/Docs/" + name, text.replace("\n", "\r\n").encode("ascii"))


# --------------------------------------------------------------------------


def images():
    """(resource id, folder, canvas factory) of every PNG."""
    vehicle = draw_vehicle()
    arrow_left = draw_guide_arrow()
    arrow_up = arrow_left.transposed()
    return [
        ("141", "png", lambda: vehicle),
        ("142", "png", lambda: vehicle.mirrored()),
        ("177", "png", draw_steering_wheel),
        # 567 x 557 is drawn w wide and 0.9425 w high: a 534 x 557 ellipse looks round.
        ("179", "png", lambda: draw_wheel(567, 557, 267.0, 278.5, 283.5, 278.5)),
        ("180", "png", lambda: draw_wheel(256, 254, 126.0, 126.0, 128.0, 127.0)),
        ("153", "png", lambda: draw_indicator(73, 52, False)),
        ("154", "png", lambda: draw_indicator(70, 56, True)),
        ("161", "png", draw_reverse),
        ("155", "png", lambda: draw_level(193, (52, 176, 92, 255), (20, 110, 52, 255))),
        ("159", "png", lambda: draw_level(191, (214, 56, 56, 255), (140, 24, 24, 255))),
        ("149", "png", lambda: arrow_left),
        ("150", "png", lambda: arrow_left.mirrored()),
        ("151", "png", lambda: arrow_up),
        ("148", "png", lambda: arrow_up.flipped()),
        ("156", "png", lambda: draw_strip(278, 25, (110, 212, 128, 255), (34, 158, 70, 255), (20, 110, 48, 255))),
        ("157", "png", lambda: draw_strip(280, 26, (240, 104, 104, 255), (196, 34, 34, 255), (140, 20, 20, 255))),
        ("158", "png", lambda: draw_strip(278, 23, (255, 226, 100, 255), (236, 180, 18, 255), (176, 128, 0, 255))),
        ("131", "png", draw_logo),
        ("107", "icons", lambda: draw_icon(64)),
        ("108", "icons", lambda: draw_icon(16)),
    ]


def qrc(entries):
    lines = ["<!DOCTYPE RCC>", "<RCC version=\"1.0\">", "  <qresource prefix=\"/\">"]
    for rid, folder, _ in sorted(entries, key=lambda e: (e[1] != "png", e[1], int(e[0]))):
        path = "%s/%s.png" % (folder, rid)
        lines.append("    <file alias=\"%s\">%s</file>" % (path, path))
    lines += ["  </qresource>", "</RCC>", ""]
    _write("src/resources/resources.qrc", "\n".join(lines).encode("ascii"))


def main():
    entries = images()
    for rid, folder, make in entries:
        write_png("src/resources/%s/%s.png" % (folder, rid), make())
    qrc(entries)
    sounds()
    firmware()
    docs()


if __name__ == "__main__":
    main()
