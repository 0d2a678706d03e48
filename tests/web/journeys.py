"""The web journeys: what a player does on a phone, by touch, against the game in its page. The names that the game
answers to are those of the playtest scripts (tests/journeys), whose steps these follow; here the game runs in real
time, so each step waits for what it needs."""

import collections
import contextlib
import time

from browser import PHONE, Failure
from game import loudness

# The first start fetches the content and compiles the module, in a browser that draws in software.
BOOT_SECONDS = 90
# The highway's buttons: the middle of a column's, in canvas pixels.
HIGHWAY_Y = 80
# A flick by note type, in canvas pixels: a thumb's short stroke that goes past the browser's touch slop (about 15 CSS
# pixels), within which a page that is slow to take its touches is handed no movement at all.
SWIPES = {4: (-40, 0), 5: (40, 0), 6: (0, 40)}
PUMP, MINE, WRONG_ANSWER = 8, 9, 0
FRAME = 1 / 60
MISS = "0"
LESSON_TRIES = 3
# A song's clock that has not moved for this long stands.
STANDING_SECONDS = 0.5


def highway_x(column):
    return 72 + 132 * column


def boot(game):
    """Opens the page and waits for the title, the opening playing."""
    game.open()
    game.wait_until(game.running, BOOT_SECONDS, "the game to start in the page")
    game.arrive("TitleScreen", BOOT_SECONDS)


def title_is_shown(game):
    return game.get("Artwork/Group.alpha") == 1


def skip_opening(game):
    game.wait_until(lambda: game.get("TitleScreen.cursedPreheatCheck") and game.get("VideoPlayer.time") > 1.1, 20,
                    "the opening to play")
    game.tap("Start")
    game.wait_until(lambda: title_is_shown(game), 5, "the title")


def enter_free_play(game):
    """From the title to the folder select, as a player who has been through the prologue."""
    if game.get("SaveManager.save.Username") == "":
        game.set("SaveManager.save.Username", "Tester")
        game.call("SaveManager.SaveData")
    game.tap("Start")
    game.arrive("FolderSelect")


def expect(value, wanted, what):
    if value != wanted:
        raise Failure(f"{what} is {value!r}, not {wanted!r}")


def title(game):
    """The page loads, the opening plays, a first tap skips it, and the title shows with its music."""
    boot(game)
    game.wait_until(lambda: game.get("VideoPlayer.time") > 1.1, 20, "the opening to play")
    game.look("opening.png")
    skip_opening(game)
    game.look("title.en.png")
    if not game.get("TitleMusic/AudioSource.isPlaying"):
        raise Failure("the title's music is not playing")
    game.wait_until(lambda: game.sound()["peak"] > 0.01, 10, "the title's music to reach the speakers")
    game.tap("Language")
    game.wait_until(lambda: game.get("Engine.locale") == "ja", 2, "the title in Japanese")
    game.look("title.ja.png")


def story(game):
    """A first launch: a tap on the title starts the story, and taps read it on."""
    boot(game)
    skip_opening(game)
    expect(game.get("SaveManager.save.Username"), "", "a new player's name")
    game.tap("Start")
    game.wait_until(lambda: game.scene() != "TitleScreen", 10, "the title to lead on")
    expect(game.scene(), "ExampleStorySelect", "where a new player is led")
    game.arrive("ExampleStorySelect")

    def line():  # the prologue opens on the page-wide printer, and goes on in the dialogue's
        return game.text("Canvas/Page"), game.get("RevealableTextPrinterPanel.PrintedText")

    for page in ("first_page.png", "second_page.png", "third_page.png", "dialogue.png"):
        game.wait_until(lambda: any(line()) and game.get("ScriptPlayer.waitingForInput")
                        and game.get("RevealableTextPrinterPanel.RevealProgress") == 1, 20,
                        "the story to wait for a tap")
        shown = line()
        game.look(page)
        # A tap while the page still fades in only hurries it, as on the desktop: a player taps again.
        for _ in range(5):
            game.tap("Continue")
            with contextlib.suppress(Failure):
                game.wait_until(lambda: line() != shown, 1.5, "the next line")
                break
        else:
            raise Failure(f"taps did not read on from {shown!r}")


def note_gestures(notes):
    """What the fingers do on the notes and when: (time, action, finger, point)."""
    gestures, finger = [], 0
    for note in notes:
        if note["prev"] >= 0 or note["iType"] in (PUMP, MINE) or note["isCorrect"] == WRONG_ANSWER:
            continue
        finger = (finger + 1) % 10
        swipe = SWIPES.get(note["iType"])
        gestures.append((note["fTime"] - (2 * FRAME if swipe else 0), "press", finger,
                         (highway_x(note["iCol"]), HIGHWAY_Y)))
        while note["next"] >= 0:
            following = notes[note["next"]]
            gestures.append(((note["fTime"] + following["fTime"]) / 2, "move", finger,
                             (highway_x(following["iCol"]), HIGHWAY_Y)))
            note = following
        if swipe:
            gestures.append((note["fTime"], "move", finger,
                             (highway_x(note["iCol"]) + swipe[0], HIGHWAY_Y + swipe[1])))
        gestures.append((note["fTime"] + 3 * FRAME, "release", finger, None))
    return sorted(gestures, key=lambda gesture: gesture[0])


class SongClock:
    """The song's time now, as a player hears it. The clock that a journey reads is the last frame's, which may be long
    gone in this browser, so the song's time now is found from how far ahead of the journey's own clock the song's has
    been at most over the last second, as each new value of it was first seen: a player hears the song as it is, not
    as the last frame drew it. A clock that stands (a countdown) is taken as it stands."""

    def __init__(self, game, name="GameState.CurrentTime"):
        self.game, self.name = game, name
        self.aheads, self.song, self.changed = collections.deque(), None, time.monotonic()

    def read(self):
        """The song's time now, and the last frame's: or of the clock that `name` reads, in its own units a second."""
        read, seen = self.game.get(self.name), time.monotonic()
        if read != self.song:
            if self.song is not None and read < self.song - 0.25:  # begun again: what came before says nothing
                self.aheads.clear()
            self.song, self.changed = read, seen
            self.aheads.append((seen, read - seen))
        while self.aheads and seen - self.aheads[0][0] > 1:
            self.aheads.popleft()
        standing = seen - self.changed > STANDING_SECONDS
        now = read if standing or not self.aheads else seen + max(ahead for _, ahead in self.aheads)
        return now, read


def play_notes_until(game, is_over, timeout):
    """Plays the chart's notes by touch, each when the song's clock reaches it, until is_over(). The game judges a
    touch at the moment that the finger came down, however late the page takes it."""
    gestures = note_gestures(game.get("GameState.CurrentChart.noteData"))
    started = game.get("GameState.CurrentTime")
    done = next((i for i, gesture in enumerate(gestures) if gesture[0] >= started), len(gestures))
    end, down, clock = time.monotonic() + timeout, set(), SongClock(game)
    while not is_over():
        if time.monotonic() > end:
            raise Failure(f"the notes were not over after {timeout} s")
        now, _ = clock.read()
        while done < len(gestures) and gestures[done][0] <= now:
            _, action, finger, point = gestures[done]
            if action == "press" and finger not in down:
                game.press(finger, point)
                down.add(finger)
            elif action == "move" and finger in down:
                game.move(finger, point)
            elif action == "release" and finger in down:
                game.release(finger)
                down.discard(finger)
            done += 1
        time.sleep(0.004)
    for finger in list(down):
        game.release(finger)


def judgments(game):
    """Every verse's count of each judgment, added up."""
    totals = {}
    for counts in game.get("GameState.JudgmentCounts"):
        for judgment, count in counts.items():
            totals[judgment] = totals.get(judgment, 0) + count
    return totals


def read_lesson(game, number, picture):
    game.wait_until(lambda: game.get("GameState.TutorialMessage"), 90, f"lesson {number}")
    control = "NoteContinueButton" if number == 0 else "ContinueButton"
    game.tap(control)
    game.wait_until(lambda: game.get("LessonScreen.tutorialLocalizeEvent.sprite") == f"tutorial/lesson{number}", 5,
                    f"lesson {number}'s picture")
    # The lesson can be dismissed once it has been up for some frames, which are fewer a second in this browser.
    game.wait_until(lambda: game.get("LessonScreen.tutorialPopupTimer") >= 1, 10, f"lesson {number} to settle")
    game.look(picture)
    game.tap(control)
    game.wait_until(lambda: not game.get("GameState.TutorialMessage"), 5, f"lesson {number} to close")
    expect(game.get("GameState.CurrentVerse"), number, "the verse")


def tutorial(game):
    """The tutorial's first lesson, its notes played by touch, passes on to the second."""
    boot(game)
    skip_opening(game)
    enter_free_play(game)
    game.tap("Tutorial")
    game.arrive("RhythmGame")
    read_lesson(game, 0, "notes.png")
    # Too many misses bring the lesson back, as a player on a slow page may see: a player plays it again.
    for attempt in range(1, LESSON_TRIES + 1):
        play_notes_until(game, lambda: game.get("GameState.TutorialMessage"), 120)
        counts = judgments(game)
        print(f"the first lesson's judgments, try {attempt}:", counts, flush=True)
        if game.get("LessonScreen.tutorialLocalizeEvent.sprite") != "tutorial/lesson0":
            break
        read_lesson(game, 0, f"notes_again_{attempt}.png")
    else:
        raise Failure(f"the first lesson was not passed in {LESSON_TRIES} tries")
    notes = sum(counts.values())
    if not notes or counts.get(MISS, 0) > notes / 2:
        raise Failure(f"the lesson passed with its notes unplayed: {counts}")
    read_lesson(game, 1, "dodging.png")


def wheel_at_rest(game):
    return game.get("SongWheel.currentScroll") == game.get("SongWheel.targetScroll")


def open_grace_songs(game):
    """From the page's first load to Grace's song select, its wheel at rest."""
    boot(game)
    skip_opening(game)
    enter_free_play(game)
    game.set("GameState.Folder", "Grace")
    game.call("Engine.LoadScene", "FancySongSelect")
    game.arrive("FancySongSelect")
    game.wait_until(lambda: wheel_at_rest(game), 5, "the wheel to settle")


def song(game):
    """A song plays to its results, and its sound comes out of the page."""
    open_grace_songs(game)
    game.look("song_select.png")
    game.tap("NORMAL")
    game.tap("Play")
    game.set("GameState.autoplay", True)
    game.set("GameState.invuln", True)
    game.arrive("RhythmGame")
    before = game.sound()["frames"]
    # The song's music is decoded ahead from the scene's start, so the mixer should never come to a part that is not.
    late = game.get("Engine.lateSoundSamples")
    late_in_song = []

    def results():
        if game.scene() == "EvalScene":
            return True
        late_in_song.append(game.get("Engine.lateSoundSamples") - late)
        return False

    game.wait_until(lambda: game.get("GameState.CurrentTime") > 20, 60, "twenty seconds of the song")
    game.look("battle.png")
    game.wait_until(results, 400, "the results")
    heard = game.sound()
    time.sleep(2.5)
    game.look("results.png")

    recording = game.save_sound("song.wav")
    seconds = (heard["frames"] - before) / heard["rate"]
    share = loudness(recording)
    print(f"recorded {seconds:.1f} s of the song: rms {heard['rms']:.4f}, peak {heard['peak']:.3f}, "
          f"{share:.0%} of it above -50 dBFS", flush=True)
    if seconds < 20 or heard["peak"] < 0.05 or share < 0.5:
        raise Failure(f"the song was not heard: {seconds:.1f} s, peak {heard['peak']:.3f}, {share:.0%} loud")
    # How many come late depends on how busy the machine is, which bench/web_figures.py measures: told, not judged.
    print(f"the mixer came to {late_in_song[-1]} samples of the song before they were decoded", flush=True)
    # Notes play themselves only within the best window, which a long frame of this browser's drawing may step over.
    print("the song's judgments:", judgments(game), flush=True)


def battle_state(game):
    """What moves in a battle: the song's clock, the judgments and the bullets."""
    return (game.get("GameState.CurrentTime"), judgments(game), game.get("DanmakuManager.bulletPositions"))


# A locked phone suspends the page's sound, as the page's own script sees it.
SUSPEND_SOUND = "Module.SDL2.audioContext.suspend().then(() => Module.SDL2.audioContext.state)"
LOCKED_SECONDS = 10


def lock_phone(game):
    """Locks the phone for ten seconds in the middle of a battle: the page hidden behind another tab, its sound
    suspended and the page then frozen, as a locked phone has them. While it is hidden the song's clock, its judgments
    and its bullets stand still, and once it shows again the pause screen is up over the battle as it stood. Gives the
    song's time at the lock."""
    game.tab.hide()
    expect(game.get("GameState.paused"), True, "the battle once the page is hidden")
    hidden = battle_state(game)
    expect(game.tab.evaluate(SUSPEND_SOUND), "suspended", "the sound of a locked phone")
    time.sleep(2)  # the page's timers still run while it is hidden, but no frame does
    expect(battle_state(game), hidden, "the battle while the page is hidden")
    game.tab.freeze()
    time.sleep(LOCKED_SECONDS)
    game.tab.show()

    game.wait_until(lambda: game.get("PauseScreen.shown"), 5, "the pause screen after the page shows again")
    game.wait_until(lambda: game.tab.evaluate("Module.SDL2.audioContext.state") == "running", 5, "the sound to resume")
    time.sleep(1)
    expect(battle_state(game), hidden, "the battle back from the lock")
    return hidden[0]


def resume(game, clock):
    """Resumes from the pause screen, and sees the song go on from clock, the song's time when it stopped, with its
    music beside it."""
    game.tap("Pause/Fade/Right")
    game.wait_until(lambda: game.get("GameState.CurrentTime") > clock + 1, 20, "the song to go on")
    now, music = game.get("GameState.CurrentTime"), game.get("GameManager.music.time")
    if now > clock + 3 or abs(music - now) > 0.25:
        raise Failure(f"the song went on from {clock:.2f} s at {now:.2f} s, its music at {music:.2f} s")


def lock(game):
    """A phone locked in the middle of a battle for ten seconds, and unlocked: the song goes on from the pause screen
    where it was, the music with it."""
    open_grace_songs(game)
    game.tap("NORMAL")
    game.tap("Play")
    game.set("GameState.autoplay", True)
    game.set("GameState.invuln", True)
    game.arrive("RhythmGame")
    game.wait_until(lambda: game.get("GameState.CurrentTime") > 15 and game.get("DanmakuManager.bulletCount"), 60,
                    "bullets in flight fifteen seconds into the song")
    clock = lock_phone(game)
    game.look("back.png")
    resume(game, clock)


def save(game):
    """What the player changes, by touch or through the game's own calls, is saved in the browser, and found again
    after a reload."""
    boot(game)
    skip_opening(game)
    game.tap("Language")
    game.wait_until(lambda: game.get("SaveManager.save.Locale") == "ja", 5, "the language to be kept")
    game.set("SaveManager.save.Username", "Ada")
    game.call("SaveManager.SaveData")
    game.call("GameState.loadSettings")
    game.set("GameState.MusicVolume", 80)
    game.call("GameState.saveSettings")
    game.settle_saves()
    game.look("saved.png")

    game.reload()
    game.wait_until(game.running, BOOT_SECONDS, "the game to start again")
    game.arrive("TitleScreen", BOOT_SECONDS)
    expect(game.get("SaveManager.save.Username"), "Ada", "the name after a reload")
    expect(game.get("Engine.locale"), "ja", "the language after a reload")
    game.call("GameState.loadSettings")
    expect(game.get("GameState.MusicVolume"), 80, "the music's volume after a reload")
    skip_opening(game)
    game.tap("Start")
    game.arrive("FolderSelect")
    game.look("free_play.png")


# The story, as tests/journeys/support/story.lua reads it.
STORY = "ExampleStorySelect"
# How the lines after chapter1_1's two labels begin: the battle again after a loss, and the story on after a win.
BEFORE_BATTLE, AFTER_BATTLE = "This is a library.", "All right, it was me."


def story_line(game):
    return game.get("RevealableTextPrinterPanel.PrintedText")


def in_hub(game):
    return game.scene() == STORY and game.call("Novel.GetVariable", "StoryUISetting") == "Buttons"


def at_battle(game):
    return game.scene() == STORY and game.get("Briefing/Object.visible")


def tap_when_shown(game, path, timeout, what):
    """Taps an object as soon as a finger can reach it: a panel that is still coming in covers it or hides it."""
    def tapped():
        with contextlib.suppress(Failure):
            game.tap(path)
            return True
        return False
    game.wait_until(tapped, timeout, what)


def tap_until(game, path, done, timeout, what):
    """Taps an object until done(), giving each tap a moment to take: one that comes too early does nothing."""
    def tapped():
        with contextlib.suppress(Failure):
            game.tap(path)
            game.wait_until(done, 1.5, what)
            return True
        return False
    game.wait_until(tapped, timeout, what)


def read_story_until(game, done, timeout, what):
    """Taps the story on, on its text or on a choice's first option, until done()."""
    end = time.monotonic() + timeout
    while not done():
        if time.monotonic() > end:
            raise Failure(f"the story did not come to {what} in {timeout} s; it is at {story_line(game)!r}")
        with contextlib.suppress(Failure):  # what a tap lands on may go away under it, as the page takes it
            if game.get("ButtonList/ChoicePanel.visible"):
                game.tap("Option1")
            elif game.get("ScriptPlayer.waitingForInput") and not game.get("GameState.GatesClosed"):
                game.tap("Continue")
            else:
                time.sleep(0.05)


def hear_out(game):
    """The line on the screen once it has been printed whole."""
    game.wait_until(lambda: story_line(game) and game.get("RevealableTextPrinterPanel.RevealProgress") == 1, 20,
                    "a line of the story to be printed")
    return story_line(game)


def skip_prologue(game):
    """As the desktop's journeys skip it: a named player who has been through the prologue, whose folders have the
    levels that the first chapter asks for, enters the story afresh."""
    for name in ("Grace", "Sera", "Zadadu", "Hakuno"):
        while (game.get(f"Wardrobe.wardrobeRecords.songFolders.{name}.level") < 4
               and game.call("Wardrobe.gainFolderEXP", name, 50) <= 0):
            pass
    game.call("Wardrobe.saveWardrobeData")
    for field, value in (("Username", "Pip"), ("JokerName", "Pip"), ("Chapter0Progress", 4)):
        game.set(f"SaveManager.save.{field}", value)
    game.call("SaveManager.SaveData")
    game.call("Engine.LoadScene", STORY)
    game.wait_until(lambda: in_hub(game) and not game.get("GameState.GatesClosed"), 30, "the story's hub")


def play_part(game, script):
    """From the hub, by touch: the story's map, its chapters, the part and its start."""
    tap_when_shown(game, "StoryButton", 10, "the story's map")
    tap_when_shown(game, "ChaptersTab", 10, "the map's chapters")
    tap_when_shown(game, script, 10, f"the part {script}")
    tap_when_shown(game, "PlayChapter", 10, f"{script}'s start")
    game.wait_until(lambda: not in_hub(game), 10, f"{script} to start")


def through_results(game, pictures=()):
    """From the results' first frame, their two panes looked at as a player looks and tapped on, until they lead
    away. Gives whether the song was passed."""
    game.wait_until(lambda: not game.get("EvalScene.sceneTransition"), 20, "the results to come in")
    passed = game.get("EvalScene.passed")
    time.sleep(2.5)  # as a player looks at the grade while it is stamped
    if pictures:
        game.look(pictures[0])
    # The results take a tap only once they have come in and their panes stand still.
    tap_until(game, "GradePane/Next", lambda: game.get("EvalScene.swappingPanes"), 20, "the results' rewards")
    game.wait_until(lambda: not game.get("EvalScene.swappingPanes"), 10, "the rewards to come in")
    game.wait_until(lambda: not game.get("EvalScene.levelUp") or game.get("LootPane.levelUpFlash.color")[3] == 0, 5,
                    "a level's flash to fade")
    if pictures:
        game.look(pictures[1])
    tap_until(game, "LootPane/Next", lambda: game.scene() != "EvalScene" or game.get("EvalScene.sceneTransition"),
              20, "the results to lead on")
    return passed


def fight(game, win, pictures):
    """From the screen before a battle, through the battle and its results, back to the story: a win by autoplay,
    the avatar kept alive since some shots hurt even the invulnerable; a loss with no note played. Gives what was
    heard of the battle."""
    # The battle takes these as it starts, which is sooner than a step here comes to after the tap.
    game.set("GameState.autoplay", win)
    game.set("GameState.invuln", win)
    tap_when_shown(game, "Briefing/Start", 10, "the battle's start")
    with contextlib.suppress(Failure):
        game.wait_until(lambda: game.scene() != STORY or game.get("FPopup/Object.visible"), 5, "the battle to start")
    if game.scene() == STORY and game.get("FPopup/Object.visible"):
        tap_when_shown(game, "FPopup/Confirm", 5, "the popup's confirmation")
    game.arrive("RhythmGame", 30)
    expect(game.get("GameState.autoplay"), win, "autoplay in the battle")
    expect(game.get("GameState.StoryBattle"), True, "a story battle")
    before = game.sound()["frames"]

    def over():
        if win:
            game.set("Player.life", game.get("Player.maxLife"))
        return game.scene() == "EvalScene"
    if pictures:
        game.wait_until(lambda: over() or game.get("GameState.CurrentTime") > 15, 60, "fifteen seconds of battle")
        game.look(pictures[0])
    game.wait_until(over, 300, "the battle's results")
    heard = game.sound()
    heard["battle"] = (before, heard["frames"])
    expect(through_results(game, pictures[1:]), win, "the battle passed")
    game.arrive(STORY, 30)
    return heard


def story_battle(game):
    """A first launch: the title's tap starts the story, which is read by taps; past the prologue, the first battle
    of the first chapter is lost and then won, and the story goes on after each as it should, its sound heard."""
    boot(game)
    skip_opening(game)
    expect(game.get("SaveManager.save.Username"), "", "a new player's name")
    game.tap("Start")
    game.arrive(STORY)
    start = story_line(game)
    read_story_until(game, lambda: story_line(game) and story_line(game) != start, 60, "its second line")
    game.look("story.png")

    skip_prologue(game)
    play_part(game, "chapter1_1")
    read_story_until(game, lambda: at_battle(game), 120, "the battle")
    # The screen before the battle comes in with a flash, which takes no touch while it is bright.
    game.wait_until(lambda: game.get("StoryBattleSelect.flashImage.color")[3] == 0, 10, "the battle's flash to fade")
    game.look("briefing.png")

    fight(game, False, ())
    expect(hear_out(game).startswith(BEFORE_BATTLE), True, f"that a lost battle leads back to {BEFORE_BATTLE!r}")
    expect(game.get("GameState.StoryBattle"), True, "a story battle after a loss")
    expect(game.get("SaveManager.save.ContinueChapter"), "chapter1_1", "the part to go on with")
    game.look("lost.png")

    read_story_until(game, lambda: at_battle(game), 60, "the battle again")
    heard = fight(game, True, ("battle.png", "results.png", "rewards.png"))
    line = hear_out(game)
    game.look("story_on.png")
    expect(line.startswith(AFTER_BATTLE), True, f"that {line!r} after a won battle begins {AFTER_BATTLE!r}")
    expect(game.get("GameState.StoryBattle"), False, "a story battle after a win")
    expect(game.get("GameState.Folder"), "None", "the folder after a won battle")
    expect(game.get("Wardrobe.tempOutfitID"), -1, "the outfit lent for the battle")

    # The recording holds the whole run; the won battle is the part between its start and its results.
    share = loudness(game.save_sound("story_battle.wav"), frames=heard["battle"])
    seconds = (heard["battle"][1] - heard["battle"][0]) / heard["rate"]
    print(f"recorded {seconds:.1f} s of the won battle, {share:.0%} of it above -50 dBFS", flush=True)
    if seconds < 30 or share < 0.5:
        raise Failure(f"the battle was not heard: {seconds:.1f} s of it, {share:.0%} loud")


# Whether the page's focus is on something that takes typing, as a phone's keyboard needs.
EDITABLE = """(element => !!element && (element.isContentEditable || ['INPUT', 'TEXTAREA'].includes(element.tagName)))
    (document.activeElement)"""


def naming(game):
    """A new player names themself on the phone's keyboard, by touch alone: a tap on the name field focuses an editable
    element of the page, which is what opens the keyboard, and what the keyboard types, erases and composes through its
    input method reaches the field; OK then takes the name, the keyboard goes, and the story goes on with it."""
    boot(game)
    skip_opening(game)
    game.tap("Start")
    game.arrive(STORY)
    read_story_until(game, lambda: game.get("VariableInputPanel.visible"), 120, "the name prompt")
    game.wait_until(lambda: game.get("VariableInputUI/Group.alpha") == 1, 5, "the name prompt to show")
    game.tap("NameField")
    game.wait_until(lambda: game.tab.evaluate(EDITABLE), 5, "an editable element in the page to have the focus")

    # A key's press and release come in frames of their own, which are few a second in this browser.
    def field_reads(wanted, what):
        with contextlib.suppress(Failure):
            return game.wait_until(lambda: game.get("NameField/TextField.text") == wanted, 20, what)
        raise Failure(f"the field reads {game.get('NameField/TextField.text')!r} {what}, not {wanted!r}")

    game.tab.send("Input.insertText", {"text": "Mika"})
    field_reads("Mika", "once typed")

    # The player puts the keyboard away with the phone's own key, which leaves the element its focus: the page sees only
    # its visible height fall as the keyboard comes up and grow back as it goes. That ends the edit, as Escape does at a
    # desk, with the name kept; a tap on the field brings the keyboard back.
    game.tab.send("Emulation.setDeviceMetricsOverride", {**PHONE, "height": PHONE["height"] * 9 // 16})
    time.sleep(1)
    expect(bool(game.tab.evaluate(EDITABLE)), True, "the page's focus while the keyboard is up")
    game.tab.send("Emulation.setDeviceMetricsOverride", PHONE)
    game.wait_until(lambda: not game.tab.evaluate(EDITABLE), 5, "the page's element to let go of the focus")
    game.wait_until(lambda: not game.get("NameField/Caret/Object.visible"), 5, "the edit to end")
    field_reads("Mika", "once the keyboard is put away")
    game.tap("NameField")
    game.wait_until(lambda: game.tab.evaluate(EDITABLE), 5, "the focus back on the page's element")
    game.wait_until(lambda: game.get("NameField/Caret/Object.visible"), 5, "the edit to begin again")
    expect(game.get("Submit/Button.interactable"), True, "OK for a name")
    backspace = {"key": "Backspace", "code": "Backspace", "windowsVirtualKeyCode": 8}
    for _ in range(2):
        game.tab.send("Input.dispatchKeyEvent", {"type": "rawKeyDown", **backspace})
        game.tab.send("Input.dispatchKeyEvent", {"type": "keyUp", **backspace})
    field_reads("Mi", "after two erasures")
    game.tab.send("Input.insertText", {"text": "ka Sun"})
    field_reads("Mika Sun", "after a paste")
    for _ in range(8):
        game.tab.send("Input.dispatchKeyEvent", {"type": "rawKeyDown", **backspace})
        game.tab.send("Input.dispatchKeyEvent", {"type": "keyUp", **backspace})
    field_reads("", "erased")

    # Kana, then the kanji that the input method offers for them, then committed.
    game.tab.send("Input.imeSetComposition", {"text": "みか", "selectionStart": 2, "selectionEnd": 2})
    field_reads("みか", "while composing")
    game.tab.send("Input.imeSetComposition", {"text": "美香", "selectionStart": 2, "selectionEnd": 2})
    field_reads("美香", "with the kanji chosen")
    game.tab.send("Input.insertText", {"text": "美香"})
    field_reads("美香", "committed")
    game.look("named.png")

    game.tap("Submit")
    game.wait_until(lambda: not game.get("VariableInputPanel.visible"), 5, "the prompt to close")
    expect(game.get("SaveManager.save.Username"), "美香", "the name kept")
    game.wait_until(lambda: not game.tab.evaluate(EDITABLE), 5, "the page's element to let the keyboard go")
    game.wait_until(lambda: "美香" in (story_line(game) or ""), 20, "the story to go on with the name")
    game.look("story_on.png")


ALL = {journey.__name__: journey for journey in (title, story, tutorial, song, lock, save, story_battle, naming)}
