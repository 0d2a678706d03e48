-- arguments: --scene EvalScene
-- The results of arranged plays, against figures worked out by hand.
local expect = require("support.expect")
local menus = require("support.menus")
local results = require("support.results")

-- Opened without a play, the screen pays nothing.
wait(1)
expect.equal(get("EvalScene.grade"), 0)
expect.equal(get("SaveManager.save.Railroad"), 0)
results.show_loot()
expect.equal(text("Bond/EXPLabel/Text"), "+0")

-- Grace plays a HARD chart from Sera's folder, with a gold coin and a double challenge.
set("GameState.CurrentDifficulty", "HARD")
tap("Retry")
local play = {score = 10000, tp = 95, star = {"GOLD", "SILVER", "SILVER", "GOLD", "SILVER"}, health = -50}
results.stage(play, {
    ["GameState.Folder"] = "Sera", ["GameState.DropBoost"] = true, ["GameState.CoinzEXPMod"] = 1,
    ["GameState.CoinzDropMod"] = 2, ["GameState.CurrentChallenge"] = {ID = "Mirror", multiplier = 2},
    ["GameState.JudgmentCounts"] = {{S_RADIANT = 412, OK = 96, RADIANT = 3, SPARK = 1}, {}, {}, {}, {}, {}},
    ["GameState.OffsetLog"] = {RADIANT = {0, 0.05, -0.06}, SPARK = {-0.12}},
})
menus.screenshots("grade")
expect.equal(get("EvalScene.grade"), 5000)
expect.equal(text("Scores/Score"), "00125000") -- 50000 points, 2.5 verses of overflow
expect.equal(text("Radiant/Early") .. text("Radiant/Late") .. text("Spark/Early"), "EARLY 2LATE 1")

results.show_loot()
menus.screenshots("loot")
expect.equal(text("Challenge/Multiplier"), "EXP/DROPS 2X")
expect.equal(text("Drops/Overkill"), "+250")
print(get("GameState.CurrentChart.chartPW"), text("Outfit/EXPLabel/Text"), text("Bond/EXPLabel/Text"), text("Bond/BonusLabel/Text"), text("Drops/ExcessEXP"))
expect.shown("FolderBar")
expect.shown("LevelUp")

local dropped = 0
for _, kind in ipairs({"Dust", "Bit", "Chip"}) do
    for box, character in pairs({First = "Sera", Second = "Grace"}) do
        local held = call("Wardrobe.getItems", character .. kind)
        expect.equal(text(kind .. "/" .. box .. "/Contents/Count/Number"), tostring(held))
        dropped = dropped + held
    end
end
print("dropped", dropped)
expect.hidden("Gem/First") -- Gems need a rating of 6.

-- A crown event pays a crown instead, and spent coins forbid a retry.
tap("Retry")
results.stage(play, {["GameState.SpentCoinz"] = true, ["GameState.SelectedEvent"] = {mode = "ephemeral"}})
results.show_loot()
menus.screenshots("crown")
expect.shown("Drops/Crown")
expect.hidden("Stage/Challenge")
expect.hidden("Retry")
