-- A battle with two thousand bullets of mixed kinds on screen stays within its draw calls. The times are only printed.
local PATTERN = [[
function CreateEasyPatterns()
    local kinds = { obj_red_bullet, obj_red_big_bullet, obj_red_knife_bullet, obj_blue_bullet, obj_red_bullet_bullet2 }
    for i = 0, 1999 do
        self.shotfromxy(0, i % 50 * 0.1 - 2.45, 4 + math.floor(i / 50) * 0.125, i * 7, 0.05, kinds[i % #kinds + 1])
    end
    for i = 0, 39 do self.shotfromxy_gameobject(0, i * 0.125 - 2.45, 6, 90, 0.05, obj_horn_bullet_go) end
    self.laser(0, obj_boss, -60, 40, true, "beam")
    self.laseron(0, "beam")
end
]]
local FRAMES = 60

local path = get("Engine.dataFolder") .. "/crowd.lua"
assert(assert(io.open(path, "w")):write(PATTERN)):close()
set("GameState.CurrentSongData", "poler")
set("GameState.CurrentSongData.Boss", "bosses/starts")
set("GameState.CurrentSongData.BulletAddress", path)
set("GameState.autoplay", true)
call("Engine.LoadScene", "RhythmGame")
wait_until(function() return get("GameState.CurrentBeat") > 4 end, 10)
assert(get("DanmakuManager.bulletCount") == 2000)
screenshot("crowd.png")

local work, drawing, drawCalls = 0, 0, 0
for _ = 1, FRAMES do
    local frame = call("Engine.MeasureFrame", true)
    work, drawing, drawCalls = work + frame.work, drawing + frame.drawing, math.max(drawCalls, frame.drawCalls)
end
print(("%.2f ms of work, %.2f ms of drawing, %d draw calls"):format(work / FRAMES, drawing / FRAMES, drawCalls))
assert(drawCalls <= 40, drawCalls .. " draw calls")
