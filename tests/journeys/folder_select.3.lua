-- Once the final chapter has begun, the title leads nowhere else.
local expect = require("support.expect")
local menus = require("support.menus")

menus.enter_free_play()
tap("Finale")
tap("FinalePopup/Accept")
menus.arrive("ExampleStorySelect")
expect.equal(get("SaveManager.save.Chapter6Ready"), 2)

call("Engine.LoadScene", "TitleScreen")
wait(0.1)
menus.skip_opening()
tap("Start")
menus.arrive("ExampleStorySelect")
assert(not get("GameState.FirstBoot"))
