local monkey = require("support.monkey")

local function open_story() monkey.load("ExampleStorySelect") end

set("GameState.FirstBoot", true)
monkey.roam("ExampleStorySelect", 5, open_story)
monkey.seasoned_player()
monkey.roam("ExampleStorySelect", 12, open_story)
