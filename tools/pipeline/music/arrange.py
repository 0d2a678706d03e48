"""Writes out every note that the band plays."""
from bisect import bisect_right
from typing import NamedTuple

from .harmony import place
from .model import DRUMS, ROLES, Instrument

DRUM_VELOCITIES = {"X": 118, "x": 98, "o": 62}
ECHO_INTERVALS = {"unison": 0, "above": 12, "below": -12}
ANTICIPATION = 0.51  # beats; a note that starts this close before a chord change and is held over it is the new chord's
EPSILON = 1e-6


class Sound(NamedTuple):
    beat: float
    length: float
    role: str
    pitch: int
    velocity: int
    voice: Instrument = None


def stress(beat, meter):
    """How strong a beat is, from 0 (between the eighths) to 3 (a bar line)."""
    position = round(beat % meter, 4)
    if position == 0:
        return 3
    if position % 1 == 0:
        return 2.5 if position * 2 == meter else 2
    return 1 if round(position % 1, 2) in (0.5, 0.67) else 0


class Arranger:
    """Arranges one section, counting beats from its start."""

    def __init__(self, score, section):
        self.score, self.section = score, section
        self.key = score.key.shifted(section.shift)
        self.changes, self.chords = [], []
        for bar in range(-(-section.length // score.meter)):
            symbols = section.chords[bar % len(section.chords)]
            for index, symbol in enumerate(symbols):
                self.changes.append(bar * score.meter - (-index * score.meter // len(symbols)))
                self.chords.append(self.key.chord(symbol))

    def chord_at(self, beat):
        return self.chords[bisect_right(self.changes, beat + EPSILON) - 1]

    def chord_under(self, step):
        return self.chord_at(step.beat + min(step.length - 2 * EPSILON, ANTICIPATION))

    def sounds(self, announced):
        """`announced`: a fill or a break led here, so the section opens on a cymbal."""
        parts, silence = self.section.parts, self.section.silence
        tunes = [sound for role in ("lead", "echo") if role in parts for sound in self._tune(role)]
        band = [sound for role in parts if ROLES[role].root for sound in self._figure(role, self._steps(parts[role]))]
        band += self._drums(parts.get("drums", {}), self.section.length)
        if announced and "drums" in parts:
            band.append(Sound(0, 1, "drums", DRUMS["crash"], DRUM_VELOCITIES["x"]))
        if self.section.fill:
            fill = self._fill()
            band = [sound for sound in band if sound.role != "drums" or sound.beat < self._fill_start()]
        else:
            fill = []
        return tunes + (self._broken_off(band) if silence else band) + fill

    def _steps(self, phrase, length=0):
        return phrase.steps(length or self.section.length, self.score.swing)

    def _sound(self, step, role, pitch):
        accent = {"X": 14, "o": -24}.get(step.symbol, 0)
        velocity = 86 + round(5 * stress(step.beat, self.score.meter)) + (6 if step.length >= 1 else 0) + accent
        voice = self.section.voice if role == "lead" else None
        return Sound(step.beat, step.length, role, pitch, velocity, voice)

    def _tune(self, role):
        part = self.section.parts[role]
        manner = part if isinstance(part, str) else "unison"
        phrase = self.section.parts.get("lead") if isinstance(part, str) else part
        for step in self._steps(phrase) if phrase else []:
            pitch = self.key.pitch(step.symbol)
            if manner == "harmony":
                yield self._sound(step, role, self.chord_under(step).harmonise(pitch))
            else:
                yield self._sound(step, role, pitch + ECHO_INTERVALS[manner])

    def _figure(self, role, steps):
        for whole in steps:
            for step in self._split_at_changes(whole):
                for pitch in self._pitches(step, role):
                    yield self._sound(step, role, pitch)

    def _split_at_changes(self, step):
        end = step.beat + step.length
        inside = self.changes[bisect_right(self.changes, step.beat + ANTICIPATION):
                              bisect_right(self.changes, end - EPSILON)]
        edges = [step.beat, *inside, end]
        return [step._replace(beat=start, length=stop - start) for start, stop in zip(edges, edges[1:])]

    def _pitches(self, step, role):
        chord, chair = self.chord_under(step), ROLES[role]
        root = place(chord.root, chair.root)
        if step.symbol in "xXo":
            return chord.voicing(chair.chord)
        if step.symbol == "p":
            return [root, root + chord.intervals[2], root + 12]
        if step.symbol == ">":
            return [place(self.chord_at((step.beat + step.length) % self.section.length).bass, chair.root) - 1]
        interval = chord.interval(step.symbol)
        return [(place(chord.bass, chair.root) if role == "bass" and interval % 12 == 0 else root) + interval]

    def _drums(self, groove, length, start=0):
        return [Sound(start + step.beat, step.length, "drums", drum, DRUM_VELOCITIES[step.symbol])
                for drum, phrase in groove.items() for step in self._steps(phrase, length)]

    def _fill_start(self):
        return self.section.length - max(len(phrase.beats) for phrase in self.section.fill.values())

    def _fill(self):
        start = self._fill_start()
        return self._drums(self.section.fill, self.section.length - start, start)

    def _broken_off(self, band):
        """The band plays up to the break, marks it with one short chord and falls silent."""
        at = self.section.length - self.section.silence
        kept = [sound._replace(length=min(sound.length, at - sound.beat)) for sound in band if sound.beat < at]
        chord, parts = self.chord_at(at), self.section.parts
        stab = {role: chord.voicing(ROLES[role].chord) for role in ("keys", "riff", "arp", "pad")}
        stab |= {"bass": [place(chord.bass, ROLES["bass"].root)], "drums": [DRUMS["kick"], DRUMS["crash"]]}
        return kept + [Sound(at, 0.5, role, pitch, 108) for role in stab if role in parts for pitch in stab[role]]


def arrange(score):
    """Every sound of a score, in order."""
    sounds = []
    for index, section in enumerate(score.sections):
        before = score.sections[index - 1]
        announced = (index > 0 or score.loops) and bool(before.fill or before.silence) and section.name != "ending"
        sounds += [sound._replace(beat=round(section.start + sound.beat, 4))
                   for sound in Arranger(score, section).sounds(announced)]
    return sorted(sounds, key=lambda sound: sound[:4])
