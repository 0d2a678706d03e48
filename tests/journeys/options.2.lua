-- What the last launch changed has been kept, until the data is deleted.
local expect = require("support.expect")
local menus = require("support.menus")

menus.enter_free_play()
for setting, value in pairs({AutoScrollSpeed = true, ScrollSpeedBPM = 150, HitVolume = 0, TextSpeed = 2, AudioBuffer = 2,
                             DashRegrab = false}) do
    expect.equal(get("GameState." .. setting), value, setting)
end
expect.near(get("GameState.GlobalOffset"), -0.1, 0.02, "the offset")
expect.equal(text("Header/Profile/Name"), "Tester2")
expect.equal(text("Header/Profile/TitlePlate/Text"), "Patron")
expect.equal(get("Header/Image.sprite"), "profile/header_4")

local function data_file(name, mode) return io.open(get("Engine.dataFolder") .. "/" .. name, mode) end
for _, name in ipairs({"cloudrestore.save", "gamesave.save.unreadable", "mine.txt"}) do
    data_file(name, "w"):close()
end

tap("OptionsButton")
tap("CloudPane/SignIn")
wait(0.2)
tap("CloudPane/Delete")
menus.hold("DeleteHold", 4.5)
wait(1)
expect.equal(scene(), "FolderSelect", "the scene after too short a hold")

local place = call("Engine.ScreenPosition", "DeleteHold")
press(0, place[1], place[2])
wait(3)
expect.equal(text("CloudPane/Status"), "Keep holding to delete data.")
screenshot("deleting.png")
menus.arrive("TitleScreen")
release(0)
expect.equal(get("SaveManager.save.Username"), "")
expect.equal(get("GameState.HitVolume"), 50)
expect.equal(get("Wardrobe.Title"), "Initiate")
for _, name in ipairs({"cloudrestore.save", "gamesave.save.unreadable", "account.secret"}) do
    assert(not data_file(name), name .. " is still there")
end
assert(data_file("mine.txt"), "the player's own chart was deleted")
