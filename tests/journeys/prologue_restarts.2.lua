-- The prologue starts over, without asking for the name again. Then: quitting in the tutorial.
local expect = require("support.expect")
local menus = require("support.menus")
local story = require("support.story")

story.enter_from_title()
expect.shown("Tags/New")
screenshot("hub.png")
story.play_part("chapter0_1")
story.calibrate()
story.read_until(function() return get("GameState.Tutorial") end)
menus.arrive("RhythmGame")
