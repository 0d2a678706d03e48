-- services
-- Stores a save in the cloud, through every way of failing. cloud.2.lua fetches it on another device.
local expect = require("support.expect")
local menus = require("support.menus")
local online = require("support.online")
local services = require("support.services")

menus.enter_free_play()
set("SaveManager.save.Username", "Ada")
set("SaveManager.save.songRecords", {poler0 = {BestTotalScore = 4200}})
set("SaveManager.save.scoresUploaded", true) -- keeps the uploader off the status line
call("Wardrobe.addDrops", {SeraChip = 7})
call("Wardrobe.saveWardrobeData")
tap("OptionsButton")
menus.screenshots("signed_out")

for _, step in ipairs({"failIdToken", "failSignIn"}) do
    set("LocalAccount." .. step, true)
    for _, button in ipairs({"SignIn", "Save", "Load"}) do online.use(button, "Could not log in.") end
    set("LocalAccount." .. step, false)
end
set("SaveManager.save.authToken", "n/a")
online.use("SignIn", "Could not log in.")
online.use("SignIn", "Signed in!")
expect.shown("CloudPane/Delete")

local before = online.read_file("data/gamesave.save")
online.use("Load", "Cloud Load failed.") -- there is no copy yet
for _, mode in ipairs({"down", "rubbish"}) do
    services.set_host(mode)
    online.use("Save", "Cloud Save failed.")
    online.use("Load", "Cloud Load failed.")
end
assert(online.read_file("data/gamesave.save") == before, "a failure changed the save")

services.set_host("up")
online.use("Save", "Cloud Save complete.")
expect.hidden("CloudPane/Save")
expect.equal(get("SaveManager.save.HasCloudSaved"), true)
menus.screenshots("saved")

assert(os.execute("mkdir other && cp data/account.secret other"))
