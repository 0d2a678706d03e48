-- arguments: --scene EvalScene
-- The results of arranged plays, against figures worked out by hand.
local expect = require("support.expect")
local menus = require("support.menus")
local results = require("support.results")

-- Opened without a play, the screen still runs every step: a play of no verses fails with an F, pays nothing, and is
-- kept as the song's record.
wait(1)
expect.equal(get("EvalScene.grade"), 700)
expect.equal(get("EvalScene.passed"), false)
expect.equal(get("SaveManager.save.Railroad"), 1)
expect.equal(get("SaveManager.save.songRecords.poler0.Grade"), 700)
results.show_loot()
expect.equal(text("Bond/EXPLabel/Text"), "+0")

-- Grace plays a HARD chart from Sera's folder, with a gold coin and a double challenge.
set("GameState.CurrentDifficulty", "HARD")
tap("Retry")
local play = {}
for i, star in ipairs({"GOLD", "SILVER", "SILVER", "GOLD", "SILVER"}) do
    play[i] = {score = 10000, tp = 95, star = star, health = -50}
end
results.stage(play, {
    ["GameState.Folder"] = "Sera", ["GameState.DropBoost"] = true, ["GameState.CoinzEXPMod"] = 1,
    ["GameState.CoinzDropMod"] = 2, ["GameState.CurrentChallenge"] = {ID = "Mirror", multiplier = 2},
    ["GameState.JudgmentCounts.0"] = {S_RADIANT = 412, OK = 96, RADIANT = 3}, ["GameState.JudgmentCounts.1.SPARK"] = 1,
    ["GameState.OffsetLog"] = {RADIANT = {0, 0.05, -0.06}, SPARK = {-0.12}},
})
menus.screenshots("grade")
expect.equal(get("EvalScene.grade"), 5000)
expect.equal(text("Scores/Score"), "00125000") -- 50000 points, 2.5 verses of overflow
expect.equal(text("Radiant/Early") .. text("Radiant/Late") .. text("Spark/Early"), "EARLY 2LATE 1")

-- The level gained flashes the screen from full alpha.
tap("GradePane/Next")
wait(0.45)
expect.shown("Stage/LevelUp")
local flash = get("Flash/Image.color")
assert(flash[4] > 0.6 and flash[2] == 1, "the flash is not Grace's at full alpha, but " .. table.concat(flash, " "))
wait(1.2)
menus.screenshots("loot")
expect.equal(text("Challenge/Multiplier"), "EXP/DROPS 2X")
expect.equal(text("Drops/Overkill"), "+250")
-- The song lasts 93.6 s and the chart has 450 PW. The multiplier is 2 x 2 x 1.5 x (93.6 / 210)^(2/3) = 3.5.
expect.equal(text("Bond/EXPLabel/Text"), "+569") -- 180 x 0.95^2 x 3.5
expect.equal(text("Outfit/EXPLabel/Text"), "+403") -- 12 x sqrt(450) / 2 x 0.95^2 x 3.5
expect.equal(text("Outfit/BonusLabel/Text"), "+166") -- 450 / 2 x 0.95^6
expect.equal(call("Wardrobe.getFolder", "Sera").totalEXP, 368)
expect.equal(call("Wardrobe.getFolder", "Grace").totalEXP, 367)
expect.equal(text("OutfitBar/TextPane/NewLevelLabel"), "Lv.06")
expect.shown("FolderBar")
expect.shown("LevelUp")

local dropped = 0
for _, kind in ipairs({"Dust", "Bit", "Chip"}) do
    for box, character in pairs({First = "Sera", Second = "Grace"}) do
        local held = call("Wardrobe.getItems", character .. kind)
        expect.equal(text(("%s/%s/Count/%sNumber"):format(box, kind, kind)), tostring(held))
        dropped = dropped + held
    end
end
-- 3.5 x (6 + luck) x 2 makes 42 to 56 rolls, of which four in five give something.
expect.near(dropped, 42, 14, "the number of drops")
expect.hidden("GemSlot/First") -- Gems need a rating of 6.

-- A crown event pays a crown instead, and spent coins forbid a retry.
tap("Retry")
results.stage(play, {["GameState.SpentCoinz"] = true, ["GameState.SelectedEvent"] = {mode = "ephemeral"}})
results.show_loot()
menus.screenshots("crown")
expect.shown("Drops/Crown")
expect.hidden("Stage/Challenge")
expect.hidden("Retry")
call("EvalScene.retryButton")
expect.equal(get("EvalScene.sceneTransition"), false)

-- A story battle returns to the story.
set("GameState.StoryBattle", true)
tap("LootPane/Next")
wait_until(function() return scene() == "ExampleStorySelect" end, 2)
