-- Where autoplay's hit sounds fall against their notes, from a recording of the mix with the music silent:
--   build/playtest bench/hit_sounds.lua && python3 bench/hit_sounds.py
-- The taps come at 131 BPM, so that their beats fall at every point within the 1/60 s frames.
local BPM, TAPS, FIRST = 131, 64, 4
local RECORDING, NOTES = "hit_sounds.wav", "hit_sounds.txt"

package.path = "tests/journeys/?.lua;" .. package.path
local highway = require("support.highway")
local taps = {}
for i = 0, TAPS - 1 do taps[#taps + 1] = ("%d,%d,T"):format(FIRST + i, i % 4) end
set("GameState.autoplay", true)
highway.play(table.concat(taps, " "), { bpm = BPM })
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
