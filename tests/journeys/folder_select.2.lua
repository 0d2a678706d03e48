-- The tutorial borrows Grace and her folder.
local expect = require("support.expect")
local menus = require("support.menus")

menus.enter_free_play()
tap("Tutorial")
expect.equal(get("GameState.Folder"), "Grace")
expect.equal(get("GameState.CachedFolder"), "None")
menus.arrive("RhythmGame")
assert(get("GameState.Tutorial"))
expect.equal(get("GameState.CurrentSongData"), "tutorial")
