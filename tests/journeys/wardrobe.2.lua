-- arguments: --scene OutfitSelect
-- Quitting on the wardrobe screen kept everything, and the next song is played with the new stats.
local expect = require("support.expect")
local menus = require("support.menus")
local wheel = require("support.song_select")

menus.arrive("OutfitSelect")
expect.equal(call("Wardrobe.getItems", "Ashes"), 104)
expect.equal(get("Wardrobe.Outfit.ignitions"), 1)
expect.equal(get("Wardrobe.Outfit.artID"), 1)

set("GameState.Folder", "Grace")
tap("Canvas/Back")
menus.arrive("FancySongSelect")
wheel.choose("poler")
tap("Play")
menus.arrive("RhythmGame")
expect.equal(get("Wardrobe.Outfit.HP"), 5)
expect.equal(call("Player.getDamageValue", "Bullet"), 180) -- 200 at the rank that the outfit came with
