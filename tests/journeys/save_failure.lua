-- arguments: --data /dev/null/data
-- A data folder that cannot be written: the player hears of it once, and keeps what they change while the game runs.
local expect = require("support.expect")
local menus = require("support.menus")

wait(0.5)
expect.equal(get("SaveManager.unsaved"), true)
menus.screenshots("notice")
tap("SavePopup/Close")
expect.hidden("SavePopup")

menus.enter_free_play()
tap("OptionsButton")
tap("MusicVolume/More")
local volume = get("GameState.MusicVolume")
tap("OptionsScreen/Close")
call("Engine.LoadScene", "SongSelect")
menus.arrive("SongSelect")
expect.equal(get("GameState.MusicVolume"), volume, "the volume after the scene read the settings again")
expect.equal(get("SaveManager.save.Username"), "Tester")
expect.hidden("SavePopup")
