-- services
-- A host that never answers costs the player one time-out and nothing else. A cloud load that lands in the middle of an
-- upload keeps its record and its say.
local expect = require("support.expect")
local menus = require("support.menus")
local online = require("support.online")
local services = require("support.services")

local function store(prefix, count)
    local records = {}
    for number = 1, count do records[prefix .. number .. "0"] = {BestTotalScore = number} end
    set("SaveManager.save.songRecords", records)
    set("SaveManager.save.scoresUploaded", false)
    call("SaveManager.SaveData")
end

local function sign_out() set("SaveManager.save.authToken", "") end

menus.enter_free_play()
store("cloud", 3)
tap("OptionsButton")
online.use("Save", "Cloud Save complete.")

-- Each of these signs in, which sets off the upload beside it.
store("local", 40)
sign_out()
services.set_host("hang")
online.use("Load", "Cloud Load failed.")
call("SaveManager.LoadData")
expect.equal(get("SaveManager.save.songRecords.local400.BestTotalScore"), 40)
expect.equal(get("SaveManager.save.scoresUploaded"), false)

sign_out()
services.set_host("up")
online.use("Load", "Cloud Load complete.")
call("SaveManager.LoadData")
expect.equal(get("SaveManager.save.songRecords.local400"), nil)
expect.equal(get("SaveManager.save.songRecords.cloud30.Uploaded"), true)
expect.equal(get("SaveManager.save.scoresUploaded"), true)

online.use("Undo", "Reverted Cloud Load.")
expect.equal(get("SaveManager.save.songRecords.local400.BestTotalScore"), 40)
