"""Keys, scale degrees and chords. Pitches are MIDI note numbers."""
import re
from typing import NamedTuple

MODES = {
    "major": (0, 2, 4, 5, 7, 9, 11),
    "minor": (0, 2, 3, 5, 7, 8, 10),
    "dorian": (0, 2, 3, 5, 7, 9, 10),
    "phrygian": (0, 1, 3, 5, 7, 8, 10),
    "lydian": (0, 2, 4, 6, 7, 9, 11),
    "mixolydian": (0, 2, 4, 5, 7, 9, 10),
}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
NUMERALS = ["i", "ii", "iii", "iv", "v", "vi", "vii"]
# What a suffix makes of a triad: its third (None leaves that to the numeral's case), its fifth and any added tones.
QUALITIES = {
    "": (None, 7), "6": (None, 7, 9), "7": (None, 7, 10), "M7": (None, 7, 11), "9": (None, 7, 10, 14),
    "M9": (None, 7, 11, 14), "add9": (None, 7, 14), "sus": (5, 7), "7sus": (5, 7, 10), "+": (4, 8),
    "o": (3, 6), "o7": (3, 6, 9), "h7": (3, 6, 10),
}
CHORD = re.compile(r"([#b]?)([iv]+|[IV]+)([^/]*)(?:/([#b]?[1-7]))?")
DEGREE = re.compile(r"([#b]?)([1-9])([',]*)")
LOWEST_TONIC = 57


def place(pitch, lowest):
    """The same note in the octave that starts at `lowest`."""
    return lowest + (pitch - lowest) % 12


def _degree(symbol):
    """(steps up the scale within one octave, accidental, octaves)"""
    match = DEGREE.fullmatch(symbol)
    if not match:
        raise ValueError(f"'{symbol}' is not a scale degree")
    octaves, steps = divmod(int(match[2]) - 1, 7)
    return steps, ACCIDENTALS[match[1]], octaves + match[3].count("'") - match[3].count(",")


class Key(NamedTuple):
    tonic: int
    scale: tuple

    @staticmethod
    def parse(text):
        match = re.fullmatch(r"([A-G])([#b]?) (\w+)", text)
        if not match or match[3] not in MODES:
            raise ValueError(f"'{text}' is not a key")
        tonic = MODES["major"]["CDEFGAB".index(match[1])] + ACCIDENTALS[match[2]]
        return Key(place(tonic, LOWEST_TONIC), MODES[match[3]])

    def shifted(self, semitones):
        return self._replace(tonic=self.tonic + semitones)

    def pitch(self, symbol):
        steps, accidental, octaves = _degree(symbol)
        return self.tonic + self.scale[steps] + accidental + 12 * octaves

    def holds(self, pitch):
        return (pitch - self.tonic) % 12 in self.scale

    def chord(self, symbol):
        match = CHORD.fullmatch(symbol)
        if not match or match[2].lower() not in NUMERALS or match[3] not in QUALITIES:
            raise ValueError(f"'{symbol}' is not a chord")
        root = self.tonic + self.scale[NUMERALS.index(match[2].lower())] + ACCIDENTALS[match[1]]
        third, *upper = QUALITIES[match[3]]
        intervals = (0, third or (4 if match[2].isupper() else 3), *upper)
        return Chord(self, root, intervals, self.pitch(match[4]) if match[4] else root)


class Chord(NamedTuple):
    key: Key
    root: int
    intervals: tuple
    bass: int

    def holds(self, pitch):
        return any((pitch - self.root - interval) % 12 == 0 for interval in self.intervals)

    def voicing(self, lowest):
        """Every chord is folded into the same octave, so the voices move by the smallest steps."""
        intervals = self.intervals[1:] if len(self.intervals) > 4 else self.intervals
        return sorted(place(self.root + interval, lowest) for interval in intervals)

    def interval(self, symbol):
        """Semitones above the root of a figure's degree: a chord tone where there is one, else the key's note."""
        steps, accidental, octaves = _degree(symbol)
        major = MODES["major"][steps]
        if accidental:
            interval = major + accidental
        elif steps in (0, 2, 4) or (steps == 6 and len(self.intervals) > 3):
            interval = self.intervals[steps // 2]
        else:
            interval = major if self.key.holds(self.root + major) else major + (1 if steps == 3 else -1)
        return interval + 12 * octaves

    def harmonise(self, pitch):
        """A second voice: a chord tone below a chord tone, a third below a passing note."""
        fits = self.holds if self.holds(pitch) else self.key.holds
        return next((pitch - drop for drop in (3, 4, 5, 8, 9, 7) if fits(pitch - drop)), pitch - 12)
