-- Steps that journeys through the song select share.
local menus = require("support.menus")

local wheel = {}

-- Opens a folder's songs without going through the menus before it.
function wheel.open(folder)
    set("GameState.Folder", folder)
    call("Engine.LoadScene", "FancySongSelect")
    wait(0.1)
    menus.arrive("FancySongSelect")
    wheel.settle()
end

function wheel.settle()
    wait_until(function() return get("SongWheel.currentScroll") == get("SongWheel.targetScroll") end, 5)
    wait(0.4)
end

function wheel.song() return get("GameState.CurrentSongData") end

local WHEEL_X, WHEEL_Y, SPACING = 340, 690, 75

-- Taps the entry that lies so many places below the centre.
function wheel.tap_entry(places)
    press(0, WHEEL_X, WHEEL_Y - SPACING * places)
    wait(0.05)
    release(0)
    wait(0.05)
end

-- Steps down the wheel until that song is in the centre.
function wheel.choose(code)
    for _ = 1, 30 do
        wheel.settle()
        if wheel.song() == code then return end
        wheel.tap_entry(1)
    end
    error(code .. " is not on the wheel", 2)
end

-- Drags upwards by so many pixels. With `flick` the finger is still moving that fast as it lifts.
function wheel.drag(pixels, flick)
    local from = WHEEL_Y - pixels / 2
    press(0, WHEEL_X, from)
    for step = 1, 10 do
        wait(1 / 60)
        move(0, WHEEL_X, from + pixels * step / 10)
    end
    wait(0.05)
    move(0, WHEEL_X, from + pixels + (flick or 0))
    release(0)
    wait(0.05)
end

return wheel
