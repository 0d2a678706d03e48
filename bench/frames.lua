-- Frame costs of every scene, and memory over 50 songs: build/playtest bench/frames.lua
-- "work" is the game's own time for a frame, and "CPU" the processor time of it, which a busy machine does not inflate;
-- "drawing" includes the GL driver, and is sampled on every tenth frame. With EVERY_FRAME_DRAWN=1 every frame is
-- drawn, as in the window, and the 50 songs are left out.
local every_frame_drawn = os.getenv("EVERY_FRAME_DRAWN") == "1"
local function percentile(samples, share)
    table.sort(samples)
    return samples[math.ceil(#samples * share)]
end

local resident_megabytes = require("process").resident_megabytes

local function open(name)
    wait_until(function() return get("GameState.assetsLoaded") end, 5)
    call("GameState.Reset")
    call("Engine.LoadScene", name)
    return call("Engine.MeasureFrame", true)
end

local function start_song(code)
    set("GameState.CurrentSongData", code)
    set("GameState.CurrentDifficulty", "OVERLOAD")
    return open("RhythmGame")
end

local function report(label, first, frames)
    local name, work, cpu, drawing, calls = scene(), {}, {}, {}, 0
    while #work < frames and scene() == name do
        local cost = call("Engine.MeasureFrame", every_frame_drawn or #work % 10 == 0)
        if scene() == name then work[#work + 1], cpu[#cpu + 1] = cost.work, cost.workCpu end
        if cost.drawCalls > 0 then drawing[#drawing + 1], calls = cost.drawing, math.max(calls, cost.drawCalls) end
    end
    print(("| %s | %.0f | %.2f / %.2f | %.2f / %.2f | %.1f / %.1f | %d |"):format(label, first.work + first.drawing,
        percentile(work, 0.5), percentile(work, 0.99), percentile(cpu, 0.5), percentile(cpu, 0.99),
        percentile(drawing, 0.5), percentile(drawing, 0.99), calls))
end

-- As in the window, where videos and the music are decoded on threads of their own and not in the frame that shows
-- or mixes them. Without a sound card the mixing itself is still done in the frame.
require("battle_setup")()

print("| Scene | First frame | Work, median / 99% | CPU, median / 99% | Drawing, median / 99% | Draw calls |")
for _, name in ipairs({"TitleScreen", "FolderSelect", "FancySongSelect", "OutfitSelect", "ExampleStorySelect"}) do
    report(name, open(name), 900)
end
local songs = {}
for code in (os.getenv("SONGS") or "poler wolf nhh"):gmatch("%S+") do
    songs[#songs + 1] = code
    report(code, start_song(code), math.huge)
end
report("EvalScene", call("Engine.MeasureFrame", true), 600)
if every_frame_drawn then return end

for count = 1, 50 do
    open("FancySongSelect")
    start_song(songs[count % #songs + 1])
    for _ = 1, 6 do
        wait(5)
        call("Engine.MeasureFrame", true)
    end
    open("EvalScene")
    if count % 10 == 0 then print(("after %d songs: %.0f MB resident"):format(count, resident_megabytes())) end
end
