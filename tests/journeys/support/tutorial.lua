-- Steers the avatar through the tutorial by touch.
local expect = require("support.expect")

local tutorial = {}

local FINGER = 5
local LEFT, MIDDLE, RIGHT = { 20, 350 }, { 270, 330 }, { 500, 350 }

function tutorial.until_beat(beat)
    wait_until(function() return get("GameState.CurrentBeat") >= beat or get("GameState.TutorialMessage") end, 60)
    assert(not get("GameState.TutorialMessage"), "a lesson came up before beat " .. beat)
end

-- Each move is a beat and the place to go to then, or nothing for letting go.
local function steer(moves)
    local down = false
    for _, step in ipairs(moves) do
        tutorial.until_beat(step[1])
        local place = step[2]
        if not place then
            release(FINGER)
        elseif down then
            move(FINGER, place[1], place[2])
        else
            press(FINGER, place[1], place[2])
        end
        down = place ~= nil
    end
end

local function slash(beat, from, to)
    return { { beat - 1, { from, 400 } }, { beat - 0.1, { to, 400 } }, { beat + 0.5 } }
end

function tutorial.dodge()
    steer { { 38, RIGHT }, { 44, MIDDLE }, { 48, RIGHT }, { 56.5, LEFT }, { 60, RIGHT }, { 64, LEFT }, { 70 } }
end

function tutorial.dodge_and_slash()
    steer { { 150, RIGHT }, { 156, LEFT }, { 160, RIGHT }, { 164 } }
    expect.equal(get("Player.heldBursts"), 1, "the bursts in hand")
    steer(slash(167, 380, 160))
    steer { { 168, LEFT }, { 172, RIGHT }, { 176, LEFT }, { 188, RIGHT }, { 192, LEFT }, { 196 } }
    steer(slash(199, 160, 380))
    steer { { 200, RIGHT }, { 204, LEFT }, { 208 } }
    steer(slash(211, 160, 380))
    steer { { 223, RIGHT }, { 229 } }
end

-- Passes every lesson at the first try, given `GameState.autoplay` from before the scene.
function tutorial.pass()
    for lesson = 0, 3 do
        wait_until(function() return get("GameState.TutorialMessage") end, 60)
        wait(1.2)
        tap(lesson == 0 and "NoteContinueButton" or "ContinueButton")
        if lesson == 1 then tutorial.dodge() end
    end
    tutorial.dodge_and_slash()
    wait_until(function() return scene() ~= "RhythmGame" end, 15)
end

return tutorial
