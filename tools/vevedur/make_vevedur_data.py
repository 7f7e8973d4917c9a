#!/usr/bin/python3
"""Builds the installation data of the monthly transit program Vevedur.

Files (written into data/System unless --out names another folder):
  1.dat, 2.dat, 3.dat   theme texts (personal life, business, health): keyed
                        records, one per transiting planet (Sun, Mercury,
                        Venus, Mars) x aspect (0, 60, 90, 120, 180) x natal
                        planet (Sun, Mercury .. Pluto). Header "*" and four
                        keys right-aligned in columns 3-5, 7-9, 11-13, 15-17:
                        transiting planet, aspect angle, natal planet,
                        weight (1..5 favourable, 101..105 unfavourable). The
                        body is one line of HTML text, then a line with '@'.
  style_1.dat .. style_3.dat   the page's style sheet for the small, medium
                        and large font (placed in the page head).
  help_tranz.dat        closing explanations placed at the end of the page.
  month.bmp             the background of the daily score curve, 626 x 205.
  b_blu1.gif .. b_blu5.gif, b_red1.gif .. b_red5.gif
                        the bars in front of each line: blue favourable, red
                        unfavourable, 8 pixels longer per step of weight.

Text files are CP1251 with CR LF line ends.

Weights follow the nature of the aspect and of the two planets:
  - trines and sextiles favour, squares and oppositions strain; a
    conjunction takes the nature of the two planets (Venus and Jupiter
    favour, Mars, Saturn, Uranus, Neptune and Pluto strain, the Sun and
    Mercury are neutral and let the other planet decide);
  - the strength grows with the aspect (trine, square and opposition weigh
    more than a sextile) and with how much the theme concerns each planet
    (Venus and Mars for personal life, Jupiter, Saturn and Mercury for
    business, the Sun, Mars and Saturn for health);
  - a hard aspect between two benefics, and a conjunction of a benefic with
    a malefic, weigh one step less.

Usage: make_vevedur_data.py [--out DIR]
"""

import argparse
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.normpath(os.path.join(HERE, '..', '..', 'data', 'System'))

TRANSITING = [1, 3, 4, 5]
ASPECTS = [0, 60, 90, 120, 180]
NATAL = [1, 3, 4, 5, 6, 7, 8, 9, 10]

BENEFIC = {4, 6}
MALEFIC = {5, 7, 8, 9, 10}

# How much each theme concerns a planet: 0 little, 1 some, 2 much.
CONCERN = {
    1: {1: 1, 3: 0, 4: 2, 5: 2, 6: 1, 7: 1, 8: 1, 9: 1, 10: 1},
    2: {1: 1, 3: 2, 4: 1, 5: 1, 6: 2, 7: 2, 8: 1, 9: 0, 10: 1},
    3: {1: 2, 3: 0, 4: 0, 5: 2, 6: 1, 7: 2, 8: 1, 9: 1, 10: 1},
}
ASPECT_BASE = {0: 2, 60: 1, 90: 2, 120: 2, 180: 2}


def nature(planet):
    if planet in BENEFIC:
        return 1
    if planet in MALEFIC:
        return -1
    return 0


def weight(theme, transit, angle, natal):
    """Signed weight -5..-1 or 1..5."""
    if angle in (60, 120):
        sign = 1
    elif angle in (90, 180):
        sign = -1
    else:
        sign = 1 if nature(transit) + nature(natal) >= 0 else -1
    size = ASPECT_BASE[angle] + CONCERN[theme][transit] + CONCERN[theme][natal] - 1
    if angle in (90, 180) and transit in BENEFIC and natal in BENEFIC:
        size -= 1
    if angle == 0 and nature(transit) * nature(natal) < 0:
        size -= 1
    size = max(1, min(5, size))
    return sign * size


def weight_key(signed):
    return signed if signed > 0 else 100 - signed


# What the transiting planet brings, as the subject of the sentence (plural,
# so that every verb agrees), by theme.
SUBJECTS = {
    1: {1: 'Ваши личные устремления', 3: 'Разговоры и переписка',
        4: 'Чувства и симпатии', 5: 'Страсти и желания'},
    2: {1: 'Ваши деловые амбиции', 3: 'Деловые известия',
        4: 'Полезные знакомства', 5: 'Энергичные действия'},
    3: {1: 'Жизненные силы', 3: 'Дыхание и нервы',
        4: 'Отдых и удовольствия', 5: 'Физические нагрузки'},
}

# The side of life the natal planet stands for, in the accusative, by theme.
OBJECTS = {
    1: {1: 'ваше самоощущение рядом с близкими', 3: 'взаимопонимание с партнёром',
        4: 'романтические отношения', 5: 'влечение и страсть',
        6: 'доверие и щедрость в отношениях', 7: 'прочность союза',
        8: 'свободу в отношениях', 9: 'мечты о любви', 10: 'глубину чувств'},
    2: {1: 'ваш авторитет в делах', 3: 'ясность договорённостей',
        4: 'доходы и сбережения', 5: 'позиции перед конкурентами',
        6: 'рост и расширение дела', 7: 'дисциплину и сроки',
        8: 'новые проекты', 9: 'ясность планов', 10: 'влияние в деловом мире'},
    3: {1: 'общий тонус', 3: 'нервную систему', 4: 'гормональное равновесие',
        5: 'выносливость', 6: 'восстановление сил', 7: 'кости и суставы',
        8: 'кровообращение', 9: 'иммунитет', 10: 'способность к обновлению'},
}

FAVOURING = {1: 'слегка поддерживают', 2: 'поддерживают', 3: 'хорошо поддерживают',
             4: 'укрепляют', 5: 'заметно укрепляют'}
STRAINING = {1: 'слегка осложняют', 2: 'осложняют', 3: 'заметно осложняют',
             4: 'расшатывают', 5: 'серьёзно испытывают на прочность'}

# How the aspect acts, closing the sentence.
TAILS = {
    (0, 1): ' напрямую и ощутимо',
    (0, -1): ' напрямую, поэтому будьте внимательны',
    (60, 1): ', если проявить инициативу',
    (90, -1): ' из-за внутреннего напряжения',
    (120, 1): ' без особых усилий',
    (180, -1): ' через столкновение интересов с другими',
}


def sentence(theme, transit, angle, natal, signed):
    verbs = FAVOURING if signed > 0 else STRAINING
    tail = TAILS[(angle, 1 if signed > 0 else -1)]
    return '%s %s %s%s.' % (SUBJECTS[theme][transit], verbs[abs(signed)],
                            OBJECTS[theme][natal], tail)


def header(keys):
    return '*' + ''.join(' %3d' % k for k in keys)


def theme_file(theme):
    lines = []
    for transit in TRANSITING:
        for angle in ASPECTS:
            for natal in NATAL:
                signed = weight(theme, transit, angle, natal)
                lines.append(header((transit, angle, natal, weight_key(signed))))
                lines.append(sentence(theme, transit, angle, natal, signed))
                lines.append('@')
    return lines


STYLE_SIZES = {1: (9, 14, 11), 2: (11, 16, 12), 3: (13, 19, 14)}


def style_file(size):
    body, h1, h3 = STYLE_SIZES[size]
    return [
        '<style type="text/css">',
        'body { font-family: Arial, sans-serif; font-size: %dpt; color: #1f2a44; }' % body,
        'h1 { font-family: Arial, sans-serif; font-size: %dpt; font-weight: bold; color: #2f4f7f; }' % h1,
        'h3 { font-family: Arial, sans-serif; font-size: %dpt; font-weight: normal; color: #4f6f9f; }' % h3,
        'p { font-size: %dpt; margin-top: 2px; margin-bottom: 2px; }' % body,
        'td { font-size: %dpt; }' % body,
        'b { color: #2f4f7f; }',
        '</style>',
    ]


HELP = [
    '<h1>Как читать прогноз</h1>',
    '<p>Прогноз составлен по транзитам Солнца, Меркурия, Венеры и Марса к планетам '
    'вашего гороскопа рождения. Для каждого дня месяца перечислены аспекты, '
    'которые в этот день точны не более чем на два градуса.</p>',
    '<p>Кривая в начале страницы показывает общий настрой каждого дня: подъём над '
    'средней линией означает благоприятные дни, спад под неё - дни, требующие '
    'осторожности. Чем дальше кривая от средней линии, тем сильнее влияние.</p>',
    '<p>Быстрые планеты дают лишь фон дня. Решения, важные для всей жизни, '
    'принимайте с учётом полного гороскопа и медленных планет.</p>',
]


def to_cp1251(lines):
    return ''.join(line + '\r\n' for line in lines).encode('cp1251')


# ---------------------------------------------------------------- pictures

def bmp24(width, height, pixel):
    """A 24-bit BMP; pixel(x, y) gives (r, g, b), y from the top."""
    row_size = (width * 3 + 3) // 4 * 4
    data = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        row += b'\0' * (row_size - len(row))
        data += row
    file_header = b'BM' + struct.pack('<IHHI', 14 + 40 + len(data), 0, 0, 14 + 40)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(data), 3780, 3780, 0, 0)
    return file_header + info + bytes(data)


PAGE = (0xEE, 0xF6, 0xFC)
FRAME = (111, 145, 190)      # also the brush behind the program's labels
ABOVE = (0xF3, 0xF8, 0xFE)
BELOW = (0xFD, 0xF2, 0xF2)
GRID = (0xD5, 0xE1, 0xEF)
BASE = (0x7F, 0x98, 0xBA)
PLUS = (0x2E, 0x5C, 0xB8)
MINUS = (0xC0, 0x39, 0x2B)

PLOT_LEFT, PLOT_RIGHT, PLOT_TOP, PLOT_BOTTOM = 80, 572, 8, 146
BASE_Y = 92
BAND_TOP, BAND_BOTTOM = 150, 192


def month_pixel(x, y):
    # The band of day labels and the month name (the program writes them).
    if BAND_TOP <= y <= BAND_BOTTOM and PLOT_LEFT <= x <= PLOT_RIGHT:
        return FRAME
    if PLOT_LEFT <= x <= PLOT_RIGHT and PLOT_TOP <= y <= PLOT_BOTTOM:
        if x in (PLOT_LEFT, PLOT_RIGHT) or y in (PLOT_TOP, PLOT_BOTTOM):
            return FRAME
        if y == BASE_Y:
            return BASE
        # A day is 15 pixels from x = 90: a grid line every second day.
        if x >= 90 and (x - 90) % 30 == 0:
            return GRID
        return ABOVE if y < BASE_Y else BELOW
    # "+" above and "-" below the base line, left of the plot.
    if 52 <= x <= 66 and 44 <= y <= 46 or 58 <= x <= 60 and 38 <= y <= 52:
        return PLUS
    if 52 <= x <= 66 and 124 <= y <= 126:
        return MINUS
    return PAGE


def gif(width, height, palette, pixel):
    """A GIF89a picture; pixel(x, y) gives a palette index (palette of at
    most 4 colours). The LZW stream sends every pixel as a literal and a
    clear code before the table would need wider codes."""
    palette = list(palette) + [(0, 0, 0)] * (4 - len(palette))
    min_size = 7
    clear, end = 1 << min_size, (1 << min_size) + 1
    code_size = min_size + 1
    codes = [clear]
    run = 0
    for y in range(height):
        for x in range(width):
            if run == 120:
                codes.append(clear)
                run = 0
            codes.append(pixel(x, y))
            run += 1
    codes.append(end)
    bits = 0
    count = 0
    stream = bytearray()
    for code in codes:
        bits |= code << count
        count += code_size
        while count >= 8:
            stream.append(bits & 0xFF)
            bits >>= 8
            count -= 8
    if count:
        stream.append(bits & 0xFF)
    out = bytearray(b'GIF89a')
    out += struct.pack('<HHBBB', width, height, 0x80 | 0x01, 0, 0)  # 4-colour global table
    for r, g, b in palette:
        out += bytes((r, g, b))
    out += b'\x2c' + struct.pack('<HHHHB', 0, 0, width, height, 0)
    out.append(min_size)
    for i in range(0, len(stream), 255):
        chunk = stream[i:i + 255]
        out.append(len(chunk))
        out += chunk
    out += b'\x00\x3b'
    return bytes(out)


BAR_STEP, BAR_HEIGHT = 8, 10
BAR_COLOURS = {
    'blu': ((0xFF, 0xFF, 0xFF), (0x1F, 0x4E, 0xA8), (0x4A, 0x7F, 0xD8), (0x8C, 0xB4, 0xF0)),
    'red': ((0xFF, 0xFF, 0xFF), (0xA8, 0x1F, 0x1F), (0xD8, 0x4A, 0x4A), (0xF0, 0x9C, 0x8C)),
}


def bar(colour, steps):
    width = BAR_STEP * steps + 2

    def pixel(x, y):
        if x >= width - 2:
            return 0          # a gap before the text
        if y in (0, BAR_HEIGHT - 1) or x in (0, width - 3):
            return 1
        if x % BAR_STEP == 0:
            return 1          # one notch per step of weight
        return 3 if y < BAR_HEIGHT // 2 else 2
    return gif(width, BAR_HEIGHT, BAR_COLOURS[colour], pixel)


# ---------------------------------------------------------------- output

def files():
    out = {}
    for theme in (1, 2, 3):
        out['%d.dat' % theme] = to_cp1251(theme_file(theme))
    for size in (1, 2, 3):
        out['style_%d.dat' % size] = to_cp1251(style_file(size))
    out['help_tranz.dat'] = to_cp1251(HELP)
    out['month.bmp'] = bmp24(626, 205, month_pixel)
    for colour in ('blu', 'red'):
        for steps in range(1, 6):
            out['b_%s%d.gif' % (colour, steps)] = bar(colour, steps)
    return out


def main(argv):
    parser = argparse.ArgumentParser(description='Builds the data of the monthly transit program.')
    parser.add_argument('--out', default=DEFAULT_OUT)
    args = parser.parse_args(argv)
    os.makedirs(args.out, exist_ok=True)
    for name, data in sorted(files().items()):
        path = os.path.join(args.out, name)
        tmp = path + '.tmp'
        with open(tmp, 'wb') as f:
            f.write(data)
        os.replace(tmp, path)
        print('%-15s %7d bytes' % (name, len(data)))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
