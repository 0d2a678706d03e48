-- The whole minigame song, from the count-in to the results.
local expect = require("support.expect")
local stage = require("support.minigame")

local LEVEL = 2
stage.start(LEVEL)
for _, game in ipairs(stage.games) do
    -- Nobody dodges the boss between the games.
    stage.survive(game.from)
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
