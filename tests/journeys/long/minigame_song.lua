-- The whole minigame song, from the count-in to the results, without a flaw.
local expect = require("support.expect")
local stage = require("support.minigame")

local LEVEL = 2
local FINGER = 8
-- The beats between the games on which the boss aims at the avatar.
local CAPSULES = { 377, 425, 473, 601, 649, 770, 818, 866 }

local function sidestep(beat)
    stage.till(beat + 0.3)
    press(FINGER, 390, 318)
    stage.till(beat + 7.5)
    release(FINGER)
end
stage.start(LEVEL)
for _, game in ipairs(stage.games) do
    while CAPSULES[1] and CAPSULES[1] < game.from do sidestep(table.remove(CAPSULES, 1)) end
    stage.till(game.from)
    stage.win(game, LEVEL)
end
assert(get("Mawaru.castleEnded"), "the princess was not saved")

stage.sweep(1035, 0, 6.5, 90)
assert(get("Mawaru.finalCatHit"), "the last cat got away")
stage.till(1037)
assert(get("StageHud/Congratulations/Mawaru_Sprite.enabled"), "there was no congratulation")
assert(get("Mawaru.hasPurePerfect"), "a flawless run was not called perfect")
screenshot("congratulations.png")
wait_until(function() return scene() == "EvalScene" end, 20)
expect.equal(get("GameState.failedSong"), false)
wait(6)
screenshot("results.png")
