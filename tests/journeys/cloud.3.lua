-- arguments: --data third
-- A new device can load the copy at the title screen, where no wardrobe has been loaded yet.
local expect = require("support.expect")
local menus = require("support.menus")
local online = require("support.online")

assert(os.execute("cp data/account.secret third"))
menus.skip_opening()
tap("OptionsButton")
online.use("Load", "Cloud Load complete.")
tap("OptionsScreen/Close")
tap("Start")
menus.arrive("FolderSelect")
expect.equal(text("Header/Profile/Name"), "Ada")
expect.equal(call("Wardrobe.getItems", "SeraChip"), 7, "the chips")
