"""Chooses the sounds that a chart asks for: the tune first, then as much of the band as the rating calls for."""
import math
from bisect import bisect_left, insort
from dataclasses import dataclass
from typing import NamedTuple

from .arrange import stress
from .model import DRUMS

# How readily the ear follows each part. A sound's rank is this plus its stress.
ROLE_RANKS = {"lead": 10, "echo": 4, "bass": 4, "riff": 4, "keys": 3.5, "arp": 3.5, "drums": 2.5}
DRUM_RANKS = {DRUMS[drum]: 5 for drum in ("kick", "snare", "clap", "floor", "low", "mid", "high", "crash")}
PHRASE_BARS = 2
SHORTEST_HOLD = 0.6  # seconds of melody note
RELEASE = 0.2  # seconds that a finger is given to leave a hold


@dataclass
class Onset:
    """A moment at which something is struck."""
    beat: float
    time: float
    stress: float
    rank: float = 0
    pitch: int = None  # of the tune
    length: float = 0  # beats, of the tune's note
    crash: bool = False


class Pick(NamedTuple):
    onset: Onset
    held: tuple = ()  # the onsets that a hold runs through

    @property
    def end(self):
        return (self.held[-1] if self.held else self.onset).time


class Passage(NamedTuple):
    """Two bars or so, which are charted as one."""
    onsets: list
    weight: float  # its seconds, scaled by how much of the band is playing


def notes_per_second(rating):
    return 0.55 + 0.33 * rating + 0.008 * rating ** 2


def shortest_gap(rating):
    """Seconds between two notes."""
    return max(0.075, 0.46 * 0.84 ** rating)


def find_onsets(score, sounds):
    onsets = {}
    for sound in sounds:
        if sound.role not in ROLE_RANKS:
            continue
        if sound.beat not in onsets:
            weight = stress(score.since_section(sound.beat), score.meter)
            onsets[sound.beat] = Onset(sound.beat, score.seconds(sound.beat), weight)
        onset, rank = onsets[sound.beat], ROLE_RANKS[sound.role]
        if sound.role == "lead":
            onset.pitch, onset.length = sound.pitch, sound.length
            rank += min(sound.length, 2)
        elif sound.role == "drums":
            rank = DRUM_RANKS.get(sound.pitch, rank)
            onset.crash |= sound.pitch == DRUMS["crash"]
        onset.rank = max(onset.rank, rank + onset.stress)
    return list(onsets.values())


def split_passages(score, onsets):
    passages = []
    for section in score.sections:
        energy = 0.55 + 0.08 * len(section.parts)
        for start in range(section.start, section.end, PHRASE_BARS * score.meter):
            end = min(section.end, start + PHRASE_BARS * score.meter)
            if inside := [onset for onset in onsets if start <= onset.beat < end]:
                passages.append(Passage(inside, energy * (score.seconds(end) - score.seconds(inside[0].beat))))
    return passages


def _on_grid(onset, rating):
    """Beginners play on the beat; off the eighths, only the tune counts until the charts get hard."""
    if rating < 3:
        return onset.stress >= 2 or (rating >= 2 and onset.length >= 1)
    return onset.stress >= 1 or rating >= (5 if onset.pitch else 8)


def _hold(score, passage, rating):
    """The passage's longest melody note as a hold, if it is long enough for one."""
    head = max((onset for onset in passage.onsets if _on_grid(onset, rating)), default=None,
               key=lambda onset: (onset.length, onset.beat))
    if not head or head.length < 1.5:
        return None
    end = score.seconds(head.beat + head.length)
    release = max(RELEASE, shortest_gap(rating))
    held = [onset for onset in passage.onsets
            if onset.stress >= 2 and head.time + RELEASE <= onset.time <= end - release]
    return Pick(head, tuple(held)) if held and end - head.time >= SHORTEST_HOLD else None


def _preferences(score, passages, rating):
    """For each passage, everything that fits the rating's shortest gap, the most musical first."""
    gap, wishes, spans, preferences = shortest_gap(rating), [], [], [[] for _ in passages]
    for index, passage in enumerate(passages):
        if hold := _hold(score, passage, rating):
            wishes.append((math.inf, index, hold))
        wishes += [(onset.rank, index, Pick(onset)) for onset in passage.onsets if _on_grid(onset, rating)]
    # Among equals the later one wins, which makes runs lead into the next bar.
    for _, index, pick in sorted(wishes, key=lambda wish: (-wish[0], -wish[2].onset.beat)):
        span = (pick.onset.time, pick.end + (max(0, RELEASE - gap) if pick.held else 0))
        at = bisect_left(spans, span)
        if (at == 0 or span[0] - spans[at - 1][1] >= gap) and (at == len(spans) or spans[at][0] - span[1] >= gap):
            insort(spans, span)
            preferences[index].append(pick)
    return preferences


def choose(score, onsets, rating):
    """The picks of each passage, in order of time."""
    passages = split_passages(score, onsets)
    chosen = []
    for passage, picks in zip(passages, _preferences(score, passages, rating)):
        quota = max(1, round(passage.weight * notes_per_second(rating)))
        if picks and picks[0].held:
            quota = max(1, quota - len(picks[0].held) // 2)
        chosen.append(sorted(picks[:quota], key=lambda pick: pick.onset.beat))
    return [picks for picks in chosen if picks]
