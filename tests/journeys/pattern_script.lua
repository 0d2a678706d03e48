-- A script from outside the package, which uses all that a script can, plays through and ends the song.
local expect = require("support.expect")

set("GameState.CurrentSongData", "gxx")
set("GameState.CurrentSongData.Boss", "bosses/default")
set("GameState.CurrentSongData.BulletAddress", package.searchpath("support.every_command", package.path))
set("GameState.autoplay", true)
set("GameState.invuln", true)
call("Engine.LoadScene", "RhythmGame")
wait(0.1)

local MOMENTS = { { 0.5, "bullets" }, { 6.8, "shots" }, { 11, "lasers" }, { 17.5, "notes" }, { 21, "effects" } }
for _, moment in ipairs(MOMENTS) do
    wait_until(function() return get("GameState.CurrentBeat") >= moment[1] end, 10)
    screenshot(moment[2] .. ".png")
end
expect.equal(get("GameManager.BSFruitString"), "Quince")
expect.equal(get("GameManager.luaTransparencyMod"), 0.5)
expect.equal(get("Boss/Object.position")[2], 5.5, "the boss's height")

wait_until(function() return get("GameState.CurrentBeat") >= 25 end, 10)
expect.hidden("Developer/Error")
local kinds, count = {}, 0
for _, event in ipairs(get("VerixDanmakuBase.danmakuEvents")) do
    count = count + (kinds[event.type] and 0 or 1)
    kinds[event.type] = true
end
expect.equal(count, 32, "the number of event kinds that commands build")
wait_until(function() return get("GameState.songEnding") end, 1)
