-- What each frame of one battle costs, every frame drawn as in the window: one line "frame WORK CPU DRAWING CALLS" a
-- frame, in milliseconds. bench/web_figures.py sets it beside the same battle in a browser.
-- SONG=diagram build/playtest bench/battle_frames.lua
local song = os.getenv("SONG") or "diagram"

-- Set up as bench/frames.lua sets up its battles.
require("battle_setup")()

wait_until(function() return get("GameState.assetsLoaded") end, 5)
call("GameState.Reset")
set("GameState.CurrentSongData", song)
set("GameState.CurrentDifficulty", "OVERLOAD")
call("Engine.LoadScene", "RhythmGame")
call("Engine.MeasureFrame", true) -- the frame that loads the scene
while scene() == "RhythmGame" do
    local cost = call("Engine.MeasureFrame", true)
    if scene() == "RhythmGame" then
        print(("frame %.4f %.4f %.4f %d"):format(cost.work, cost.workCpu, cost.drawing, cost.drawCalls))
    end
end
