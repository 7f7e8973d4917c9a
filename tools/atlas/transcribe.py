"""Russian spellings of place names that the sources give in Latin letters
only, by the Russian practical transcription of the place's own language:
Chinese pinyin by the Palladius table, Japanese Hepburn by the Polivanov
table, Korean (Revised or McCune-Reischauer romanisation) by the Kontsevich
table, Indonesian and Malay by the usual Russian rules.

Each system takes a name syllable by syllable; a name that does not split
into the syllables of its system gives None, so that a name of another
language (a Mongolian or Uyghur name in China) is never spelt as if it were
of this one. Usual Russian names that the rules do not give (Сеул, Токио)
are the tables' business, not this module's."""

import re
import unicodedata

# ---------------------------------------------------------------- pinyin

PINYIN_SYLLABLES = '''
a ai an ang ao
ba bai ban bang bao bei ben beng bi bian biao bie bin bing bo bu
ca cai can cang cao ce cen ceng cha chai chan chang chao che chen cheng chi chong chou
chu chua chuai chuan chuang chui chun chuo ci cong cou cu cuan cui cun cuo
da dai dan dang dao de dei den deng di dia dian diao die ding diu dong dou du duan dui dun duo
e ei en eng er
fa fan fang fei fen feng fo fou fu
ga gai gan gang gao ge gei gen geng gong gou gu gua guai guan guang gui gun guo
ha hai han hang hao he hei hen heng hong hou hu hua huai huan huang hui hun huo
ji jia jian jiang jiao jie jin jing jiong jiu ju juan jue jun
ka kai kan kang kao ke kei ken keng kong kou ku kua kuai kuan kuang kui kun kuo
la lai lan lang lao le lei leng li lia lian liang liao lie lin ling liu lo long lou lu luan
lun luo lü lüe
ma mai man mang mao me mei men meng mi mian miao mie min ming miu mo mou mu
na nai nan nang nao ne nei nen neng ni nian niang niao nie nin ning niu nong nou nu nuan nuo
nü nüe
o ou
pa pai pan pang pao pei pen peng pi pian piao pie pin ping po pou pu
qi qia qian qiang qiao qie qin qing qiong qiu qu quan que qun
ran rang rao re ren reng ri rong rou ru rua ruan rui run ruo
sa sai san sang sao se sen seng sha shai shan shang shao she shei shen sheng shi shou shu
shua shuai shuan shuang shui shun shuo si song sou su suan sui sun suo
ta tai tan tang tao te teng ti tian tiao tie ting tong tou tu tuan tui tun tuo
wa wai wan wang wei wen weng wo wu
xi xia xian xiang xiao xie xin xing xiong xiu xu xuan xue xun
ya yan yang yao ye yi yin ying yo yong you yu yuan yue yun
za zai zan zang zao ze zei zen zeng zha zhai zhan zhang zhao zhe zhei zhen zheng zhi zhong
zhou zhu zhua zhuai zhuan zhuang zhui zhun zhuo zi zong zou zu zuan zui zun zuo
'''.split()

_PINYIN_INITIALS = [('zh', 'чж'), ('ch', 'ч'), ('sh', 'ш'), ('b', 'б'), ('p', 'п'),
                    ('m', 'м'), ('f', 'ф'), ('d', 'д'), ('t', 'т'), ('n', 'н'), ('l', 'л'),
                    ('g', 'г'), ('k', 'к'), ('h', 'х'), ('j', 'цз'), ('q', 'ц'), ('x', 'с'),
                    ('r', 'ж'), ('z', 'цз'), ('c', 'ц'), ('s', 'с')]

# Finals after an initial.
_PINYIN_FINALS = {
    'a': 'а', 'ai': 'ай', 'an': 'ань', 'ang': 'ан', 'ao': 'ао', 'e': 'э', 'ei': 'эй',
    'en': 'энь', 'eng': 'эн', 'o': 'о', 'ou': 'оу', 'ong': 'ун', 'i': 'и', 'ia': 'я',
    'ian': 'янь', 'iang': 'ян', 'iao': 'яо', 'ie': 'е', 'in': 'инь', 'ing': 'ин',
    'iong': 'юн', 'iu': 'ю', 'u': 'у', 'ua': 'уа', 'uai': 'уай', 'uan': 'уань',
    'uang': 'уан', 'ui': 'уй', 'un': 'унь', 'uo': 'о', 'ü': 'юй', 'üe': 'юэ',
    'üan': 'юань', 'ün': 'юнь',
}

# Syllables without an initial.
_PINYIN_ALONE = {
    'a': 'а', 'ai': 'ай', 'an': 'ань', 'ang': 'ан', 'ao': 'ао', 'e': 'э', 'ei': 'эй',
    'en': 'энь', 'eng': 'эн', 'er': 'эр', 'o': 'о', 'ou': 'оу',
    'ya': 'я', 'yan': 'янь', 'yang': 'ян', 'yao': 'яо', 'ye': 'е', 'yi': 'и', 'yin': 'инь',
    'ying': 'ин', 'yo': 'ё', 'yong': 'юн', 'you': 'ю', 'yu': 'юй', 'yuan': 'юань',
    'yue': 'юэ', 'yun': 'юнь',
    'wa': 'ва', 'wai': 'вай', 'wan': 'вань', 'wang': 'ван', 'wei': 'вэй', 'wen': 'вэнь',
    'weng': 'вэн', 'wo': 'во', 'wu': 'у',
}


def _palladius(syllable):
    if syllable in _PINYIN_ALONE:
        return _PINYIN_ALONE[syllable]
    if syllable == 'hui':
        return 'хуэй'
    for latin, cyrillic in _PINYIN_INITIALS:
        if syllable.startswith(latin):
            final = syllable[len(latin):]
            break
    if latin in ('j', 'q', 'x'):
        # After j, q, x "u" is "ü".
        if final.startswith('u'):
            final = 'ü' + final[1:]
    if final == 'i' and latin in ('z', 'c', 's'):
        return cyrillic + 'ы'
    if final == 'ue':
        final = 'üe'
    return cyrillic + _PINYIN_FINALS[final]


PALLADIUS = {syllable: _palladius(syllable) for syllable in PINYIN_SYLLABLES}

_PINYIN_LONGEST = max(len(s) for s in PINYIN_SYLLABLES)


def _split(word, syllables, longest, vowel_starts=False):
    """The word as a list of syllables of the set; None where it does not
    split. A syllable that begins with a vowel stands only at the start of
    the word (pinyin marks any other with an apostrophe), or where vowel_starts
    allows it (Korean marks none), as few of them as the word takes. Of the
    splits left, the one of fewest syllables, then the one whose first
    syllables are the longest (Changwon as chang-won)."""
    found = {0: ((0, 0), [])}
    for start in range(len(word)):
        if start not in found:
            continue
        (starts, count), pieces = found[start]
        for end in range(start + 1, min(len(word), start + longest) + 1):
            piece = word[start:end]
            if piece not in syllables:
                continue
            vowel = start > 0 and piece[0] in 'aeiouüŏŭ'
            if vowel and not vowel_starts:
                continue
            candidate = pieces + [piece]
            score = (starts + vowel, count + 1)
            if end not in found or score < found[end][0] or \
                    (score == found[end][0] and
                     [len(s) for s in candidate] > [len(s) for s in found[end][1]]):
                found[end] = (score, candidate)
    return found[len(word)][1] if len(word) in found else None


_APOSTROPHES = "'’‘ʼʻ`´"


def _words(text):
    return [w for w in re.split('[ \\-]+', text) if w]


def _parts(word):
    return [p for p in re.split('[%s]' % _APOSTROPHES, word) if p]


def _plain(text):
    """Lower case without accents (tone marks), keeping ü, ŏ and ŭ."""
    out = []
    for ch in unicodedata.normalize('NFD', text.casefold()):
        if unicodedata.combining(ch):
            if ch == '\u0308' and out and out[-1] == 'u':
                out[-1] = 'ü'
            elif ch == '\u0306' and out and out[-1] in 'ou':
                out[-1] = {'o': 'ŏ', 'u': 'ŭ'}[out[-1]]
            continue
        out.append(ch)
    return ''.join(out)


def _join_palladius(pieces):
    text = ''
    for piece in pieces:
        # A syllable in -ng before one beginning with a vowel takes the hard
        # sign (Чанъань, Цзянъинь).
        if text.endswith('н') and piece[0] in 'аоуэияеюё':
            text += 'ъ'
        text += piece
    return text


def pinyin(text):
    """Palladius spelling of a pinyin name, its syllables written as one
    word; None where the name is not pinyin."""
    words = []
    for word in _words(_plain(text).replace('v', 'ü')):
        pieces = []
        for part in _parts(word):
            syllables = _split(part, PALLADIUS, _PINYIN_LONGEST)
            if syllables is None:
                return None
            pieces += [PALLADIUS[s] for s in syllables]
        if not pieces:
            return None
        words.append(_join_palladius(pieces))
    if not words:
        return None
    return _capital(''.join(words))


def _capital(text):
    return text[:1].upper() + text[1:]


# ---------------------------------------------------------------- Hepburn

_KANA_VOWELS = {'a': 'а', 'i': 'и', 'u': 'у', 'e': 'э', 'o': 'о'}
# Consonant rows: the Russian for each syllable a, i, u, e, o of the row;
# None where the row has no such syllable.
_KANA_ROWS = {
    'k': ('ка', 'ки', 'ку', 'кэ', 'ко'),
    's': ('са', None, 'су', 'сэ', 'со'),
    't': ('та', None, None, 'тэ', 'то'),
    'n': ('на', 'ни', 'ну', 'нэ', 'но'),
    'h': ('ха', 'хи', None, 'хэ', 'хо'),
    'm': ('ма', 'ми', 'му', 'мэ', 'мо'),
    'y': ('я', None, 'ю', None, 'ё'),
    'r': ('ра', 'ри', 'ру', 'рэ', 'ро'),
    'w': ('ва', None, None, None, 'о'),
    'g': ('га', 'ги', 'гу', 'гэ', 'го'),
    'z': ('дза', None, 'дзу', 'дзэ', 'дзо'),
    'd': ('да', None, None, 'дэ', 'до'),
    'b': ('ба', 'би', 'бу', 'бэ', 'бо'),
    'p': ('па', 'пи', 'пу', 'пэ', 'по'),
}
# Palatal syllables (ya, yu, yo of a row) and the rest of the table.
_KANA_PALATAL = {'ky': 'к', 'ny': 'н', 'hy': 'х', 'my': 'м', 'ry': 'р', 'gy': 'г',
                 'by': 'б', 'py': 'п', 'sh': 'с', 'ch': 'т', 'j': 'дз'}
_PALATAL_VOWELS = {'a': 'я', 'u': 'ю', 'o': 'ё', 'e': 'э'}


def _kana_table():
    table = dict(_KANA_VOWELS)
    for row, spellings in _KANA_ROWS.items():
        for vowel, spelling in zip('aiueo', spellings):
            if spelling is not None:
                table[row + vowel] = spelling
    for latin, cyrillic in _KANA_PALATAL.items():
        for vowel, ending in _PALATAL_VOWELS.items():
            if vowel == 'e' and latin not in ('sh', 'ch', 'j'):
                continue
            table[latin + vowel] = cyrillic + ending
    table.update({'shi': 'си', 'chi': 'ти', 'tsu': 'цу', 'fu': 'фу', 'ji': 'дзи',
                  'zu': 'дзу', 'di': 'дзи', 'du': 'дзу'})
    return table


POLIVANOV = _kana_table()
_DOUBLED = {'k': 'к', 's': 'с', 't': 'т', 'p': 'п', 'g': 'г', 'd': 'д', 'b': 'б'}
_LONG_VOWELS = {'ā': 'a', 'ī': 'i', 'ū': 'u', 'ē': 'e', 'ō': 'o', 'â': 'a', 'î': 'i',
                'û': 'u', 'ê': 'e', 'ô': 'o'}


def _hepburn_word(word):
    word = ''.join(_LONG_VOWELS.get(c, c) for c in word.casefold())
    out = []
    i = 0
    while i < len(word):
        ch = word[i]
        if ch in _APOSTROPHES:
            i += 1
            continue
        # The syllabic n: before a vowel or y "нъ", before b, p, m "м".
        if ch in 'nm' and (i + 1 == len(word) or word[i + 1] in _APOSTROPHES or
                           word[i + 1] not in 'aiueoy'):
            following = word[i + 1:i + 2]
            if ch == 'm' and following not in ('b', 'p', 'm'):
                return None
            if word[i + 1:i + 2] in _APOSTROPHES and i + 2 < len(word) and \
                    word[i + 2] in 'aiueoy':
                out.append('нъ')
            elif following in ('b', 'p', 'm'):
                out.append('м')
            else:
                out.append('н')
            i += 1
            continue
        # A doubled consonant (tch for tt before ch).
        if word.startswith('tch', i):
            out.append('т')
            i += 1
            continue
        if i + 1 < len(word) and ch == word[i + 1] and ch in _DOUBLED:
            out.append(_DOUBLED[ch])
            i += 1
            continue
        for size in (3, 2, 1):
            piece = word[i:i + size]
            if piece in POLIVANOV:
                spelling = POLIVANOV[piece]
                # A bare "i" after a vowel is the second half of a diphthong.
                if piece == 'i' and out and out[-1][-1] in 'аэоу':
                    spelling = 'й'
                out.append(spelling)
                i += size
                break
        else:
            return None
    return ''.join(out)


def hepburn(text):
    """Polivanov spelling of a Hepburn name; None where the name is not
    Japanese in Hepburn."""
    words = [_hepburn_word(w) for w in _words(text)]
    if not words or None in words:
        return None
    return _capital(''.join(words))


# ---------------------------------------------------------------- Korean

# Vowels of both romanisations and their Russian.
_HANGUL_VOWELS = {
    'a': 'а', 'ae': 'э', 'ya': 'я', 'yae': 'йя', 'eo': 'о', 'ŏ': 'о', 'e': 'е',
    'yeo': 'ё', 'yŏ': 'ё', 'ye': 'е', 'o': 'о', 'wa': 'ва', 'wae': 'вэ', 'oe': 'ве',
    'yo': 'ё', 'u': 'у', 'wo': 'во', 'wŏ': 'во', 'we': 'ве', 'wi': 'ви', 'yu': 'ю',
    'eu': 'ы', 'ŭ': 'ы', 'ui': 'ый', 'ŭi': 'ый', 'i': 'и',
}
# Initials: the Russian at the start of a word, and after a vowel or a
# voiced final (н, м, л, нг), for each romanisation.
_RR_INITIALS = {
    'g': ('к', 'г'), 'kk': ('кк', 'кк'), 'k': ('кх', 'кх'), 'n': ('н', 'н'),
    'd': ('т', 'д'), 'tt': ('тт', 'тт'), 't': ('тх', 'тх'), 'r': ('р', 'р'),
    'l': ('р', 'р'), 'm': ('м', 'м'), 'b': ('п', 'б'), 'pp': ('пп', 'пп'),
    'p': ('пх', 'пх'), 's': ('с', 'с'), 'ss': ('сс', 'сс'), 'j': ('ч', 'дж'),
    'jj': ('чч', 'чч'), 'ch': ('чх', 'чх'), 'h': ('х', 'х'), '': ('', ''),
}
_MR_INITIALS = {
    'k': ('к', 'г'), 'g': ('г', 'г'), 'kk': ('кк', 'кк'), "k'": ('кх', 'кх'),
    'n': ('н', 'н'), 't': ('т', 'д'), 'd': ('д', 'д'), 'tt': ('тт', 'тт'),
    "t'": ('тх', 'тх'), 'r': ('р', 'р'), 'l': ('р', 'р'), 'm': ('м', 'м'),
    'p': ('п', 'б'), 'b': ('б', 'б'), 'pp': ('пп', 'пп'), "p'": ('пх', 'пх'),
    's': ('с', 'с'), 'sh': ('с', 'с'), 'ss': ('сс', 'сс'), 'ch': ('ч', 'дж'),
    'j': ('дж', 'дж'), 'tch': ('чч', 'чч'), "ch'": ('чх', 'чх'), 'h': ('х', 'х'),
    '': ('', ''),
}
_HANGUL_FINALS = {'': '', 'k': 'к', 'g': 'к', 'n': 'н', 't': 'т', 'l': 'ль', 'm': 'м',
                  'p': 'п', 'ng': 'н'}


def _korean_syllables(initials):
    table = {}
    for initial in initials:
        for vowel in _HANGUL_VOWELS:
            for final in _HANGUL_FINALS:
                table.setdefault(initial + vowel + final, (initial, vowel, final))
    return table


_RR_SYLLABLES = _korean_syllables(_RR_INITIALS)
_MR_SYLLABLES = _korean_syllables(_MR_INITIALS)


def _kontsevich(syllables, initials):
    out = ''
    previous_final = None
    for initial, vowel, final in syllables:
        voiced = previous_final is not None and previous_final in ('', 'n', 'm', 'l', 'ng')
        russian = initials[initial][1 if voiced else 0]
        spelt = _HANGUL_VOWELS[vowel]
        if previous_final is None and not initial and vowel == 'e':
            spelt = 'э'
        elif initial == 'h' and vowel in ('ui', 'ŭi'):
            spelt = 'и'         # 희 is хи
        if previous_final == 'l':
            # ㄹ before a vowel is "р", before ㄹ or another consonant "ль".
            out = out[:-2] + ('р' if not initial else 'л' if initial in ('r', 'l') else 'ль')
            if initial in ('r', 'l'):
                russian = 'л'
        if previous_final == 'ng' and not initial and spelt[0] in 'яеёю':
            out += 'ъ'
        out += russian + spelt + _HANGUL_FINALS[final]
        previous_final = final
    return out


def korean(text, mccune_reischauer=False):
    """Kontsevich spelling of a Korean name in the Revised romanisation, or
    in McCune-Reischauer where told so or where the name has its marks (ŏ,
    ŭ, an aspirate's apostrophe); None where the name does not split into
    syllables."""
    plain = _plain(text).replace('’', "'").replace('‘', "'").replace('ʼ', "'")
    mr = mccune_reischauer or any(c in plain for c in "ŏŭ'")
    table, initials = (_MR_SYLLABLES, _MR_INITIALS) if mr else (_RR_SYLLABLES, _RR_INITIALS)
    words = []
    for word in _words(plain):
        syllables = _split(word, table, 8, vowel_starts=True)
        if syllables is None:
            return None
        words.append(_kontsevich([table[s] for s in syllables], initials))
    if not words:
        return None
    return _capital(''.join(words))


# ---------------------------------------------------------------- Malay

# Indonesian and Malay by letters; "c" and "j" as in today's spelling.
_MALAY_LETTERS = [
    ('ng', 'нг'), ('ny', 'нь'), ('sy', 'ш'), ('kh', 'х'), ('dj', 'дж'), ('tj', 'ч'),
    ('oe', 'у'), ('a', 'а'), ('b', 'б'), ('c', 'ч'), ('d', 'д'), ('e', 'е'), ('f', 'ф'),
    ('g', 'г'), ('h', 'х'), ('i', 'и'), ('j', 'дж'), ('k', 'к'), ('l', 'л'), ('m', 'м'),
    ('n', 'н'), ('o', 'о'), ('p', 'п'), ('q', 'к'), ('r', 'р'), ('s', 'с'), ('t', 'т'),
    ('u', 'у'), ('v', 'в'), ('w', 'в'), ('x', 'кс'), ('y', 'й'), ('z', 'з'),
]
_IOTATED = {'а': 'я', 'у': 'ю', 'е': 'е', 'о': 'ё'}
_RUSSIAN_VOWELS = 'аеёиоуыэюя'


def _malay_word(word):
    out = []
    i = 0
    while i < len(word):
        for latin, russian in _MALAY_LETTERS:
            if word.startswith(latin, i):
                break
        else:
            return None
        i += len(latin)
        before = out[-1] if out else ''
        after = word[i:i + 1]
        if russian == 'е' and (not before or before[-1] in _RUSSIAN_VOWELS):
            russian = 'э'
        elif russian == 'и' and before and before[-1] in 'аоуе' and \
                (not after or after not in 'aeiou'):
            # "ai", "oi", "ui" are diphthongs (Сунгай).
            russian = 'й'
        elif russian in _IOTATED and before in ('й', 'нь'):
            # "y" and the vowel after it are one iotated letter.
            if before == 'й':
                out.pop()
            russian = _IOTATED[russian]
        out.append(russian)
    return ''.join(out)


def malay(text):
    """Russian spelling of an Indonesian or Malay name by the usual rules,
    its words joined by hyphens; None for a name with a letter the two
    languages do not write."""
    plain = unicodedata.normalize('NFC', text.casefold()).replace('é', 'e').replace('è', 'e')
    words = [_malay_word(w) for w in _words(plain)]
    if not words or None in words:
        return None
    return '-'.join(_capital(w) for w in words)


# ---------------------------------------------------------------- by country

SYSTEMS = {
    'CN': ('Palladius', pinyin), 'TW': ('Palladius', pinyin), 'MO': ('Palladius', pinyin),
    'JP': ('Polivanov', hepburn),
    # South Korea writes its names in the Revised romanisation, the North
    # in McCune-Reischauer.
    'KR': ('Kontsevich', korean),
    'KP': ('Kontsevich', lambda name: korean(name, mccune_reischauer=True)),
    'ID': ('Indonesian: usual Russian transcription', malay),
    'MY': ('Malay: usual Russian transcription', malay),
    'BN': ('Malay: usual Russian transcription', malay),
}

# Words of a name that say what kind of place it is, not which one; the
# rules spell the name without them.
_PLACE_WORDS = {
    'CN': (' City', ' District', ' Chengguanzhen'),
    'TW': (' District',),
    'JP': ('-shi', '-ku', '-machi'),
    'KR': ('-si', '-gun', '-eup'),
    'KP': ('-si', '-ni', '-ri', '-gun', '-ŭp'),
}


def by_rule(iso, name):
    """(Russian name, the rule that gave it) by the transcription of the
    country's language, or None where the country has no rule here or the
    name does not follow it."""
    if iso not in SYSTEMS:
        return None
    rule, spell = SYSTEMS[iso]
    for word in _PLACE_WORDS.get(iso, ()):
        if name.endswith(word) and len(name) > len(word):
            name = name[:-len(word)]
            break
    russian = spell(name)
    return None if russian is None else (russian, rule)
