"""Texts of the atlases: names cleaned of typing slips, CP1251 bytes, fields
cut or padded, letters compared case and accents aside, the atlases' order
of names."""

import functools
import unicodedata

_LATIN_TO_CYRILLIC = dict(zip('AaBCcEeHKMOoPpTXxy', 'АаВСсЕеНКМОоРрТХху'))
_LATIN_EXTRA = {'ß': 'ss', 'æ': 'ae', 'Æ': 'AE', 'ø': 'o', 'Ø': 'O', 'đ': 'd',
                'Đ': 'D', 'ł': 'l', 'Ł': 'L', 'ı': 'i', 'œ': 'oe', 'Œ': 'OE',
                'þ': 'th', 'ð': 'd', 'ʻ': "'", 'ʼ': "'", '′': "'", '‐': '-',
                '‑': '-', '‒': '-', '−': '-'}


def _is_cyrillic(ch):
    return 'CYRILLIC' in unicodedata.name(ch, '')


def _is_latin(ch):
    return 'LATIN' in unicodedata.name(ch, '')


def has_latin(text):
    return any(_is_latin(c) for c in text)


def fix_mixed_script(text):
    """A word of Cyrillic letters with stray Latin ones (typing slips in the
    catalogue such as a Latin "M"): Latin look-alikes become Cyrillic,
    other Latin letters are dropped."""
    words = text.split(' ')
    out = []
    for word in words:
        if any(_is_cyrillic(c) for c in word) and any(_is_latin(c) for c in word):
            word = ''.join(_LATIN_TO_CYRILLIC.get(c, '' if _is_latin(c) else c)
                           for c in word)
        out.append(word)
    return ' '.join(out)


def to_cp1251(text):
    """Text as CP1251 bytes: characters the code page lacks lose their
    accents or are spelt with plain letters; what remains unencodable is
    dropped."""
    out = bytearray()
    for ch in unicodedata.normalize('NFC', text):
        try:
            out += ch.encode('cp1251')
            continue
        except UnicodeEncodeError:
            pass
        if ch in _LATIN_EXTRA:
            out += _LATIN_EXTRA[ch].encode('cp1251')
            continue
        for part in unicodedata.normalize('NFKD', ch):
            if unicodedata.combining(part):
                continue
            try:
                out += part.encode('cp1251')
            except UnicodeEncodeError:
                pass
    return bytes(out)


def fit(data, width):
    """Bytes cut or padded with blanks to the width."""
    return data[:width].ljust(width, b' ')


def clean_name(text):
    text = ' '.join(text.split())
    return fix_mixed_script(text)



def _sort_key(data):
    # CP1251 order with Ё/ё beside Е/е, case-insensitive.
    text = data.decode('cp1251').replace('ё', 'е').replace('Ё', 'Е')
    return (text.casefold(), data)


# Names are compared many times over (the GeoNames index of every run, the
# neighbours of every city): the letters of each text are found once.
@functools.lru_cache(maxsize=None)
def _letters(text):
    text = unicodedata.normalize('NFKD', text.casefold())
    return ''.join(c for c in text if c.isalpha() and not unicodedata.combining(c))
