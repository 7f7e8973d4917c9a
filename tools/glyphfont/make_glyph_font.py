#!/usr/bin/python3
"""Builds the glyph font Sigilla3.ttf (family "Sigilla v.3.0").

The programs write glyph texts as code page 1251 bytes; each glyph of the font
sits at the Unicode code point its byte decodes to. The astrological shapes
come from Symbola where it has them and are drawn here where no free font
has them (Proserpina, Selena, the Uranian points, the quintile, septile and
novile families). Every other byte of the code page carries the Liberation
Sans letter it decodes to, so digits, punctuation and Cyrillic words written
in the glyph font read as text, as wide as the same words in the programs'
Arial texts (Liberation Sans has Arial's widths). The drawn monograms and
fractions take their letters from DejaVu Sans.

Runs under Debian's own python3, which has the fontforge module:
    /usr/bin/python3 make_glyph_font.py OUTPUT.ttf [--dejavu DIR] [--symbola FILE]
                                                   [--liberation FILE]
"""

import argparse
import contextlib
import math
import os

# Fixed time stamps in the font tables, so equal sources give equal files.
os.environ.setdefault("SOURCE_DATE_EPOCH", "1577836800")


@contextlib.contextmanager
def quiet_stderr():
    """fontforge chatters on stderr when it starts and while it loads a font
    (oddities of the source's glyph names); none of it concerns this build."""
    saved = os.dup(2)
    null = os.open(os.devnull, os.O_WRONLY)
    try:
        os.dup2(null, 2)
        yield
    finally:
        os.dup2(saved, 2)
        os.close(saved)
        os.close(null)


with quiet_stderr():
    import fontforge
    import psMat

FAMILY = "Sigilla v.3.0"
PS_NAME = "Sigilla-v3"
VERSION = "3.0"

EM = 2048
# Vertical metrics as DejaVu Sans, so mixed texts keep their line height.
ASCENT, DESCENT = 1556, 492
HHEA_ASCENT, HHEA_DESCENT = 1901, 483

STROKE = 88           # pen width of the drawn glyphs, font units
SIDE = 110            # side bearing of the symbol glyphs
MID_Y = 700           # vertical centre of the symbol glyphs
CAP_HEIGHT = 1493.0   # of DejaVu Sans

# Boxes (max width, max height) the symbols are fitted into.
BOX_POINT = (1750, 1500)
BOX_SIGN = (1750, 1400)
BOX_ASPECT = (1650, 1300)
BOX_SMALL = (1300, 1000)
BOX_WORD = (2300, 1500)


def cp1251(byte):
    """Unicode code point of one code page 1251 byte (None for 0x98)."""
    if byte == 0x98:
        return None
    return ord(bytes([byte]).decode("cp1251"))


# ---------------------------------------------------------------------------
# Outline helpers.

def open_quietly(path):
    """Opens a source font."""
    if not os.path.isfile(path):
        raise SystemExit("source font not found: %s" % path)
    with quiet_stderr():
        return fontforge.open(path)


def cubic_layer():
    lay = fontforge.layer()
    lay.is_quadratic = False
    return lay


def source_layer(font, codepoint):
    """The outline of one glyph of a source font, references resolved, cubic."""
    if codepoint not in font:
        raise SystemExit("glyph U+%04X missing in %s" % (codepoint, font.path))
    glyph = font[codepoint]
    if glyph.references:
        glyph.unlinkRef()
    lay = glyph.foreground.dup()
    lay.is_quadratic = False
    return lay, glyph.width


def bbox(lay):
    return lay.boundingBox()


def fit(lay, box, mid_y=MID_Y):
    """Scales a layer to fit `box` (keeping its proportions), centres it on
    mid_y and puts its left edge at SIDE; returns the advance width."""
    x0, y0, x1, y1 = bbox(lay)
    w, h = x1 - x0, y1 - y0
    s = min(box[0] / w if w > 0 else 1e9, box[1] / h if h > 0 else 1e9)
    lay.transform(psMat.translate(-x0, -(y0 + y1) / 2.0))
    lay.transform(psMat.scale(s))
    lay.transform(psMat.translate(SIDE, mid_y))
    return int(round(w * s + 2 * SIDE))


class Sketch:
    """Open and closed paths in design units (about 0..1000 high), stroked
    with a round pen, plus filled shapes."""

    def __init__(self):
        self.lines = []    # contours to stroke
        self.fills = []    # closed contours to fill

    def path(self, *points, closed=False):
        c = fontforge.contour()
        c.is_quadratic = False
        c.moveTo(*points[0])
        for p in points[1:]:
            c.lineTo(*p)
        c.closed = closed
        self.lines.append(c)
        return self

    def arc(self, cx, cy, r, a0, a1, ry=None):
        """Arc from angle a0 to a1 (degrees, counterclockwise when a1 > a0)."""
        self.lines.append(arc_contour(cx, cy, r, ry if ry is not None else r, a0, a1))
        return self

    def circle(self, cx, cy, r):
        self.lines.append(close_contour(arc_contour(cx, cy, r, r, 0, 360)))
        return self

    def dot(self, cx, cy, r):
        self.fills.append(close_contour(arc_contour(cx, cy, r, r, 0, 360)))
        return self

    def contour(self, c):
        self.lines.append(c)
        return self

    def bounds(self):
        """Bounding box of the skeleton (before stroking)."""
        lay = cubic_layer()
        for c in self.lines + self.fills:
            lay += c
        return lay.boundingBox()

    def layer(self, scale, pen=STROKE):
        """Outline of the sketch at `scale` font units per design unit."""
        out = cubic_layer()
        if self.lines:
            lines = cubic_layer()
            for c in self.lines:
                lines += c
            lines.transform(psMat.scale(scale))
            lines.stroke("circular", pen, "round", "round")
            out += lines
        if self.fills:
            fills = cubic_layer()
            for c in self.fills:
                fills += c
            fills.transform(psMat.scale(scale))
            out += fills
        out.removeOverlap()
        return out


def close_contour(c):
    """Closes a contour whose last point repeats its first one (the closing
    segment is implied; a repeated point would leave a segment of length zero)."""
    n = len(c)
    if n > 1 and abs(c[n - 1].x - c[0].x) < 0.5 and abs(c[n - 1].y - c[0].y) < 0.5:
        del c[n - 1]
    c.closed = True
    return c


def arc_contour(cx, cy, rx, ry, a0, a1):
    """Cubic approximation of an elliptic arc, at most 90 degrees a segment."""
    c = fontforge.contour()
    c.is_quadratic = False
    n = max(1, int(math.ceil(abs(a1 - a0) / 90.0 - 1e-9)))
    step = math.radians((a1 - a0) / n)
    k = 4.0 / 3.0 * math.tan(step / 4.0)
    t = math.radians(a0)
    c.moveTo(cx + rx * math.cos(t), cy + ry * math.sin(t))
    for _ in range(n):
        t2 = t + step
        p1 = (cx + rx * (math.cos(t) - k * math.sin(t)), cy + ry * (math.sin(t) + k * math.cos(t)))
        p2 = (cx + rx * (math.cos(t2) + k * math.sin(t2)), cy + ry * (math.sin(t2) - k * math.cos(t2)))
        p3 = (cx + rx * math.cos(t2), cy + ry * math.sin(t2))
        c.cubicTo(p1, p2, p3)
        t = t2
    return c


# ---------------------------------------------------------------------------
# The glyph builder.

class Builder:
    def __init__(self, dejavu_dir, symbola_path, liberation_path):
        self.dv = open_quietly(os.path.join(dejavu_dir, "DejaVuSans.ttf"))
        self.text_font = open_quietly(liberation_path)
        self.dvc = open_quietly(os.path.join(dejavu_dir, "DejaVuSansCondensed.ttf"))
        self.sym = open_quietly(symbola_path)
        f = fontforge.font()
        f.em = EM
        f.ascent, f.descent = ASCENT, DESCENT
        f.encoding = "UnicodeBmp"
        f.familyname = FAMILY
        f.fontname = PS_NAME
        f.fullname = FAMILY
        f.weight = "Regular"
        f.version = VERSION
        f.copyright = ("Astrological glyphs after Symbola (George Douros, free for any use); "
                       "letters and digits from Liberation Sans (SIL Open Font License); "
                       "monogram letters from DejaVu Sans (Bitstream Vera licence); "
                       "further glyphs drawn for this font.")
        for name in ("os2_winascent_add", "os2_windescent_add", "os2_typoascent_add",
                     "os2_typodescent_add", "hhea_ascent_add", "hhea_descent_add"):
            setattr(f, name, False)
        f.os2_winascent, f.os2_windescent = HHEA_ASCENT, HHEA_DESCENT
        f.hhea_ascent, f.hhea_descent, f.hhea_linegap = HHEA_ASCENT, -HHEA_DESCENT, 0
        f.os2_typoascent, f.os2_typodescent, f.os2_typolinegap = ASCENT, -DESCENT, 410
        f.os2_use_typo_metrics = False
        f.appendSFNTName("English (US)", "Family", FAMILY)
        f.appendSFNTName("English (US)", "SubFamily", "Regular")
        f.appendSFNTName("English (US)", "Fullname", FAMILY)
        f.appendSFNTName("English (US)", "Preferred Family", FAMILY)
        self.font = f
        self.done = {}

    # -- storing ----------------------------------------------------------
    def put(self, byte, lay, width, what):
        cp = cp1251(byte)
        if byte in self.done:
            raise SystemExit("code %02X given twice (%s, %s)" % (byte, self.done[byte], what))
        if lay.isEmpty() and cp not in (0x20, 0xA0):
            raise SystemExit("code %02X (%s) has an empty outline" % (byte, what))
        lay.round()
        g = self.font.createChar(cp, fontforge.nameFromUnicode(cp))
        g.foreground = lay
        g.correctDirection()
        g.width = width
        self.done[byte] = what

    # -- sources ----------------------------------------------------------
    def text_glyph(self, byte):
        """The text letter the byte decodes to, unchanged."""
        cp = cp1251(byte)
        lay, width = source_layer(self.text_font, cp)
        self.put(byte, lay, width, "text U+%04X" % cp)

    def text_as(self, byte, codepoint, what):
        """A text glyph of another code point, unchanged."""
        lay, width = source_layer(self.text_font, codepoint)
        self.put(byte, lay, width, what)

    def symbol(self, byte, codepoint, box, what, font=None):
        lay, _ = source_layer(font or self.sym, codepoint)
        lay.removeOverlap()
        lay.addExtrema()
        width = fit(lay, box)
        self.put(byte, lay, width, what)

    def sketch(self, byte, sk, box, what):
        """A drawn glyph, stroked at its final size so that every drawn glyph
        has the same pen width."""
        x0, y0, x1, y1 = sk.bounds()
        s = min((box[0] - STROKE) / (x1 - x0), (box[1] - STROKE) / (y1 - y0))
        lay = sk.layer(s)
        width = fit(lay, box)
        lay.round()
        lay.removeOverlap()
        lay.addExtrema()
        self.put(byte, lay, width, what)

    def letters(self, text, font=None):
        """Outline of a run of DejaVu letters on the baseline; returns
        (layer, advance)."""
        font = font or self.dv
        out = cubic_layer()
        x = 0
        for ch in text:
            lay, w = source_layer(font, ord(ch))
            lay.transform(psMat.translate(x, 0))
            out += lay
            x += w
        return out, x

    def word(self, byte, text, cap, box, what):
        """Letters of DejaVu Sans Condensed at a given capital height, centred
        like the symbols (narrowed further only if they would not fit)."""
        lay, _ = self.letters(text, self.dvc)
        lay.transform(psMat.scale(cap / CAP_HEIGHT))
        x0, y0, x1, y1 = bbox(lay)
        if x1 - x0 > box[0]:
            lay.transform(psMat.scale(box[0] / (x1 - x0), 1.0))
            x0, y0, x1, y1 = bbox(lay)
        lay.transform(psMat.translate(SIDE - x0, MID_Y - cap / 2.0))
        self.put(byte, lay, int(round(x1 - x0 + 2 * SIDE)), what)

    # -- aspect monograms -------------------------------------------------
    def monogram(self, byte, letter, what, prefix="", bars=0):
        """A family letter (Q quintile, S septile, N novile) with an optional
        multiplier before it and one bar under it for each halving. Every
        monogram has the same capital height; a wide one is narrowed to the
        width of one aspect cell."""
        lay = cubic_layer()
        x = 0.0
        if prefix:
            small = 0.68 if prefix != "b" else 1.0
            p, adv = self.letters(prefix, self.dvc)
            p.transform(psMat.scale(small))
            lay += p
            x = adv * small - (60 if prefix == "b" else 20)
        base, adv = self.letters(letter, self.dvc)
        base.transform(psMat.translate(x, 0))
        lay += base
        if bars:
            # Below the lowest point of the letter (the tail of the Q).
            bx0, by0, bx1, _ = bbox(base)
            sk = Sketch()
            for i in range(bars):
                y = min(by0, 0) - 170 - i * 200
                sk.path((bx0 + 60, y), (bx1 - 60, y))
            lay += sk.layer(1.0, 140)
        lay.removeOverlap()
        cap = 1150.0
        lay.transform(psMat.scale(cap / CAP_HEIGHT))
        x0, y0, x1, y1 = bbox(lay)
        if x1 - x0 > BOX_ASPECT[0]:
            lay.transform(psMat.scale(BOX_ASPECT[0] / (x1 - x0), 1.0))
            x0, y0, x1, y1 = bbox(lay)
        lay.transform(psMat.translate(SIDE - x0, MID_Y - cap / 2.0))
        self.put(byte, lay, int(round(x1 - x0 + 2 * SIDE)), what)

    def fraction(self, byte, num, den, what):
        """A stacked fraction of the circle, such as 1/15."""
        top, tw = self.letters(num)
        bot, bw = self.letters(den)
        s = 0.62
        top.transform(psMat.scale(s))
        bot.transform(psMat.scale(s))
        top.transform(psMat.translate(0, 760))
        gap = 330
        bot.transform(psMat.translate(tw * s + gap - 200, -120))
        lay = cubic_layer()
        lay += top
        lay += bot
        sk = Sketch().path((tw * s - 40, -60), (tw * s + gap - 120, 1700))
        lay += sk.layer(1.0, 120)
        lay.removeOverlap()
        width = fit(lay, BOX_ASPECT)
        self.put(byte, lay, width, what)

    def roman(self, byte, numeral, what):
        lay, _ = self.letters(numeral, self.dvc)
        x0, y0, x1, y1 = bbox(lay)
        # Condense the long numerals so that every cusp glyph fits one cell.
        maxw = 1500.0
        if x1 - x0 > maxw:
            lay.transform(psMat.scale(maxw / (x1 - x0), 1.0))
        width = fit(lay, (1750, 1300))
        self.put(byte, lay, width, what)

    # -- output -----------------------------------------------------------
    def save(self, path):
        f = self.font
        space = f.createChar(0x20, "space")
        space.width = self.text_font[0x20].width
        # fontforge writes the format the file name's extension names: a
        # TrueType font, which carries the weight a synthesised bold face
        # needs (the default, Type 1, carries none and is never emboldened).
        tmp = path + ".new.ttf"
        f.generate(tmp, flags=("opentype", "no-FFTM-table"))
        os.replace(tmp, path)


# ---------------------------------------------------------------------------
# Drawn shapes, in design units: about 0..1000 high, stroked with STROKE.

def cross_below(sk, x, top, bottom=0, half=170, bar=None):
    """A stem from `top` down to `bottom` with a crossbar."""
    sk.path((x, top), (x, bottom))
    y = bar if bar is not None else (top + bottom) / 2.0
    sk.path((x - half, y), (x + half, y))
    return sk


class Path:
    """One contour made of straight segments and circular arcs."""

    def __init__(self, x, y):
        self.c = fontforge.contour()
        self.c.is_quadratic = False
        self.c.moveTo(x, y)

    def line(self, x, y):
        self.c.lineTo(x, y)
        return self

    def arc(self, cx, cy, r, a0, a1, ry=None):
        """Continues with an arc; its start should be where the path is."""
        seg = list(arc_contour(cx, cy, r, ry if ry is not None else r, a0, a1))
        last = self.c[len(self.c) - 1]
        if abs(last.x - seg[0].x) > 0.5 or abs(last.y - seg[0].y) > 0.5:
            self.c.lineTo(seg[0].x, seg[0].y)
        for i in range(1, len(seg), 3):
            self.c.cubicTo((seg[i].x, seg[i].y), (seg[i + 1].x, seg[i + 1].y),
                           (seg[i + 2].x, seg[i + 2].y))
        return self

    def close(self):
        return close_contour(self.c)


def polar(cx, cy, r, a):
    t = math.radians(a)
    return cx + r * math.cos(t), cy + r * math.sin(t)


def draw_selena():
    # The White Moon: a hollow crescent, horns to the right, on a cross.
    sk = Sketch()
    r, cy = 330, 690
    crescent(sk, 0, cy, r, 0.35 * r)
    cross_below(sk, -0.3 * r, cy - r + 10, 0, 170, 170)
    return sk


def crescent(sk, cx, cy, r, d):
    """A hollow crescent bulging to the left, horns to the right: the outer
    arc of radius r about (cx, cy) and the inner arc about (cx + d, cy)
    through the horn tips, each stroked on its own (a closed path with two
    cusps strokes badly)."""
    hx, hy = polar(cx, cy, r, 60)
    r_in = math.hypot(hx - (cx + d), hy - cy)
    a_in = math.degrees(math.atan2(hy - cy, hx - (cx + d)))
    sk.arc(cx, cy, r, 60, 300)
    # The inner arc stops just short of the tips, inside the outer stroke.
    sk.arc(cx + d, cy, r_in, a_in + 3, 360 - a_in - 3)
    return sk


def draw_proserpina():
    # Half the year in the underworld: a half-dark disc on a cross.
    sk = Sketch()
    sk.circle(0, 700, 230)
    # The dark half reaches a little past the stem, so no edges coincide.
    sk.fills.append(Path(*polar(0, 700, 230, 86)).arc(0, 700, 230, 86, 274).close())
    sk.path((0, 930), (0, 470))
    cross_below(sk, 0, 470, 0, 170, 200)
    return sk


def draw_cupido():
    # A heart on a cross.
    sk = Sketch()
    r = 150
    p = Path(0, 430).line(*polar(r, 800, r, -45))
    p.arc(r, 800, r, -45, 180).arc(-r, 800, r, 0, 225)
    sk.contour(p.close())
    cross_below(sk, 0, 430, 0, 170, 200)
    return sk


def draw_hades():
    # A circle over a short cross standing on a base line.
    sk = Sketch()
    sk.circle(0, 780, 190)
    sk.path((0, 590), (0, 60))
    sk.path((-170, 330), (170, 330))
    sk.path((-260, 60), (260, 60))
    return sk


def draw_zeus():
    # An arrow up through a chevron, on a cross.
    sk = Sketch()
    sk.path((0, 1000), (0, 0))
    sk.path((-140, 860), (0, 1000), (140, 860))
    sk.path((-260, 720), (0, 460), (260, 720))
    sk.path((-170, 170), (170, 170))
    return sk


def draw_kronos():
    # A three-pointed crown on a cross.
    sk = Sketch()
    sk.path((-280, 960), (-280, 640), (280, 640), (280, 960), (140, 780), (0, 960), (-140, 780),
            (-280, 960))
    cross_below(sk, 0, 640, 0, 170, 230)
    return sk


def draw_apollon():
    # A rayed disc (the sun god) on a cross.
    sk = Sketch()
    sk.circle(0, 700, 150)
    for a in range(0, 360, 45):
        if a == 270:
            continue
        t = math.radians(a)
        sk.path((250 * math.cos(t), 700 + 250 * math.sin(t)), (330 * math.cos(t), 700 + 330 * math.sin(t)))
    cross_below(sk, 0, 550, 0, 170, 200)
    return sk


def draw_admetos():
    # A square stone on a cross.
    sk = Sketch()
    sk.path((-230, 1000), (230, 1000), (230, 560), (-230, 560), closed=True)
    cross_below(sk, 0, 560, 0, 170, 230)
    return sk


def draw_vulcanus():
    # An arrow with a double head, pointing up, on a short base.
    sk = Sketch()
    sk.path((0, 1000), (0, 60))
    sk.path((-200, 800), (0, 1000), (200, 800))
    sk.path((-200, 560), (0, 760), (200, 560))
    sk.path((-200, 60), (200, 60))
    return sk


def draw_poseidon():
    # A trident head on a circle.
    sk = Sketch()
    sk.path((-260, 1000), (-260, 720), (260, 720), (260, 1000))
    sk.path((0, 1000), (0, 340))
    sk.circle(0, 200, 150)
    return sk


def draw_emblem():
    # A small chart wheel: two rings and twelve spokes.
    sk = Sketch()
    sk.circle(0, 500, 500)
    sk.circle(0, 500, 250)
    for k in range(12):
        t = math.radians(30 * k)
        sk.path((250 * math.cos(t), 500 + 250 * math.sin(t)), (500 * math.cos(t), 500 + 500 * math.sin(t)))
    sk.dot(0, 500, 70)
    return sk


# ---------------------------------------------------------------------------

POINT_SYMBOLS = [
    (0x4C, 0x2609, "Sun"), (0x4D, 0x263D, "Moon"), (0x4E, 0x263F, "Mercury"),
    (0x4F, 0x2640, "Venus"), (0x50, 0x2642, "Mars"), (0x51, 0x2643, "Jupiter"),
    (0x52, 0x2644, "Saturn"), (0x53, 0x2645, "Uranus"), (0x54, 0x2646, "Neptune"),
    (0x55, 0x2647, "Pluto"), (0x56, 0x26B7, "Chiron"),
    (0x58, 0x260A, "north node"), (0x59, 0x260B, "south node"),
    (0x5B, 0x26B8, "Lilith"), (0x5C, 0x2297, "lot of fortune"), (0x5D, 0x2295, "cross of fate"),
    (0x5E, 0x26B3, "Ceres"), (0x5F, 0x26B4, "Pallas"), (0x60, 0x26B5, "Juno"),
    (0x61, 0x26B6, "Vesta"), (0x91, 0x2625, "point of life"),
]

POINT_SKETCHES = [
    (0x57, draw_proserpina, "Proserpina"), (0x5A, draw_selena, "Selena"),
    (0x62, draw_cupido, "Cupido"), (0x63, draw_hades, "Hades"), (0x64, draw_zeus, "Zeus"),
    (0x65, draw_kronos, "Kronos"), (0x66, draw_apollon, "Apollon"),
    (0x67, draw_admetos, "Admetos"), (0x68, draw_vulcanus, "Vulcanus"),
    (0x69, draw_poseidon, "Poseidon"),
]

ASPECT_SYMBOLS = [
    (0x6E, 0x260C, "conjunction 0"), (0x73, 0x26BA, "semisextile 30"),
    (0x76, 0x2220, "semisquare 45"), (0x78, 0x26B9, "sextile 60"), (0x7D, 0x25A1, "square 90"),
    (0x82, 0x25B3, "trine 120"), (0x84, 0x26BC, "sesquiquadrate 135"),
    (0x87, 0x26BB, "quincunx 150"), (0xA8, 0x260D, "opposition 180"),
]

# Aspects of the harmonic families: byte, letter, multiplier, halvings.
ASPECT_MONOGRAMS = [
    (0x6F, "Q", "", 2, "vigintile 18 (1/20)"),
    (0x70, "N", "", 1, "semi-novile 20 (1/18)"),
    (0x72, "S", "", 1, "semi-septile 25 (1/14)"),
    (0x74, "Q", "", 1, "semiquintile 36 (1/10)"),
    (0x75, "N", "", 0, "novile 40 (1/9)"),
    (0x77, "S", "", 0, "septile 51 (1/7)"),
    (0x79, "Q", "", 0, "quintile 72 (1/5)"),
    (0x7A, "S", "3", 1, "tri-semi-septile 77 (3/14)"),
    (0x7B, "S", "3", 1, "tri-semi-septile 78 (3/14)"),
    (0x7C, "N", "b", 0, "binovile 80 (2/9)"),
    (0x7E, "N", "5", 1, "100 (5/18)"),
    (0x95, "S", "b", 0, "biseptile 102 (2/7)"),
    (0x96, "S", "b", 0, "biseptile 103 (2/7)"),
    (0x81, "Q", "3", 1, "sesquiquintile 108 (3/10)"),
    (0xA7, "S", "5", 1, "128 (5/14)"),
    (0x85, "N", "7", 1, "140 (7/18)"),
    (0x86, "Q", "b", 0, "biquintile 144 (2/5)"),
    (0xA6, "S", "3", 0, "triseptile 154 (3/7)"),
    (0xA5, "N", "4", 0, "quadnovile 160 (4/9)"),
    (0x8B, "Q", "9", 2, "162 (9/20)"),
]

ASPECT_FRACTIONS = [
    (0x71, "1", "15", "quindecile 24 (1/15)"),
    (0x89, "13", "30", "156 (13/30)"),
]

ANGLES = [(0x8D, "AC", "ascendant"), (0xA9, "DC", "descendant"), (0x8F, "MC", "midheaven"),
          (0x90, "IC", "imum coeli")]

ROMAN = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"]


def build(b):
    for i in range(12):
        b.symbol(0x40 + i, 0x2648 + i, BOX_SIGN, "sign %d" % (i + 1))
    for byte, cp, what in POINT_SYMBOLS:
        b.symbol(byte, cp, BOX_POINT, what)
    for byte, fn, what in POINT_SKETCHES:
        b.sketch(byte, fn(), BOX_POINT, what)
    b.word(0x6A, "Vx", 1150, BOX_POINT, "Vertex")
    for byte, text, what in ANGLES:
        b.word(byte, text, 1000, BOX_WORD, what)
    for k, numeral in enumerate(ROMAN):
        b.roman(0xB4 + k, numeral, "cusp %d" % (k + 1))
    for byte, cp, what in ASPECT_SYMBOLS:
        b.symbol(byte, cp, BOX_ASPECT, what)
    for byte, letter, prefix, bars, what in ASPECT_MONOGRAMS:
        b.monogram(byte, letter, what, prefix, bars)
    for byte, num, den, what in ASPECT_FRACTIONS:
        b.fraction(byte, num, den, what)
    # Marks of the longitude texts and the charts.
    b.text_as(0xAF, 0x2032, "minute mark")
    b.text_as(0xB0, 0x2033, "second mark")
    b.text_as(0xAE, 0x00B0, "degree mark")
    b.symbol(0xB2, 0x211E, BOX_SMALL, "retrograde mark")
    b.sketch(0xB1, draw_emblem(), BOX_POINT, "chart emblem")
    # Everything else: the text the byte stands for.
    for byte in range(0x21, 0x100):
        if byte in b.done or byte == 0x7F or cp1251(byte) is None:
            continue
        b.text_glyph(byte)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("output")
    ap.add_argument("--dejavu", default="/usr/share/fonts/truetype/dejavu")
    ap.add_argument("--symbola", default="/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf")
    ap.add_argument("--liberation",
                    default="/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf")
    args = ap.parse_args()
    b = Builder(args.dejavu, args.symbola, args.liberation)
    build(b)
    b.save(args.output)


if __name__ == "__main__":
    main()
