"""Gives the chosen sounds their columns and kinds. Nothing here ever needs more than two fingers of one hand."""
import math
from bisect import bisect_left

from .model import Note
from .rhythm import choose

COLUMNS = 4
# The rating from which each device appears.
UP_SLIDES, SIDE_SLIDES, DIAGONALS, MINES, FLICKED_HOLDS, PAIRS, ZIGZAGS, MORE_PAIRS = 2, 3, 3, 5, 6, 7, 8, 11
QUICK = 0.2  # seconds; notes this close never share a column or cross the whole field
FLICK_ROOM = 0.15  # seconds kept free around a slide on the hardest charts, and twice that on the easier ones
MINE_ROOM = 0.3  # seconds kept between a mine and any note in its column
LEAP = 4  # semitones
# Steps between the columns of notes that follow the band; each passage takes the next shape.
BAND_SHAPES = [(1, 1, 1, -1, -1, -1), (2, -1), (-1, 1, -1, -1), (-2, 1, 2, -1)]


def _stepped(column, step):
    """Moves across the field, turning back at its edges."""
    return column + step if 0 <= column + step < COLUMNS else column - step


class Stepper:
    def __init__(self, rating):
        self.rating = rating
        self.column, self.pitch, self.time = 1, None, -math.inf
        self.flick_room = FLICK_ROOM if rating >= PAIRS else 2 * FLICK_ROOM
        self.notes = []

    def add_passage(self, index, picks, next_time):
        pitches = sorted({pick.onset.pitch for pick in picks if pick.onset.pitch})
        shape = BAND_SHAPES[index % len(BAND_SHAPES)]
        slides, pairs = 1 + (self.rating >= PAIRS), (self.rating >= PAIRS) + 2 * (self.rating >= MORE_PAIRS)
        followers = [pick.onset.time for pick in picks[1:]] + [next_time]
        for count, (pick, follower) in enumerate(zip(picks, followers)):
            onset, before, after = pick.onset, pick.onset.time - self.time, follower - pick.end
            column = self._column(onset, pitches, shape[count % len(shape)], before)
            note = Note(onset.beat, column, "T")
            slide = self._slide(onset, column) if slides and before >= FLICK_ROOM and after >= self.flick_room else None
            if pick.held:
                note = note._replace(chain=self._chain(pick, column, index, after))
            elif slide:
                note, slides = note._replace(kind=slide), slides - 1
            elif pairs and (onset.crash or onset.stress > 2) and min(before, after) >= 0.75 * QUICK:
                partner = (column + 2) % COLUMNS
                if before >= QUICK or partner != self.column:
                    self.notes.append(Note(onset.beat, partner, "T"))
                    pairs -= 1
            self.notes.append(note)
            self.column, self.pitch, self.time = note.last.column, onset.pitch or self.pitch, pick.end

    def _column(self, onset, pitches, band_step, gap):
        """The tune runs from left to right as it rises."""
        if not onset.pitch:
            column = _stepped(self.column, band_step)
        else:
            spread = (pitches.index(onset.pitch) + 0.5) / len(pitches)
            column = int(spread * COLUMNS)
            if column == self.column and (onset.pitch != self.pitch or gap < QUICK):
                column = _stepped(column, -1 if onset.pitch < (self.pitch or 0) else 1)
        if gap >= QUICK:
            return column
        busy = {note.last.column for note in self.notes[-2:] if note.beat == self.notes[-1].beat}
        return min((other for other in range(COLUMNS) if other not in busy and abs(other - self.column) < 3),
                   key=lambda other: abs(other - column))

    def _slide(self, onset, column):
        """A cymbal is flicked upwards, a leap of the tune the way that the finger is already moving."""
        if onset.crash and self.rating >= UP_SLIDES:
            return "^"
        if onset.pitch and self.pitch and abs(onset.pitch - self.pitch) >= LEAP and self.rating >= SIDE_SLIDES:
            return "L" if column < self.column else "R"
        return None

    def _chain(self, pick, column, index, room):
        chain, step = [], 1 if column < COLUMNS / 2 else -1
        bends = self.rating >= DIAGONALS and index % 3 != 0
        for count, onset in enumerate(pick.held, 1):
            if bends and (self.rating >= ZIGZAGS or count == len(pick.held)):
                step = _stepped(column, step) - column
                column += step
            chain.append(Note(onset.beat, column, "V"))
        flicks = self.rating >= FLICKED_HOLDS and index % 4 == 3 and room >= self.flick_room
        last = ("^" if not bends else "R" if step > 0 else "L") if flicks else "X"
        return (*chain[:-1], chain[-1]._replace(kind=last))


def _mines(score, notes, onsets):
    """One every four bars, on a beat that the chart leaves alone and clear of the finger's way past it."""
    flat = sorted((piece for note in notes for piece in (note, *note.chain)), key=lambda piece: piece.beat)
    beats, mines = [piece.beat for piece in flat], {}
    heads = {note.beat for note in notes}
    for onset in onsets:
        at = bisect_left(beats, onset.beat)
        if onset.stress < 2 or onset.beat in heads or not 0 < at < len(flat) - 1:
            continue
        near = [piece for index, piece in enumerate(flat[max(0, at - 6):at + 6], max(0, at - 6))
                if at - 1 <= index <= at + 1 or abs(score.seconds(piece.beat) - onset.time) < MINE_ROOM]
        # A sideways flick carries the finger into the next column.
        path = [piece.column + step for piece in near for step in (0, {"L": -1, "R": 1}.get(piece.kind, 0))]
        free = [column for column in (min(path) - 1, max(path) + 1) if 0 <= column < COLUMNS]
        if free:
            mines[onset.beat // (4 * score.meter)] = [Note(onset.beat, column, "U") for column in free]
    return [mine for group in mines.values() for mine in group]


def _pumps(score, onsets, rests, written):
    """Through the first bar of a long rest, the pump calls the free hand to the avatar."""
    return [Note(onset.beat, 0, "P") for start, end in rests
            if end - start >= 2 * score.meter and end < score.length
            and not any(start <= note.beat < end for note in written)
            for onset in onsets if start <= onset.beat < start + score.meter and onset.stress >= 2]


def make_chart(score, onsets, difficulty):
    """The notes of one difficulty: those derived from the music, and those that the score writes out."""
    rating = score.ratings[difficulty]
    rests = [(start, end) for name, start, end in score.rests if name == difficulty]
    written = [note for name, note in score.notes if name == difficulty]
    # The first bar lets the player hear the tempo.
    playable = [onset for onset in onsets
                if onset.beat >= score.meter and not any(start <= onset.beat < end for start, end in rests)]
    passages, stepper = choose(score, playable, rating), Stepper(rating)
    for index, picks in enumerate(passages):
        stepper.add_passage(index, picks, passages[index + 1][0].onset.time if index + 1 < len(passages) else math.inf)
    mines = _mines(score, stepper.notes + written, playable) if rating >= MINES else []
    pumps = _pumps(score, onsets, rests, written) if score.pumps else []
    return stepper.notes + mines + pumps + written
