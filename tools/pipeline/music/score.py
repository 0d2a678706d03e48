"""Reads the text of a score. The statements are listed in docs/music.md."""
import re
from dataclasses import dataclass, field, replace

from ..jobs import ContentError
from .harmony import Key
from .model import DIFFICULTIES, DRUMS, ROLES, Instrument, Note, Score, Section
from .notation import parse_phrase

ECHOES = ("unison", "above", "below", "harmony")
CASTING = re.compile(r"(\w+)([+-]\d)?(?:@([+-]?\d+))?")
NOTE = re.compile(r"([\d.]+):([0-3]+)([TVXLR^PU])")
PLAIN_VALUES = {"title": str, "artist": str, "folder": str, "key": Key.parse, "meter": int, "swing": int,
                "duration": float, "power": int}


@dataclass
class Library:
    """The named things that a score can use."""
    instruments: dict = field(default_factory=dict)
    figures: dict = field(default_factory=dict)
    grooves: dict = field(default_factory=dict)


def _named(table, name, what):
    if name not in table:
        raise ValueError(f"unknown {what} '{name}'")
    return table[name]


def _difficulties(word):
    names = DIFFICULTIES if word == "all" else word.split(",")
    if not set(names) <= set(DIFFICULTIES):
        raise ValueError(f"unknown difficulty in '{word}'")
    return names


def _literal_notes(word):
    matches = [NOTE.fullmatch(piece) for piece in word.split(">")]
    if not all(matches):
        raise ValueError(f"cannot read the note '{word}'")
    chain = tuple(Note(float(match[1]), int(match[2][0]), match[3]) for match in matches[1:])
    return [Note(float(matches[0][1]), int(column), matches[0][3], chain) for column in matches[0][2]]


class _LineFault(ValueError):
    """A fault in one of a section's indented lines, which is reported by its own number. The lines that the reader
    writes itself have none, and their faults are the statement's."""

    def __init__(self, number, fault):
        super().__init__(str(fault))
        self.number = number


class Reader:
    """Each `on_…` method reads the statement of that name."""

    def __init__(self, library):
        self.library = Library(dict(library.instruments), dict(library.figures), dict(library.grooves))
        self.score = Score()

    def read(self, text, origin):
        for (number, line), *body in self._blocks(text):
            try:
                self._statement(line, body)
            except (ValueError, IndexError) as error:
                raise ContentError(f"{origin}:{getattr(error, 'number', None) or number}: {error}") from None

    @staticmethod
    def _blocks(text):
        """Gives each statement as its lines, the indented ones included, each a [number, text]."""
        blocks = []
        for number, line in enumerate(text.splitlines(), 1):
            words = line.strip()
            if not words or words.startswith("# "):
                continue
            if words.startswith("|") and blocks:
                blocks[-1][-1][1] += " " + words
            elif line[0] == " " and blocks:
                blocks[-1].append([number, words])
            else:
                blocks.append([[number, words]])
        return blocks

    def _statement(self, line, body):
        keyword, _, text = line.partition(" ")
        if keyword == "section":
            self._section(text.split(), body)
        elif body:
            raise ValueError("only a section has indented lines")
        elif keyword in PLAIN_VALUES:
            setattr(self.score, keyword, PLAIN_VALUES[keyword](text))
        elif hasattr(self, f"on_{keyword}"):
            getattr(self, f"on_{keyword}")(text)
        else:
            raise ValueError(f"unknown statement '{keyword}'")

    def on_instrument(self, text):
        name, program, loudness, attack = text.split()
        self.library.instruments[name] = Instrument(int(program), float(loudness), float(attack) / 1000)

    def on_figure(self, text):
        name, notation = text.split(None, 1)
        self.library.figures[name] = parse_phrase(notation, self.score.meter)

    def on_groove(self, text):
        name, notation = text.split(None, 1)
        self.library.grooves[name] = self._groove(notation)

    def on_tempo(self, text):
        if float(text) <= 0:
            raise ValueError("a tempo must be above 0")
        self.score.tempos[self.score.length] = float(text)

    def on_loop(self, _):
        self.score.loops = True

    def on_pumpless(self, _):
        self.score.pumps = False

    def on_ratings(self, text):
        self.score.ratings = dict(zip(DIFFICULTIES, map(float, text.split())))

    def on_band(self, text):
        self.score.band.update(self._cast(text))

    def on_overload(self, text):
        self.score.overload.update(self._cast(text))

    def on_verse(self, text):
        self.score.verse_ends.append(float(text) if text else self.score.length)

    def on_rest(self, text):
        who, start, end = text.split()
        self.score.rests += [(name, float(start), float(end)) for name in _difficulties(who)]

    def on_notes(self, text):
        who, *words = text.split()
        notes = [note for word in words for note in _literal_notes(word)]
        self.score.notes += [(name, note) for name in _difficulties(who) for note in notes]

    def on_header(self, text):
        who, line = text.split(None, 1)
        self.score.headers += [(name, line) for name in ([who] if who == "song" else _difficulties(who))]

    def on_ending(self, text):
        """One bar in which everyone who played the last section holds a chord."""
        chord, note = text.split()
        before = self.score.sections[-1]
        held = {"lead": note, "bass": "1", "riff": "p", "arp": "x", "keys": "x", "pad": "x"}
        ties = " -" * (self.score.meter - 1)
        body = [f"{role} {symbol}{ties}" for role, symbol in held.items() if role in before.parts or role == "lead"]
        if "drums" in before.parts:
            body.append(f"drums kick X{ties}; crash x{ties}")
        self._section(["ending", f"shift={before.shift}"], [[None, line] for line in [f"chords {chord}", *body]])
        self.score.sections[-1].voice = before.voice

    def _cast(self, text):
        pairs = [word.split("=") for word in text.split()]
        for role, _ in pairs:
            _named(ROLES, role, "role")
        return {role: self._instrument(name) for role, name in pairs}

    def _instrument(self, word):
        match = CASTING.fullmatch(word)
        instrument = _named(self.library.instruments, match[1] if match else word, "instrument")
        return instrument._replace(octave=int(match[2] or 0), level=float(match[3] or 0))

    def _groove(self, text):
        lanes = [lane.split(None, 1) for lane in text.split(";")]
        groove = {_named(DRUMS, drum, "drum"): parse_phrase(notation, self.score.meter) for drum, notation in lanes}
        if any(symbol not in "xXo.-" for phrase in groove.values() for beat in phrase.beats for symbol in beat):
            raise ValueError("a drum plays only x, X and o")
        return groove

    def _section(self, words, body):
        score, name, section = self.score, words.pop(0), Section("")
        earlier = {other.name: other for other in score.sections}
        if words and words[0] in earlier:
            section = earlier[words.pop(0)]
        section = replace(section, name=name, start=score.length, parts=dict(section.parts), silence=0)
        options = dict(word.partition("=")[::2] for word in words)
        placed = {option: options.pop(option) for option in ("rest", "preview", "stop") if option in options}
        for option, value in options.items():
            self._option(section, option, value)
        written = set()
        for number, line in body:
            try:
                written.add(self._part(section, *line.split(None, 1)))
            except (ValueError, IndexError) as fault:
                raise _LineFault(number, fault) from None
        self._measure(section, written)
        score.sections.append(section)
        if "rest" in placed:
            self.on_rest(f"{placed['rest'] or 'all'} {section.start} {section.end}")
        if "preview" in placed or (name == "chorus" and score.preview is None):
            score.preview = section.start
        if "stop" in placed:
            section.silence, section.fill = section.silence or 1, None
            score.stops[section.end - section.silence] = float(placed["stop"])

    def _option(self, section, option, value):
        if option in ROLES and value == "-":
            section.parts.pop(option, None)
        elif option == "echo" and value in ECHOES:
            section.parts[option] = value
        elif option == "drums":
            section.parts[option] = _named(self.library.grooves, value, "groove")
        elif option in ROLES:
            section.parts[option] = _named(self.library.figures, value, "figure")
        elif option == "fill":
            section.fill = None if value == "-" else _named(self.library.grooves, value, "groove")
        elif option == "voice":
            section.voice = None if value == "-" else self._instrument(value)
        elif option == "bars":
            section.beats = int(value) * self.score.meter
        else:
            setattr(section, _named({"beats": "beats", "shift": "shift", "break": "silence"}, option, "option"),
                    int(value))

    def _part(self, section, role, text):
        """Reads one line of a section's body, and gives the role that it wrote."""
        if role == "chords":
            section.chords = tuple(tuple(bar.split(",")) for bar in text.split())
            self._check_chords(section.chords)
        elif role == "drums":
            section.parts[role] = self._groove(text)
        else:
            _named(ROLES, role, "role")
            part = section.parts[role] = parse_phrase(text, self.score.meter)
            self._check_tune(role, part)
        return role

    def _check_chords(self, chords):
        for bar in chords:
            for symbol in bar:
                self.score.key.chord(symbol)

    def _check_tune(self, role, part):
        if role in ("lead", "echo") and part not in ECHOES:
            for step in part.steps(len(part.beats)):
                self.score.key.pitch(step.symbol)

    def _measure(self, section, written):
        """Works out the section's length, and finds now whatever would stop the arranger later. The lines of its body
        were checked as they were read, so that a fault names its own line; what it took from an earlier section or
        from its options is checked here, against the key that stands now."""
        score = self.score
        if not section.chords or 0 not in score.tempos:
            raise ValueError("a section needs chords, and a tempo before it")
        if "chords" not in written:
            self._check_chords(section.chords)
        for role, part in section.parts.items():
            _named(score.band, role, "band member")
            if role not in written:
                self._check_tune(role, part)
        if section.fill:
            _named(score.band, "drums", "band member")
        tune = len(section.parts["lead"].beats) if "lead" in section.parts else 0
        section.length = section.beats or max(tune, len(section.chords) * score.meter)


def parse_score(text, library, origin):
    reader = Reader(library)
    reader.read(text, origin)
    if not reader.score.sections:
        raise ContentError(f"{origin}: a score needs a section")
    return reader.score


def read_score(path, library):
    return parse_score(path.read_text(encoding="utf-8"), library, path)


def read_library(content):
    reader = Reader(Library())
    for path in sorted(content.glob("music/shared/*.txt")):
        reader.read(path.read_text(encoding="utf-8"), path)
    return reader.library
