"""Writes a song's chart text, and the table of its sections that its pattern script reads."""
from collections import Counter

from ..jobs import ContentError, write_text
from .arrange import arrange
from .rhythm import find_onsets
from .steps import COLUMNS, make_chart

CHART_AUTHOR = "The Stage Crew"
PREVIEW_SECONDS = 16
SHORTEST_REST = 6  # beats without a note that are worth telling a pattern about


def _number(value):
    return f"{value:.4f}".rstrip("0").rstrip(".")


def make_charts(score):
    onsets = find_onsets(score, arrange(score))
    return {difficulty: make_chart(score, onsets, difficulty) for difficulty in score.ratings}


def note_lines(notes):
    """In order of beat. The head of a hold lists the line numbers of its chain."""
    pieces = sorted((piece.beat, piece.column, piece.kind, owner, order)
                    for owner, note in enumerate(notes) for order, piece in enumerate((note, *note.chain)))
    lines = {piece[3:]: line for line, piece in enumerate(pieces)}
    for beat, column, kind, owner, order in pieces:
        links = [] if order else [lines[owner, link + 1] for link in range(len(notes[owner].chain))]
        yield ",".join(map(str, [_number(beat), column, kind, 0, "", *links]))


def _block(name, lines):
    return [f"`{name}:", *lines, f"//end {name}"]


def chart_text(code, score, charts):
    def headers(owner):
        return [f"`{line}" for name, line in score.headers if name == owner]

    def pairs(table):
        return [f"{_number(beat)},{_number(value)}" for beat, value in sorted(table.items())]

    header = {"title": score.title, "title2": score.power, "artist": score.artist, "character": score.folder,
              "banner": f"banners/{code},0,0,1", "previewstart": _number(score.seconds(score.preview or score.meter)),
              "previewlength": PREVIEW_SECONDS, "offset": 0}
    lines = [f"`{key}:{value}" for key, value in header.items()] + headers("song")
    slowest, fastest = min(score.tempos.values()), max(score.tempos.values())
    for difficulty, notes in charts.items():
        lines += ["", f"//CHART - {difficulty}", f"`name:{CHART_AUTHOR}",
                  f"`chartrating:{_number(score.ratings[difficulty])}",
                  f"`lastsecond:{_number(score.seconds(score.length))}",
                  f"`displaybpm:{_number(slowest)},{_number(fastest)}", *headers(difficulty),
                  *_block("bpms", pairs(score.tempos)), *_block("stops", pairs(score.stops)),
                  *_block("notes", note_lines(notes)), "//END CHART"]
    return "\n".join(lines) + "\n"


def _rests(charts):
    spans = sorted((note.beat, note.last.beat) for notes in charts.values() for note in notes if note.kind != "P")
    reached = 0
    for start, end in spans:
        if start - reached >= SHORTEST_REST:
            yield reached, start
        reached = max(reached, end)


def sections_table(score, charts):
    def listed(numbers):
        return "{" + ", ".join(map(_number, numbers)) + "}"

    taps = Counter(note.beat for note in next(iter(charts.values())) if note.kind == "T")
    return "\n".join([
        "return {",
        f"  bpm = {_number(score.tempos[0])}, meter = {score.meter}, length = {score.length},",
        f"  verseEnds = {listed([*score.verse_ends, score.length])},",
        "  sections = {",
        *(f'    {{name = "{section.name}", from = {section.start}, to = {section.end}}},'
          for section in score.sections),
        "  },",
        "  rests = {",
        *(f"    {{from = {_number(start)}, to = {_number(end)}}}," for start, end in _rests(charts)),
        "  },",
        f"  answers = {listed(sorted(beat for beat, count in taps.items() if count == COLUMNS))},",
        "}\n"])


def write_charts(folder, code, score, _rules):
    if not score.ratings or not score.title:
        raise ContentError("a song needs a title and ratings")
    charts = make_charts(score)
    write_text(folder, f"songs/{code}/chart.txt", chart_text(code, score, charts))
    write_text(folder, f"patterns/sections/{code}.lua", sections_table(score, charts))
