"""What a score consists of once it has been read."""
from dataclasses import dataclass, field
from typing import NamedTuple

from .harmony import Key

DIFFICULTIES = ("ez", "nm", "hd", "ov")


class Role(NamedTuple):
    """A chair in the band."""
    level: float  # dB against the lead, for one note
    pan: int  # 0 left to 127 right
    reverb: int
    gate: float  # the share of a note's length that sounds
    root: int = 0  # the lowest root of a figure
    chord: int = 0  # the lowest note of a chord


ROLES = {
    "lead": Role(0, 64, 50, 0.96),
    "echo": Role(-6, 48, 70, 0.96),
    "bass": Role(-3, 64, 0, 0.88, root=33, chord=45),
    "keys": Role(-9, 40, 45, 0.9, root=45, chord=53),
    "riff": Role(-8, 90, 30, 0.85, root=40, chord=52),
    "arp": Role(-9, 84, 75, 0.9, root=57, chord=64),
    "pad": Role(-14, 60, 90, 1, root=48, chord=55),
    "drums": Role(-4, 64, 25, 1),
}

DRUMS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "brush": 40, "floor": 41, "hat": 42, "pedal": 44, "low": 45,
    "open": 46, "mid": 47, "crash": 49, "high": 50, "ride": 51, "bell": 53, "tambourine": 54, "cowbell": 56,
    "bongo": 60, "conga": 63, "tumba": 64, "shaker": 70, "clave": 75, "block": 76, "triangle": 81, "castanet": 85,
}


class Instrument(NamedTuple):
    program: int
    loudness: float  # LUFS of a reference phrase, by which the instruments are evened out
    attack: float  # seconds by which a note is started early, so that it is heard on its beat
    octave: int = 0
    level: float = 0


class Note(NamedTuple):
    """A chart note. A hold is a tap followed by its `chain` of further notes."""
    beat: float
    column: int
    kind: str
    chain: tuple = ()

    @property
    def last(self):
        return self.chain[-1] if self.chain else self


@dataclass
class Section:
    name: str
    start: int = 0
    length: int = 0
    beats: int = 0  # the length, where the score gives it
    chords: tuple = ()  # per bar, the chord symbols that share it
    parts: dict = field(default_factory=dict)  # by role: a phrase, a groove (phrases by drum) or an echo's manner
    voice: Instrument = None  # stands in for the band's lead
    fill: dict = None
    shift: int = 0
    silence: int = 0  # beats at the end for which the band breaks off

    @property
    def end(self):
        return self.start + self.length


@dataclass
class Score:
    title: str = ""
    artist: str = ""
    folder: str = ""
    key: Key = Key.parse("C major")
    meter: int = 4
    swing: int = 0
    loops: bool = False
    pumps: bool = True  # whether long rests are given pump notes
    duration: float = 0
    power: int = 0
    preview: int = None
    ratings: dict = field(default_factory=dict)
    band: dict = field(default_factory=dict)
    overload: dict = field(default_factory=dict)
    sections: list = field(default_factory=list)
    tempos: dict = field(default_factory=dict)  # BPM by beat
    stops: dict = field(default_factory=dict)  # seconds by beat
    verse_ends: list = field(default_factory=list)  # all but the last, which is the end of the piece
    rests: list = field(default_factory=list)  # (difficulty, first beat, end beat)
    notes: list = field(default_factory=list)  # (difficulty, Note)
    headers: list = field(default_factory=list)  # (difficulty or "song", line)

    @property
    def length(self):
        return self.sections[-1].end if self.sections else 0

    def since_section(self, beat):
        """Bars are counted from the start of each section, which may follow one of an odd length."""
        return beat - max(section.start for section in self.sections if section.start <= beat)

    def seconds(self, beat):
        """When a beat sounds. As in the game, the clock dwells on a stop after that beat's notes."""
        time, remaining = sum(length for start, length in self.stops.items() if start < beat), beat
        for start in sorted(self.tempos, reverse=True):
            if remaining > start:
                time += (remaining - start) * 60 / self.tempos[start]
                remaining = start
        return time
