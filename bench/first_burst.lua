-- The slowest frames of a battle's gates, its first beams and its first burst, each drawn, with pictures preloaded as
-- in the window: build/playtest bench/first_burst.lua (CHARACTER chooses another than Grace).
-- The script steps frames at full speed, so it sleeps where the window would leave the decoders real time.
local STEERING_FINGER, BURST_FINGER = 0, 1
local FRAME_SECONDS = 1 / 60

local function sleep(seconds) os.execute("sleep " .. seconds) end

local resident_megabytes = require("process").resident_megabytes

-- The slowest frame until `done`, and the processor time of the whole process in it, the renderer's threads included.
local function slowest(label, done)
    local worst, worstCpu = 0, 0
    repeat
        local before = os.clock()
        local cost = call("Engine.MeasureFrame", true)
        local cpu = (os.clock() - before) * 1000
        if cost.work + cost.drawing > worst then worst, worstCpu = cost.work + cost.drawing, cpu end
        sleep(FRAME_SECONDS)
    until done()
    print(("%s: slowest frame %.1f ms, %.1f ms of processor time"):format(label, worst, worstCpu))
end

local function for_seconds(seconds)
    local frames = 0
    return function()
        frames = frames + 1
        return frames >= seconds * 60
    end
end

set("Engine.preloadPictures", true)
set("SaveManager.save.Username", "Bench")
call("Wardrobe.loadOutfitData")
call("Wardrobe.setTempOutfit", os.getenv("CHARACTER") or "Grace", "Stage")
set("GameState.Folder", "Grace")
call("Engine.LoadScene", "FancySongSelect")
wait(0.1)
wait_until(function() return scene() == "FancySongSelect" and not get("GameState.GatesClosed") end, 8)
wait(1)
slowest("song select", for_seconds(1))

-- Into the battle as a player goes, behind the gates, which close over the song select and open on the battle.
call("FancySongSelect.GoToNextScene", "RhythmGame")
set("GameState.autoplay", true)
set("GameState.invuln", true)
slowest("gates", function() return scene() == "RhythmGame" and not get("GameState.GatesClosed") end)
wait_until(function() return get("GameState.CurrentBeat") > 6 end, 60)
slowest("first beams", function() return get("GameState.CurrentBeat") > 10 end)

call("Player.forceBurstCount", 1)
press(STEERING_FINGER, 270, 360)
wait(0.3)
press(BURST_FINGER, 60, 300)
call("Engine.MeasureFrame", false)
release(BURST_FINGER)
slowest("first burst", for_seconds(2))
print(("%.0f MB resident"):format(resident_megabytes()))
