-- Arranges battles in which nothing happens to the avatar but what a journey does, and steers it.
local avatar = {}

local STEERING_FINGER, BURST_FINGER = 0, 1
avatar.DOCK = {0, 3.18}

local function write_pattern(body)
    local path = get("Engine.dataFolder") .. "/journey.lua"
    local file = assert(io.open(path, "w"))
    file:write('local F = require("figures")\nF.patterns(function()\n', body, "\nend)\n")
    file:close()
    return path
end

function avatar.set_rank(stat, rank)
    set(("Wardrobe.wardrobeRecords.wardrobe.%d.totalStats.%s"):format(get("Wardrobe.tempOutfitID"), stat), rank)
end

function avatar.wait_for_gates()
    wait_until(function() return scene() == "RhythmGame" and not get("GameState.GatesClosed") end, 5)
    wait(0.6)
end

-- The notes play themselves, and the boss fires only `pattern`. Other keys: outfit, ranks, challenge, mode, song.
function avatar.battle(character, options)
    options = options or {}
    call("Wardrobe.loadOutfitData")
    call("Wardrobe.setTempOutfit", character, options.outfit or "Stage")
    for stat, rank in pairs(options.ranks or {}) do avatar.set_rank(stat, rank) end
    call("GameState.Reset")
    set("GameState.autoplay", true)
    set("GameState.GameMode", options.mode or "standard")
    set("GameState.CurrentChallenge", options.challenge and {ID = options.challenge})
    set("GameState.CurrentSongData", options.song or "poler")
    set("GameState.CurrentSongData.Boss", "bosses/default")
    set("GameState.CurrentSongData.BulletAddress", write_pattern(options.pattern or ""))
    call("Engine.LoadScene", "RhythmGame")
    avatar.frames(2)
    avatar.wait_for_gates()
end

function avatar.frames(count)
    for _ = 1, count do wait(0.001) end
end

function avatar.wait_for_beat(beat)
    wait_until(function() return get("GameState.CurrentBeat") > beat end, 120)
end

function avatar.wait_beats(beats) avatar.wait_for_beat(get("GameState.CurrentBeat") + beats) end

local function pixel(x, y) return x * 100 + 270, y * 100 end

-- Puts the steering finger on a point of the world, or drags it there, and lets the avatar arrive.
function avatar.steer(x, y)
    local gesture = get("Player.moveId") and move or press
    gesture(STEERING_FINGER, pixel(x, y))
    wait(0.3)
end

function avatar.let_go()
    release(STEERING_FINGER)
    wait(0.2)
end

-- Taps with a second finger, and returns the beat of the latest burst.
function avatar.burst()
    press(BURST_FINGER, 60, 300)
    avatar.frames(1)
    release(BURST_FINGER)
    avatar.frames(1)
    return get("Player.burstbeat")
end

function avatar.expect_at(x, y)
    local at = get("Player.playerPos")
    if math.abs(at[1] - x) + math.abs(at[2] - y) > 0.01 then
        error(("the avatar is at %.2f, %.2f, not %.2f, %.2f"):format(at[1], at[2], x, y), 2)
    end
end

function avatar.pause()
    local at = call("Engine.ScreenPosition", "PauseButton")
    press(BURST_FINGER, at[1], at[2])
    avatar.frames(1)
    release(BURST_FINGER)
    wait(0.4)
end

return avatar
