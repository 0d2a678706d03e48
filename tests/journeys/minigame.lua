-- The minigame stage: one game won and one lost, and how it takes a pause, a reset and a jump.
local expect = require("support.expect")
local stage = require("support.minigame")

local LEVEL = 3
stage.start(LEVEL)

-- A reset remembers the beat it came at: what was done on time before it is not done again, and a game whose start
-- does not catch up stays off.
stage.jump(78)
stage.till(80)
call("Mawaru.Reset")
wait(0.5)
expect.hidden("Grab/Stuff")
call("Mawaru.Reset")
stage.jump(40)
stage.jump(stage.games.grab.from)
stage.win(stage.games.grab, LEVEL)

-- Nothing moves during the count that resumes play, not even a falling ball.
stage.till(103.8)
call("GameState.Pause")
wait(0.2)
call("GameState.Pause")
local height = get("Soccer/Stuff/Ball/Object.at")[2]
wait(1)
assert(get("GameState.paused"), "the count ended early")
expect.equal(get("Soccer/Stuff/Ball/Object.at")[2], height, "the ball's height")
stage.neglect(stage.games.soccer, LEVEL)

-- The reel can be turned by a finger on it, as well as by the buttons.
stage.jump(stage.games.fishing.from)
stage.till(250)
press(0, 45, 720)
wait(0.5)
release(0)
assert(get("Mawaru.fishPosition") > 0.1, "the reel did not turn")

-- The first runs' pending switch-offs leave the second runs of the hands and the fog alone.
call("Mawaru.Reset")
stage.jump(948)
stage.till(960)
expect.shown("HighFive/Hands")
expect.shown("Fog/Puffs")
expect.hidden("Fog/Mist")
assert(get("FogSection.strength") > 0.5, "the fog did not gather")

-- After a reset the first finale, which had ended, can be played again.
call("Mawaru.Reset")
stage.jump(stage.games.finale1.from)
stage.win(stage.games.finale1, LEVEL)

-- An instant switch-off leaves nothing to slide away.
call("Mawaru.CoinOn")
expect.shown("Collect/Stuff")
call("Mawaru.CoinOff", true)
expect.hidden("Collect/Stuff")

-- Held from the start, the reel lands the fish on EASY; on HARD it runs it into a mine, which has to be waited for.
for level, landed in pairs({ [1] = true, [3] = false }) do
    stage.start(level)
    stage.jump(stage.games.fishing.from)
    stage.follow("247:A", 276)
    expect.equal(get("Mawaru.fishingDead"), not landed, "a mine's hit on " .. stage.LEVELS[level])
    expect.equal(get("Mawaru.fishPosition") >= 0.99, landed, "the fish landed on " .. stage.LEVELS[level])
end

-- The song's last slash note rides on the cat in every frame, and does not trail it by one.
stage.start(LEVEL)
stage.jump(1028)
stage.till(1032)
for _ = 1, 10 do
    wait(1 / 60)
    local cat = call("Engine.ScreenPosition", "FinalCat")
    local note = call("Engine.ScreenPosition", get("FinalCatSection.finalSlashNote"))
    expect.near(note[1], cat[1], 1e-3, "the note's place across the screen")
end

-- Other songs do not load the stage.
call("GameState.Reset")
set("GameState.CurrentSongData", "poler")
call("Engine.LoadScene", "RhythmGame")
wait(0.1)
expect.equal(get("Minigames/Object.childCount"), 0)
