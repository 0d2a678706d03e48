"""A new player on a phone, by touch alone: from a fresh profile's first load through the opening, the title, the
prologue with a name typed on the phone's keyboard, the calibration and the tutorial's lessons, which are the story's
first battle, back into the story and on to its hub; then a first song of free play with the phone locked in the middle
of it, its results, and back into the story. Nothing of the game's state is set: it is read to check what is shown, to
time a tap to the beat and to steer the avatar where a lesson asks for dodging."""

import contextlib
import time

from browser import Failure
from game import loudness
from journeys import (BOOT_SECONDS, STORY, SongClock, expect, in_hub, judgments, lock_phone, note_gestures,
                      read_story_until, resume, skip_opening, story_line, tap_when_shown, through_results,
                      wheel_at_rest)

# The name each language's player gives, and how it reaches the page's text field: typed letters, or kana composed by
# the input method and committed as kanji.
NAMES = {
    "en": {"typed": "Mika"},
    "ja": {"composed": "みか", "committed": "美香"},
}
# The element that has the focus, if it takes text: what a phone's keyboard types into.
FOCUSED_EDITOR = """(() => {
    const element = document.activeElement;
    if (!element) return null;
    const editable = element.isContentEditable || ["INPUT", "TEXTAREA"].includes(element.tagName);
    return editable ? element.tagName : null;
})()"""

# The avatar's places in the tutorial's dodging lessons, in canvas pixels above the bar.
LEFT, MIDDLE, RIGHT = (20, 350), (270, 330), (500, 350)
STEERING_FINGER = 9
NOTE_FINGERS = 8


def slash(beat, start, end):
    """A sweep across a slash note that arrives at beat."""
    return [(beat - 1, (start, 400)), (beat - 0.1, (end, 400)), (beat + 0.5, None)]


# Where the finger above the bar is from each beat on, or None for lifted: the tutorial's bullets go where it is not.
STEERING = sorted([
    (0, None),
    (38, RIGHT), (44, MIDDLE), (48, RIGHT), (56.5, LEFT), (60, RIGHT), (64, LEFT), (70, None),
    (150, RIGHT), (156, LEFT), (160, RIGHT), (164, None), *slash(167, 380, 160),
    (168, LEFT), (172, RIGHT), (176, LEFT), (188, RIGHT), (192, LEFT), (196, None), *slash(199, 160, 380),
    (200, RIGHT), (204, LEFT), (208, None), *slash(211, 160, 380),
    (223, RIGHT), (229, None),
], key=lambda step: step[0])
LESSONS = 4
# Each try of a lesson allows one more hit; a lesson seldom takes more than two here, but a busy machine that holds
# the page's frames for long may cost it more.
LESSON_TRIES = 12


def steering_at(beat):
    place = None
    for start, where in STEERING:
        if start > beat:
            break
        place = where
    return place


def type_name(game, language):
    """Taps the name field, sees that the page has an editable element in focus for the keyboard, and types."""
    tap_when_shown(game, "NameField", 10, "the name field")
    game.wait_until(lambda: game.tab.evaluate(FOCUSED_EDITOR), 5, "an editable element in the page's focus")
    name = NAMES[language]
    if "typed" in name:
        game.tab.send("Input.insertText", {"text": name["typed"]})
        wanted = name["typed"]
    else:
        composed = name["composed"]
        game.tab.send("Input.imeSetComposition",
                      {"text": composed, "selectionStart": len(composed), "selectionEnd": len(composed)})
        game.tab.send("Input.insertText", {"text": name["committed"]})
        wanted = name["committed"]
    game.wait_until(lambda: game.text("NameField/Label") == wanted, 5, f"{wanted!r} in the name field")
    game.look("naming.png")
    game.tap("Submit")
    game.wait_until(lambda: game.get("SaveManager.save.Username") == wanted, 5, "the name to be taken")
    game.wait_until(lambda: game.tab.evaluate(FOCUSED_EDITOR) is None, 5, "the keyboard to close")
    return wanted


def calibrate(game):
    """Taps with the calibration's beat, as a player taps along, until it has heard enough."""
    game.wait_until(lambda: game.get("GameState.CalibrationActive"), 30, "the calibration")
    game.look("calibration.png")
    end, tapped, clock = time.monotonic() + 90, -1, SongClock(game, "Calibration.beat")
    while game.get("CalibrationUI/NovelUI.visible"):
        if time.monotonic() > end:
            raise Failure(f"the calibration took no result from {tapped + 1} beats of taps")
        beat, _ = clock.read()  # a beat a second
        if beat >= 0 and int(beat) > tapped:
            game.press(0, (270, 200))
            game.release(0)
            tapped = int(beat)
        time.sleep(0.004)
    print(f"the calibration took {tapped + 1} beats of taps, and set the offset to "
          f"{game.get('GameState.GlobalOffset'):.3f} s", flush=True)


class Fingers:
    """The fingers of one hand on the highway, and one above the bar that steers."""

    def __init__(self, game):
        self.game = game
        self.down = set()
        self.steering = None

    def lift_all(self):
        for finger in list(self.down):
            self.game.release(finger)
        self.down.clear()
        if self.steering:
            self.game.release(STEERING_FINGER)
            self.steering = None

    def steer(self, place):
        if place == self.steering:
            return
        if place is None:
            self.game.release(STEERING_FINGER)
        elif self.steering is None:
            self.game.press(STEERING_FINGER, place)
        else:
            self.game.move(STEERING_FINGER, place)
        self.steering = place

    def play(self, gesture):
        _, action, finger, point = gesture
        finger %= NOTE_FINGERS
        if action == "press" and finger not in self.down:
            self.game.press(finger, point)
            self.down.add(finger)
        elif action == "move" and finger in self.down:
            self.game.move(finger, point)
        elif action == "release" and finger in self.down:
            self.game.release(finger)
            self.down.discard(finger)


class Notes:
    """The chart's gestures, made by the fingers as the song's time reaches each. After a verse begun again, a lesson's
    card or a pause, the song is played on from its time then."""

    def __init__(self, game, fingers):
        self.gestures = note_gestures(game.get("GameState.CurrentChart.noteData"))
        self.fingers, self.done, self.last = fingers, 0, None

    def lose_place(self):
        self.last = None

    def play(self, now, read):
        """Makes every gesture due by now, the song's time as heard; read is the clock as the last frame left it."""
        if self.last is None or read < self.last - 0.25:  # a verse begun again: its notes come again
            self.done = next((i for i, gesture in enumerate(self.gestures) if gesture[0] >= now), len(self.gestures))
        self.last = read
        while self.done < len(self.gestures) and self.gestures[self.done][0] <= now:
            self.fingers.play(self.gestures[self.done])
            self.done += 1


def close_lesson(game, lesson, tries):
    """The lesson's card, looked at and then closed with its own control once it takes a touch."""
    game.wait_until(lambda: game.get("LessonScreen.tutorialPopupTimer") >= 1, 10, f"lesson {lesson} to settle")
    game.look(f"lesson{lesson}_{tries}.png")
    control = "NoteContinueButton" if lesson == 0 else "ContinueButton"
    game.tap(control)
    game.wait_until(lambda: not game.get("GameState.TutorialMessage"), 5, f"lesson {lesson} to close")


def tutorial(game):
    """Every lesson of the tutorial, by touch: the notes played when they reach the bar, the avatar steered from the
    bullets; a lesson failed is read again and played again, as a player does."""
    game.arrive("RhythmGame", 30)
    fingers, shown, clock, pictures = Fingers(game), {}, SongClock(game), set()
    notes, end = Notes(game, fingers), time.monotonic() + 600
    while game.scene() == "RhythmGame":
        if time.monotonic() > end:
            raise Failure("the tutorial did not end in 600 s")
        if game.get("GameState.TutorialMessage"):
            fingers.lift_all()
            lesson = int(game.get("LessonScreen.tutorialLocalizeEvent.sprite").removeprefix("tutorial/lesson"))
            shown[lesson] = shown.get(lesson, 0) + 1
            if shown[lesson] > LESSON_TRIES:
                raise Failure(f"lesson {lesson} was not passed in {LESSON_TRIES} tries: {judgments(game)}")
            close_lesson(game, lesson, shown[lesson])
            notes.lose_place()
            continue
        now, read = clock.read()
        beat, bps = game.get("GameState.CurrentBeat"), game.get("GameState.CurrentBPS")
        notes.play(now, read)
        fingers.steer(steering_at(beat + (now - read) * bps))
        if read > 20 and "battle" not in pictures:
            with contextlib.suppress(Failure):
                game.look("battle.png")
            pictures.add("battle")
        time.sleep(0.004)
    fingers.lift_all()
    expect(sorted(shown), list(range(LESSONS)), "the lessons shown")
    print("how often each lesson was shown:", shown, flush=True)


# How far into the free-play song the phone is locked, in seconds of the song.
LOCK_AT = 20


def play_song(game):
    """A song of free play by touch, the notes played as they reach the bar, with the phone locked in the middle of it
    and the song resumed from the pause screen, until its results."""
    fingers, clock, locked = Fingers(game), SongClock(game), False
    notes, end = Notes(game, fingers), time.monotonic() + 400
    while game.scene() == "RhythmGame":
        if time.monotonic() > end:
            raise Failure("the song did not end in 400 s")
        now, read = clock.read()
        if not locked and read > LOCK_AT:
            fingers.lift_all()  # a thumb off the screen, to the phone's button
            game.look("song.png")
            at = lock_phone(game)
            game.look("back.png")
            resume(game, at)
            clock, locked = SongClock(game), True
            notes.lose_place()
            continue
        notes.play(now, read)
        time.sleep(0.004)
    fingers.lift_all()
    if not locked:
        raise Failure(f"the song ended before {LOCK_AT} s")


def first_song(game):
    """From the story's hub, by touch: free play, Grace's folder, her first song on EASY in angel mode, in which the
    avatar of a player who does not yet dodge cannot fall, played to its results; then back to the story's hub. Gives
    the frames of the page's recording that hold the song."""
    tap_when_shown(game, "FreePlayButton", 10, "free play")
    game.arrive("FolderSelect", 30)
    game.look("folders.png")
    tap_when_shown(game, "Folders/Grace", 10, "Grace's folder")
    game.arrive("FancySongSelect", 30)
    game.wait_until(lambda: wheel_at_rest(game), 10, "the wheel to settle")
    tap_when_shown(game, "EASY", 10, "EASY")
    tap_when_shown(game, "AngelButton", 10, "angel mode")
    game.wait_until(lambda: game.get("AngelPopup/Object.visible"), 5, "angel mode's words")
    game.look("angel.png")
    tap_when_shown(game, "AngelPopup/Close", 10, "angel mode's words to close")
    expect(game.get("GameState.GameMode"), "angel", "the mode chosen")
    bond = game.get("Wardrobe.wardrobeRecords.songFolders.Grace.totalEXP")
    tap_when_shown(game, "Play", 10, "the song's start")
    game.arrive("RhythmGame", 30)
    before = game.sound()["frames"]
    play_song(game)
    after = game.sound()["frames"]
    game.arrive("EvalScene", 30)
    played = judgments(game)
    passed = through_results(game, ("results.png", "rewards.png"))
    game.arrive("FancySongSelect", 30)
    gained = game.get("Wardrobe.wardrobeRecords.songFolders.Grace.totalEXP") - bond
    print(f"the first song {'passed' if passed else 'failed'}, judged {played}, and paid Grace {gained} bond EXP",
          flush=True)
    tap_when_shown(game, "StoryButton", 10, "the story's button")
    game.arrive(STORY, 30)
    read_story_until(game, lambda: in_hub(game), 60, "the story's hub")
    game.wait_until(lambda: not game.get("GameState.GatesClosed"), 10, "the hub's gates")
    time.sleep(1)
    game.look("hub_again.png")
    if gained <= 0:
        raise Failure("the first song paid no bond EXP")
    return before, after


def heard_out(recording, rate, frames, what):
    """That what lies between frames (first, last) of the page's recording was heard."""
    share = loudness(recording, frames=frames)
    seconds = (frames[1] - frames[0]) / rate
    print(f"recorded {seconds:.1f} s of {what}, {share:.0%} of it above -50 dBFS", flush=True)
    if seconds < 30 or share < 0.5:
        raise Failure(f"{what} was not heard: {seconds:.1f} s of it, {share:.0%} loud")


def new_player(game, language):
    game.open()
    game.wait_until(game.running, BOOT_SECONDS, "the game to start in the page")
    game.arrive("TitleScreen", BOOT_SECONDS)
    game.wait_until(lambda: game.get("VideoPlayer.time") > 1.1, 20, "the opening to play")
    game.look("opening.png")
    skip_opening(game)
    if language == "ja":
        game.tap("Language")
        game.wait_until(lambda: game.get("Engine.locale") == "ja", 5, "the title in Japanese")
        time.sleep(1)  # the language button takes another touch only once it rests
    game.look("title.png")
    expect(game.get("SaveManager.save.Username"), "", "a new player's name")
    game.tap("Start")
    game.arrive(STORY, 30)
    game.wait_until(lambda: story_line(game) or game.text("Canvas/Page"), 20, "the story's first line")
    game.look("prologue.png")
    read_story_until(game, lambda: game.get("VariableInputPanel.visible"), 180, "the name's prompt")
    name = type_name(game, language)
    game.wait_until(lambda: name in (story_line(game) or ""), 20, "the story to say the name")
    game.look("named.png")

    read_story_until(game, lambda: game.get("GameState.CalibrationActive"), 120, "the calibration")
    calibrate(game)
    before = game.sound()["frames"]
    read_story_until(game, lambda: game.scene() != STORY, 120, "the story's first battle")
    tutorial(game)
    heard = game.sound()
    game.arrive(STORY, 30)
    expect(game.get("GameState.Tutorial"), False, "a tutorial after its end")
    read_story_until(game, lambda: in_hub(game), 180, "the story's hub")
    game.wait_until(lambda: not game.get("GameState.GatesClosed"), 10, "the hub's gates")
    time.sleep(1)
    game.look("hub.png")
    expect(game.get("SaveManager.save.Chapter0Progress"), 1, "the prologue's progress")

    song = first_song(game)
    recording, rate = game.save_sound("sound.wav"), game.sound()["rate"]
    heard_out(recording, rate, (before, heard["frames"]), "the tutorial")
    heard_out(recording, rate, song, "the first song")


def phone_en(game):
    new_player(game, "en")


def phone_ja(game):
    new_player(game, "ja")


ALL = {journey.__name__: journey for journey in (phone_en, phone_ja)}
