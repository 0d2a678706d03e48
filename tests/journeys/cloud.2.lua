-- arguments: --data other
-- A second device with the same account takes the save over, goes back, and runs into the hourly limit.
local expect = require("support.expect")
local menus = require("support.menus")
local online = require("support.online")
local services = require("support.services")

local function expect_player(name, chips)
    call("SaveManager.LoadData")
    expect.equal(get("SaveManager.save.Username"), name)
    expect.equal(call("Wardrobe.getItems", "SeraChip"), chips, "the chips")
end

menus.enter_free_play()
call("Wardrobe.addDrops", {SeraChip = 1})
call("Wardrobe.saveWardrobeData")
tap("OptionsButton")

online.use("Load", "Cloud Load complete.")
expect_player("Ada", 7)
expect.equal(get("SaveManager.save.songRecords.poler0.BestTotalScore"), 4200)
expect.equal(get("SaveManager.save.HasCloudSaved"), true)
menus.screenshots("loaded")

online.use("Undo", "Reverted Cloud Load.")
expect_player("Tester", 1)
expect.equal(#get("SaveManager.save.cloudTimes"), 1, "the operations counted")

for _ = 1, 2 do
    online.use("Load", "Cloud Load complete.")
    online.use("Undo", "Reverted Cloud Load.")
end
services.set_time(os.time() + 50 * 60)
online.use("Load", "Cloud save overuse detected, please try again later.")
online.use("Save", "Cloud save overuse detected, please try again later.")
menus.screenshots("overuse", function() tap("CloudPane/Load") end)
services.set_time(os.time() + 61 * 60)
online.use("Load", "Cloud Load complete.")
tap("OptionsScreen/Close")
expect_player("Ada", 7)

local log = online.read_file("log")
for _, secret in ipairs({get("SaveManager.save.authToken"), online.read_file("other/account.secret"):match("%S+")}) do
    assert(not log:find(secret, 1, true), "a secret is in the log")
end
