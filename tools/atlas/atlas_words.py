"""Russian words among city names: the word list of Debian's hunspell-ru
(a stem list with suffix rules), read without the hunspell library, and the
reviewed table of names that are words of the list and yet the cities' own
(WORD_NAMES).

A GeoNames name that is a Russian word is most often a translation of the
name's sound into a word ("Таня" for Thane, "Кофе" for Kofu); the word list
finds them, and a reader's eye tells those from the cities that are called
so (Вена, Коньяк)."""

import os
import re

import atlas_tables

DICTIONARY = '/usr/share/hunspell/ru_RU'

# Names that are words of the list and are the cities' own Russian names.
# Key: (ISO code, the name as the atlas lists it).
WORD_NAMES = {(row.iso, row.name): row.reason for row in atlas_tables.load('word_names')}


def word_key(text):
    """A word as the list is compared: lower case, "ё" as "е"."""
    return text.casefold().replace('ё', 'е')


class WordList:
    """The words of a hunspell dictionary (DICTIONARY.dic and .aff, UTF-8):
    its stems and every form their suffix rules make of them, compared
    lower-cased. Prefix rules the Russian list does not use are ignored."""

    def __init__(self, path=DICTIONARY):
        self.stems = {}
        with open(path + '.dic', encoding='utf-8') as f:
            next(f)                         # the number of stems
            for line in f:
                word, _, flags = line.strip().partition('/')
                if word:
                    self.stems.setdefault(word_key(word), set()).update(flags)
        # suffix added -> [(flag, text stripped from the stem, the stem's condition)]
        self.suffixes = {}
        with open(path + '.aff', encoding='utf-8') as f:
            for line in f:
                fields = line.split()
                if len(fields) < 5 or fields[0] != 'SFX':
                    continue
                flag, strip, add, condition = fields[1], fields[2], fields[3], fields[4]
                strip = '' if strip == '0' else word_key(strip)
                add = '' if add == '0' else word_key(add.split('/')[0])
                pattern = re.compile('' if condition == '.' else '(?:%s)$' % word_key(condition))
                self.suffixes.setdefault(add, []).append((flag, strip, pattern))

    def __contains__(self, text):
        word = word_key(text)
        if word in self.stems:
            return True
        for length in range(1, len(word) + 1):
            for flag, strip, pattern in self.suffixes.get(word[-length:], ()):
                stem = word[:-length] + strip
                if flag in self.stems.get(stem, ()) and pattern.search(stem):
                    return True
        for flag, strip, pattern in self.suffixes.get('', ()):
            stem = word + strip
            if flag in self.stems.get(stem, ()) and pattern.search(stem):
                return True
        return False


def installed():
    """Whether the word list is installed."""
    return os.path.exists(DICTIONARY + '.dic') and os.path.exists(DICTIONARY + '.aff')
