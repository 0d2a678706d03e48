-- The prologue resumes at the tutorial. Then: quitting right after it.
local expect = require("support.expect")
local story = require("support.story")

story.enter_from_title()
expect.shown("Tags/Resume")
story.play_part("chapter0_1")
assert(story.hear_out():find("It's only a little one."))
story.take_tutorial()
