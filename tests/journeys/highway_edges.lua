-- The note field where it is easiest to get wrong, and the ways in and out of a song.
local expect = require("support.expect")
local highway = require("support.highway")
local at, x, y = highway.at, highway.x, highway.y
highway.dress()

-- A hold that was let go cannot be caught again, even by its own finger. One let go just after a piece was armed still
-- scores that piece. A chain whose head was missed is anyone's.
highway.play("1,0,T,1  3,0,X   4,1,T,3,4  5,1,V  6,1,X   7,2,T,6  8,2,X")
at(1) press(0, x(0), y) at(2) release(0) at(2.5) press(0, x(0), y) at(3.5) release(0)
at(4) press(0, x(1), y) at(5, -80) wait(0.02) release(0)
at(7.6) press(0, x(2), y) at(8.5) release(0)
expect.equal(highway.counts(), "2 0 0 2 3", "after broken holds, the judgments")

-- A resting finger sets a mine off; one that came down above the bar does not.
highway.play("1,0,U  2,3,U")
at(0) press(0, x(0), y) press(1, x(3), 400) at(0.5) move(1, x(3), y) at(3) release(0) release(1)
expect.equal(get("GameState.DanmakuHits"), 1, "mines set off")

-- More notes than a pool holds, at a tempo where their windows outlast their beat on the field, are each missed once.
-- A note of no known kind adds no health.
set("GameState.GameMode", "angel")
highway.play(("4,0,T "):rep(70) .. "5,0,Q", {bpm = 900})
set("Player.heldBursts", 0)
expect.equal(get("Boss.MaxHealth"), 7000, "the boss's health")
at(20)
expect.equal(highway.counts(), "0 0 0 0 70", "in a crowd, the judgments")
set("GameState.GameMode", "standard")

-- In the mirror, columns and swipes are both the other way round.
set("GameState.CurrentChallenge", {ID = "Mirror"})
highway.play("1,0,T  2,1,L  3,2,T,3  4,3,X")
at(1) highway.tap(3)
screenshot("mirror.png")
at(2, -30) highway.swipe(2, 20, 0)
expect.equal(highway.counts(), "1 0 0 1 0", "in the mirror, the judgments")
set("GameState.CurrentChallenge", nil)

-- The credits start from the window's left edge, and their copy follows them a short gap behind, also once they
-- have gone round.
local function ticker_x(copy) return get("Ticker/" .. copy .. "/Object.at")[1] end
highway.play("8,0,T")
wait(0.2)
expect.near(ticker_x("First"), 0, 0.06, "the credits' start")
local spacing = ticker_x("Second") - ticker_x("First")
assert(spacing > 0.3 and spacing < 3, ("the copies are %.2f apart"):format(spacing))
set("Ticker/First/Object.at", {-100, 0, 0})
wait(1 / 60)
expect.near(ticker_x("First") - ticker_x("Second"), spacing, 0.01, "after going round, the copies' spacing")

-- A slash note is hit by a sweep in its direction, once; missed by one across it; and never judged if it is fake.
-- A dash note ends by itself.
highway.play("", {patterns = [[self.slashnote(4, 0, 5, 0) self.slashnote(8, 0, 5, 90) self.fake_slashnote(10, 0, 5, 0, 4)
                               self.dashnote(5, 1.5, 4.2)]]})
at(1) expect.equal(get("Boss.MaxHealth"), 200, "the boss's health")
at(2) press(0, 170, 500)
at(3.4) screenshot("slash.png")
at(4, -30) move(0, 290, 500)
at(5) move(0, 170, 500)
at(8, -30) move(0, 290, 500)
at(9) move(0, 170, 500)
at(10, -30) move(0, 290, 500)
at(11) release(0)
expect.equal(highway.counts(), "0 0 0 1 1", "for slash notes, the judgments")
expect.equal(get("DashNote.active"), false, "the dash note's activity")

-- A burst hits what comes in its two beats, untouched.
highway.play("2,0,T  2.5,1,T,2  3,2,X  3,3,L  6,0,T")
at(1) press(0, 270, 400)
at(1.5) press(1, 300, 500) wait(0.1) release(0) release(1)
screenshot("burst.png")
at(7)
expect.equal(highway.counts(), "2 0 0 2 1", "under a burst, the judgments")

-- Modifiers ease from their beat, and a pause holds them, the clock and the music through its four-beat countdown.
highway.play("8,0,T")
call("GameManager.EaseMod", 2, 2, "Zoom", 3, 1)
call("GameManager.SetMod", 1, "scrollspeedmult", 2)
call("GameManager.SortLuaMods")
at(3)
expect.equal(get("GameManager.drawSize"), 2, "the draw window")
tap("PauseButton")
local zoom, time = get("GameManager.modZoomVal"), get("GameState.CurrentTime")
expect.near(zoom, 2, 0.06, "the zoom")
wait(1)
call("GameState.Pause")
wait(2)
expect.equal(get("GameState.CurrentTime"), time, "the clock")
expect.equal(get("GameManager.modZoomVal"), zoom, "the zoom")
at(8) highway.tap(0)
expect.equal(highway.counts(), "1 0 0 0 0", "after a pause, the judgments")
expect.equal(get("GameState.ResyncCount") <= 0, true, "free of snaps")

-- Quiz answers score nothing, a wrong one hurts at the check, and a pause hides those on screen.
highway.play("4,0,T 4,1,T 4,2,T 4,3,T  8,0,T 8,1,T", {quiz = true})
call("GameManager.SetAnswers", 4, "12,1;7,0;15,0;9,0", 1)
call("GameManager.SetAnswers", 8, "yes,1;no,0", 1)
call("GameManager.ShowQuestionTextEvent", 0, "3 x 4 = ?")
call("GameManager.CheckAnswerEvent", 9, 1)
call("GameManager.CheckAnswerEvent", 5, 1)
call("GameManager.ShowSpellcardText", "BGM: Exercise")
at(3.3) screenshot("quiz.png")
at(4) highway.tap(0)
at(6) call("GameState.Pause")
expect.equal(text("Tap Note4"), "?")
expect.equal(get("Player.life"), 1000, "after a right answer, the life")
call("GameState.Pause")
at(8) highway.tap(1)
at(10)
expect.equal(get("Player.life"), 760, "after a wrong answer, the life")
expect.equal(highway.counts(), "0 0 0 0 0", "in a quiz, the judgments")

-- Answers on a chart that is no quiz are placed without complaint, but with no label to show them on, their notes play
-- as ordinary ones. The developer's pause jumps to a beat.
set("GameState.uglySongSelect", true)
highway.play("1,0,T  40,1,T  40,2,T")
call("GameManager.SetAnswers", 40, ";12,1", 1)
expect.hidden("Developer/Error")
at(1) highway.tap(0)
tap("PauseButton")
for _ = 1, 9 do tap("JumpBox/On4") end
screenshot("developer.png")
tap("JumpBox/Resume")
expect.near(get("GameState.CurrentBeat"), 37, 0.2, "the beat")
at(40) highway.tap(1) highway.tap(2)
expect.equal(highway.counts(), "3 0 0 0 0", "after a jump, the judgments")
expect.equal(get("Quiz.BSCorrectAnswers"), 0, "answers")
set("GameState.uglySongSelect", false)

-- Sixteen misses of 64 are a death: two seconds of glitch, then the results.
highway.play(("1,0,T "):rep(16))
wait_until(function() return get("GameState.gameover") end)
wait(0.9) screenshot("death.png")
wait_until(function() return scene() == "EvalScene" end, 1.3)
expect.equal(get("GameState.failedSong"), true, "failedSong")

-- Practice joins the song eight beats before its verse, with none of the notes before that, and ends in the select.
call("GameState.Reset")
set("GameState.Folder", "Grace")
set("GameState.CurrentSongData", "syntax")
set("GameState.GameMode", "practice")
set("GameState.PracticeVerse", 1)
call("Engine.LoadScene", "RhythmGame")
wait(0.1)
local start = get("Boss.VerseEnd")[1]
expect.near(get("GameState.CurrentBeat"), start - 8, 0.4, "the beat")
wait_until(function() return get("GameState.CurrentBeat") >= start - 0.1 end)
expect.equal(highway.counts(), "0 0 0 0 0", "before the verse, the judgments")
call("GameManager.endSong")
wait_until(function() return scene() == "FancySongSelect" end, 1)

-- A song without a tempo cannot be played.
call("GameState.Reset")
set("GameState.CurrentSongData", "poler")
set("GameState.CurrentSongData.FileData", "`title:Nothing")
call("Engine.LoadScene", "RhythmGame")
wait(1 / 60)
wait_until(function() return scene() == "FancySongSelect" end, 1)
