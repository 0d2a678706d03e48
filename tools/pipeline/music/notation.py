"""The rhythm notation of tunes, figures and grooves: a word is one beat, shared evenly by its symbols."""
import re
from typing import NamedTuple

SYMBOL = re.compile(r"[#b]?[1-9][',]*|[xXop>.-]")
REPEAT = re.compile(r"%(\d+)(?:-(\d+))?")


class Step(NamedTuple):
    beat: float
    length: float
    symbol: str


class Phrase(NamedTuple):
    """A list of beats, each a tuple of symbols."""
    beats: tuple

    def steps(self, length, swing=0):
        """The phrase repeated over `length` beats. `swing` is the note value (8 or 16) that is played long-short."""
        steps, sounding = [], False
        for beat in range(length):
            symbols = self.beats[beat % len(self.beats)]
            edges = _edges(len(symbols), swing)
            for symbol, start, end in zip(symbols, edges, edges[1:]):
                if symbol == "-":
                    if sounding:
                        steps[-1] = steps[-1]._replace(length=beat + end - steps[-1].beat)
                    continue
                sounding = symbol != "."
                if sounding:
                    steps.append(Step(beat + start, end - start, symbol))
        return steps


def _edges(count, swing):
    if (count, swing) == (2, 8):
        return [0, 2 / 3, 1]
    if (count, swing) == (4, 16):
        return [0, 1 / 3, 1 / 2, 5 / 6, 1]
    return [index / count for index in range(count + 1)]


def _beat(word):
    symbols = tuple(SYMBOL.findall(word))
    if "".join(symbols) != word or len(symbols) not in (1, 2, 3, 4, 6, 8):
        raise ValueError(f"cannot read the beat '{word}'")
    return symbols


def parse_phrase(text, meter):
    """Reads bars separated by `|`. Text without a bar line is a pattern of any length."""
    bars = []
    for bar in text.split("|"):
        if repeat := REPEAT.fullmatch(bar.strip()):
            first, last = int(repeat[1]), int(repeat[2] or repeat[1])
            if not 1 <= first <= last <= len(bars):
                raise ValueError(f"{repeat[0]} repeats a bar that is not written yet")
            bars += bars[first - 1:last]
            continue
        bars.append([_beat(word) for word in bar.split()])
        if not bars[-1] or ("|" in text and len(bars[-1]) != meter):
            raise ValueError(f"bar {len(bars)} ({bar.strip()}) has {len(bars[-1])} beats, not {meter}")
    return Phrase(tuple(beat for bar in bars for beat in bar))
