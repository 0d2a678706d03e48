-- A new player quits three times in the prologue, and finds the way on each time. First: in the calibration.
local menus = require("support.menus")
local story = require("support.story")

menus.skip_opening()
tap("Start")
story.arrive()
story.read_to_naming()
enter("Pip")
key("Return")
story.read_until(function() return get("GameState.CalibrationActive") end)
wait(2)
screenshot("calibration.png")
