-- The tutorial stays passed, and the bonus is paid once.
local expect = require("support.expect")
local story = require("support.story")

story.enter_from_title()
story.play_part("chapter0_1")
assert(story.hear_out():find("The last bar arrives."))
story.read_until(story.in_hub)
expect.equal(get("SaveManager.save.Chapter0Progress"), 1)
expect.equal(get("Wardrobe.wardrobeRecords.silverCoinz"), 1)
expect.equal(get("SaveManager.save.JokerName"), "Pip")
