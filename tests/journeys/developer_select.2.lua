-- arguments: --scene SongSelect --data starts
-- The boss of the starts is chosen by the whole path of a chart, so every chart of a folder by that name has it.
local expect = require("support.expect")
local menus = require("support.menus")

menus.arrive("SongSelect")
local source = assert(io.open("../../assets/songs/syntax/chart.txt", "rb"))
local chart = assert(io.open(get("Engine.dataFolder") .. "/a.txt", "wb"))
chart:write(source:read("*a"))
chart:close()
source:close()
tap("Reload")
expect.equal(get("GameState.CurrentSongData.SongCode"), "a.txt")
expect.equal(get("GameState.CurrentSongData.Boss"), "bosses/starts")
