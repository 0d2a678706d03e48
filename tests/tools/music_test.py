"""The music pipeline, and what the game needs of the scores in content/."""
import sys
import tempfile
import unittest
from array import array
from collections import Counter
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "tools"))

from pipeline.jobs import ContentError, run
from pipeline.music import audio_job
from pipeline.music.arrange import arrange
from pipeline.music.export import chart_text, make_charts, note_lines
from pipeline.music.render import RATE
from pipeline.music.score import parse_score, read_library, read_score

LIBRARY = read_library(PROJECT / "content")
BAND = "title Test\ntempo 120\nratings 1\nband lead=marimba bass=upright\n"


def score_of(text):
    return parse_score(BAND + text, LIBRARY, "test.txt")


def decoded(score):
    job = audio_job("clip", score)
    with tempfile.TemporaryDirectory() as folder:
        job.function(Path(folder), *job.arguments)
        return array("f", run("ffmpeg", "-i", f"{folder}/clip.ogg", "-ac", 1, "-f", "f32le", "-").stdout)


class Scores(unittest.TestCase):
    def test_tunes_follow_the_key_and_figures_the_chords(self):
        score = score_of("key A minor\nswing 8\nsection a shift=2\n chords i,V\n lead 1 -3 - #7,\n bass 1 - - 3")
        self.assertCountEqual([(sound.beat, sound.role, sound.pitch) for sound in arrange(score)],
                              [(0, "bass", 35), (0, "lead", 59), (1.6667, "lead", 62), (2, "bass", 42),
                               (3, "bass", 46), (3, "lead", 58)])

    def test_a_fault_is_reported_with_its_line(self):
        # A section's indented lines are named by their own number, not by the section's.
        for text, line, message in [("section a\n chords I\n lead 1 2 3 4 | 1 2", 7, "bar 2 (1 2) has 2 beats, not 4"),
                                    ("section a\n lead 1 2 3 4\n chords H", 7, "'H' is not a chord"),
                                    ("section a\n chords I\n lead 1 2 x 4", 7, "'x' is not a scale degree"),
                                    ("section a keys=hold\n chords I", 5, "unknown band member 'keys'"),
                                    # A tune that the section line names is the section line's.
                                    ("figure odd 1 x 3 4\nsection a lead=odd\n chords I", 6,
                                     "'x' is not a scale degree"),
                                    ("band pad=kazoo", 5, "unknown instrument 'kazoo'"),
                                    ("notes ez 4:7T", 5, "cannot read the note '4:7T'")]:
            with self.subTest(text), self.assertRaises(ContentError) as caught:
                score_of(text)
            self.assertEqual(str(caught.exception), f"test.txt:{line}: {message}")

    def test_written_notes_and_headers_reach_the_chart(self):
        score = score_of("rest all 0 8\nnotes ez 4:0T>5:1V>6:2X 4.5:23T\nheader all brainshower\n"
                         "section a bars=2 bass=beats\n chords I")
        text = chart_text("test", score, make_charts(score))
        self.assertIn("`brainshower\n", text)
        self.assertIn("`notes:\n4,0,T,0,,3,4\n4.5,2,T,0,\n4.5,3,T,0,\n5,1,V,0,\n6,2,X,0,\n//end notes", text)


class Audio(unittest.TestCase):
    def test_notes_sound_on_time_through_a_stop_and_a_tempo_change(self):
        samples = decoded(score_of("section a stop=0.75\n chords I\n lead . 8 . .\n"
                                   "tempo 60\nsection b\n chords I\n lead . 8 . ."))
        self.assertLess(max(map(abs, samples)), 1)
        for due in (0.5, 3.75):
            heard = next(at for at in range(int((due - 0.2) * RATE), len(samples)) if abs(samples[at]) > 0.1)
            self.assertAlmostEqual(heard / RATE, due, delta=0.006)

    def test_a_loop_rings_on_into_its_own_start(self):
        samples = decoded(score_of("loop\nsection a voice=harp\n chords I\n lead . . . .8"))
        self.assertEqual(len(samples), 2 * RATE)
        self.assertGreater(max(samples[:RATE // 20]), 0.01)


class Songs(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        paths = PROJECT.glob("content/songs/*/score.txt")
        cls.scores = {path.parent.name: read_score(path, LIBRARY) for path in paths}
        cls.charts = {code: make_charts(score) for code, score in cls.scores.items()}

    def derived_charts(self):
        for code, score in self.scores.items():
            for difficulty, notes in self.charts[code].items():
                derived = [note for note in notes if note.kind != "P" and (difficulty, note) not in score.notes]
                yield f"{code} {difficulty}", score, score.ratings[difficulty], derived

    def test_every_note_lands_on_a_sound(self):
        for name, score, _, notes in self.derived_charts():
            beats = {piece.beat for note in notes for piece in (note, *note.chain)}
            self.assertEqual(beats - {sound.beat for sound in arrange(score)}, set(), name)

    def test_one_hand_can_play_every_chart(self):
        for name, _, rating, notes in self.derived_charts():
            places = Counter(piece[:2] for note in notes for piece in (note, *note.chain))
            self.assertLessEqual(max(places.values(), default=0), 1, name)
            played = [note for note in notes if note.kind != "U"]
            fingers = Counter(note.beat for note in played)
            self.assertLessEqual(max(fingers.values(), default=0), 1 if rating < 7 else 2, name)
            for hold in (note for note in played if note.chain):
                self.assertEqual([note for note in played if hold.beat <= note.beat <= hold.last.beat], [hold], name)

    def test_charts_rise_in_difficulty(self):
        for code, charts in self.charts.items():
            counts = [sum(1 + len(note.chain) for note in notes if note.kind not in "PU") for notes in charts.values()]
            self.assertEqual(counts, sorted(set(counts)), code)

    def test_every_conqueror_trial_has_three_songs(self):
        songs = Counter(rating for score in self.scores.values() for rating in set(score.ratings.values()))
        for level in [*range(1, 11), 10.5, 11, 11.5, 12, 12.5, 13]:
            self.assertGreaterEqual(songs[level], 3, level)

    def test_the_lessons_begin_at_the_notes_that_the_tutorial_resumes_from(self):
        beats = [float(line.split(",")[0]) for line in note_lines(self.charts["tutorial"]["ez"])]
        starts = [sum(beat < end for beat in beats) for end in self.scores["tutorial"].verse_ends]
        self.assertEqual(starts, [14, 29, 72])


if __name__ == "__main__":
    unittest.main()
