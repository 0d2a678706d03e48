-- A new player quits three times in the prologue, and finds the way on each time. First: in the calibration.
local story = require("support.story")

story.begin_as("Pip")
story.read_until(function() return get("GameState.CalibrationActive") end)
wait(2)
screenshot("calibration.png")
