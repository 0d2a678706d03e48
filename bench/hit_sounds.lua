-- Where autoplay's hit sounds fall against their notes, from a recording of the mix with the music silent:
--   build/playtest bench/hit_sounds.lua && python3 bench/hit_sounds.py
-- The taps come at 131 BPM, so that their beats fall at every point within the 1/60 s frames.
local BPM, TAPS, FIRST = 131, 64, 4
local RECORDING, NOTES = "hit_sounds.wav", "hit_sounds.txt"

local lines = {"`title:Exercise", "`artist:Nobody", "//CHART - ez", "`chartrating:3.5", "`bpms:", "0," .. BPM,
               "//end bpms", "`notes:"}
for i = 0, TAPS - 1 do lines[#lines + 1] = ("%d,%d,T,0,"):format(FIRST + i, i % 4) end
lines[#lines + 1] = "//end notes\n//END CHART\n"

call("GameState.Reset")
set("GameState.CurrentSongData", "poler")
set("GameState.CurrentSongData.FileData", table.concat(lines, "\n"))
set("GameState.CurrentSongData.Boss", "bosses/default")
local script = get("Engine.dataFolder") .. "/exercise.lua"
assert(io.open(script, "w")):write("function CreateEasyPatterns() end"):close()
set("GameState.CurrentSongData.BulletAddress", script)
set("GameState.CurrentDifficulty", "EASY")
set("GameState.autoplay", true)
call("Engine.LoadScene", "RhythmGame")
wait(1 / 60)
set("GameManager.music.volume", 0)

-- After the count-in, whose ticks would be heard too.
wait_until(function() return get("GameState.CurrentTime") > 0.5 end, 30)
call("Engine.RecordSound", RECORDING)
local notes = assert(io.open(NOTES, "w"))
-- The music's own position at the recording's first sample, and then each beat's.
notes:write(get("GameManager.music.time"), "\n")
for i = 0, TAPS - 1 do notes:write((FIRST + i) * 60 / BPM, "\n") end
notes:close()
wait((FIRST + TAPS + 2) * 60 / BPM - get("GameState.CurrentTime"))
call("Engine.RecordSound", "")
