-- arguments: --scene OutfitSelect
-- Levels, ignites and respecs an outfit, burns materials and quits; wardrobe.2.lua plays with the outfit.
local expect = require("support.expect")
local menus = require("support.menus")

local function open(path)
    tap(path)
    wait(0.3)
end

local function spend_point(stat)
    open(stat .. "Pane/UpgradeButton")
    open("ConfirmPane/UpgradeButton")
end

-- The perk bubble over the rungs above an SS perk leaves every LIMIT tag whole.
local function expect_clear_of_limit_tags()
    -- Canvas units to a screen pixel, from the columns' pitch of 97.
    local scale = 97 / (call("Engine.ScreenPosition", "ATKPane")[1] - call("Engine.ScreenPosition", "HPPane")[1])
    local bubble = call("Engine.ScreenPosition", "UpgradePopup/Help/Bubble")
    local bubble_size = get("UpgradePopup/Help/Bubble/Image.size")
    for _, stat in ipairs({"HP", "ATK", "SPC", "TEC"}) do
        local tag = stat .. "Pane/CapLine"
        if get(tag .. "/Object.visible") then
            local place, size = call("Engine.ScreenPosition", tag), get(tag .. "/Image.size")
            assert(math.abs(place[1] - bubble[1]) * scale >= (bubble_size[1] + size[1]) / 2 or
                   math.abs(place[2] - bubble[2]) * scale >= (bubble_size[2] + size[2]) / 2,
                   "the perk bubble lies on " .. tag)
        end
    end
end

menus.arrive("OutfitSelect")
wait(0.6)
menus.screenshots("main")
expect.equal(text("Power/PW"), "120")
expect.near(get("OutfitScene.HPCurPos"), -52, 0.01)
expect.hidden("Canvas/Ignite")
open("Canvas/Inventory")
menus.screenshots("inventory_empty")
open("InventoryPopup/Close")

-- Level 10 brings a point, and is as far as it goes without an ignition.
call("OutfitScene.gainEXP")
set("SaveManager.save.RailroadOutfit", 1)
call("Wardrobe.saveWardrobeData")
call("Engine.LoadScene", "OutfitSelect")
wait(1)
menus.screenshots("levelled")
expect.equal(text("OutfitEXP/LevelLabel"), "LV.10")

open("Canvas/Upgrade")
open("ATKPane/BTick")
menus.screenshots("upgrade")
for _, stat in ipairs({"HP", "ATK", "SPC", "TEC"}) do
    open(stat .. "Pane/SSTick")
    expect_clear_of_limit_tags()
end
screenshot("help.png")
open("TECPane/SSTick")
expect.hidden("UpgradePopup/Help")
open("HPPane/Perks")
menus.screenshots("perks")
open("PerkPopup/Corner/Close")
open("PWPane/UpgradeButton")
screenshot("confirm_pw.png")
expect.equal(text("ConfirmPane/PWNextGrade"), "270")
open("ConfirmPopup/Corner/Close")
open("ATKPane/UpgradeButton")
menus.screenshots("confirm")
open("ConfirmPane/UpgradeButton")
expect.equal(get("Wardrobe.Outfit.ATK"), 3)
expect.hidden("PWPane/UpgradeButton")
open("UpgradePopup/Corner/Close")
expect.equal(get("SaveManager.save.RailroadOutfit"), 3)
menus.screenshots("guide")

open("Canvas/Ignite")
menus.screenshots("ignition")
expect.equal(text("IgnitionPane/PostCount"), "22")
open("IgnitionButton")
screenshot("ignited.png")
expect.equal(get("Wardrobe.Outfit.ignitions"), 1)

open("Canvas/Respec")
menus.screenshots("respec")
open("RespecButton")
expect.equal(get("Wardrobe.Outfit.ATK"), 2)
expect.equal(call("Wardrobe.getItems", "GraceDust"), 11)
open("Canvas/Respec")
expect.hidden("RespecButton")
menus.screenshots("respec_unable")
open("RespecPopup/Corner/Close")

open("Canvas/Upgrade")
spend_point("HP")
open("UpgradePopup/Corner/Close")

-- The incinerator comes with Hitori.
local stock = {}
for i, character in ipairs({"Sera", "Zadadu", "Hakuno", "Joker"}) do
    for j, kind in ipairs({"Dust", "Bit", "Chip", "Gem"}) do stock[character .. kind] = math.floor(100 / (i * j)) end
end
call("Wardrobe.addDrops", stock)
open("Canvas/Inventory")
expect.hidden("IncinerateButtonOff")
open("InventoryPopup/Close")
set("SaveManager.save.metaStatus", "BOTH")
open("Canvas/Inventory")
menus.screenshots("inventory")
open("IncinerateButtonOff")

local function fire_colour() return get("InventoryPopup/Fire/ParticleSystem.color") end
expect.equal(table.concat(fire_colour(), " "), "1 1 1 1")
open("SeraChip")
for _ = 1, 3 do tap("BurnPane/More") end
menus.screenshots("burn")
-- The fire dims behind the burn popup, each flame between two alphas as before.
expect.near(fire_colour()[1], 115 / 255, 1e-6)
local flames = get("InventoryPopup/Buildup/ParticleSystem.opacity")
expect.near(flames[1], 100 / 255, 1e-6)
expect.near(flames[2], 200 / 255, 1e-6)
open("BurnPane/Confirm")
expect.equal(text("AddedAshes"), "+12")
open("SeraChip")
for _ = 1, 2 do tap("BurnPane/Less") end
open("BurnPane/Confirm")
open("SeraDust")
menus.hold("BurnPane/More", 2.4)
expect.equal(text("BurnCount"), "100")
open("BurnPane/Confirm")
open("SeraGem")
tap("BurnPane/MoreTen")
open("BurnPopup/Corner/Close")
wait(1)
menus.screenshots("incinerator")
expect.equal(call("Wardrobe.getItems", "SeraDust"), 100)
open("IncinerateButtonOn")
screenshot("burnt.png")
expect.equal(text("InventoryPopup/Ashes"), "104")
expect.equal(call("Engine.Exists", "SeraDust"), false)
expect.equal(call("Wardrobe.getItems", "SeraGem"), 25)
open("InventoryPopup/Close")

-- Hitori can borrow her brother's outfits, at a price in PW.
for position = 0, get("Wardrobe.Size") - 1 do
    set("Wardrobe.wardrobeRecords.wardrobe." .. position .. ".unlocked", true)
end
open("Canvas/Change")
open("HitoriButton")
menus.screenshots("selection")
open("Zadadu Crimson Heat/SelectButton")
expect.equal(get("Wardrobe.Character"), "Hitori")
expect.equal(text("Power/PW"), "000")
wait(0.5)
screenshot("borrowed.png")

-- The cycle passes over what is locked, and over Zadadu while he is away.
open("NextCharacter")
expect.equal(get("Wardrobe.Character"), "Hakuno")
set("SaveManager.save.metaStatus", "HITORI")
call("Wardrobe.changeCharacter", "Sera")
open("NextCharacter")
expect.equal(get("Wardrobe.Character"), "Hakuno")
set("SaveManager.save.metaStatus", "BOTH")
call("Wardrobe.cycleOutfit")
set("Wardrobe.Outfit.unlocked", false)
set("Wardrobe.OutfitID", 3)
open("NextOutfit")
expect.equal(get("Wardrobe.Outfit.name"), "Summer Stray")

-- An event's outfit ignites on crowns, and those to spare pay in materials.
open("NextOutfit")
open("NextOutfit")
expect.equal(call("Wardrobe.Outfit.gainEXP", 1500), 500)
set("Wardrobe.wardrobeRecords.crownEvents.ephemeral0.crowns", {"a", "b", "c", "d", "e"})
call("OutfitScene.updateVisuals")
local dust = call("Wardrobe.getItems", "HakunoDust")
open("Canvas/Ignite")
menus.screenshots("ignition_crowns")
expect.equal(text("IgnitionPane/CurrentCount") .. text("IgnitionPane/SubNum"), "05-5")
expect.equal(get("IgnitionPane/ItemBox/ItemImage/Image.sprite"), "loot/crown")
open("IgnitionButton")
expect.equal(get("Wardrobe.wardrobeRecords.crownEvents.ephemeral0.stage"), 1)
expect.equal(call("Wardrobe.getItems", "HakunoDust"), dust + 4)

open("Canvas/Change")
open("GraceButton")
open("Grace 1st RTORVE Stage/SelectButton")
open("SwapArt")
expect.equal(get("Portrait/Image.sprite"), "portraits/Grace/Stage alt")
