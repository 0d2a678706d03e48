-- services
-- Plays a song to its results and uploads the score, then replays it worse; results.2.lua finds the record again.
local expect = require("support.expect")
local menus = require("support.menus")
local results = require("support.results")
local wheel = require("support.song_select")

local RECORD = "SaveManager.save.songRecords.poler1"

menus.enter_free_play()
set("SaveManager.save.authToken", "a-token")
call("SaveManager.SaveData")
wheel.open("Grace")
wheel.choose("poler")
tap("NORMAL")
tap("Play")
results.autoplay()
menus.screenshots("grade")

-- A flawless play: 1010 points a note, times the overflow when that is above 1.
local notes = tonumber(text("SRadiant/Count")) + tonumber(text("SRadiant/OK"))
local overflow = tonumber(text("Scores/Overflow"):match("[%d.]+")) / 100
local score = tonumber(text("Scores/Score"))
expect.equal(get("EvalScene.grade"), 10000)
expect.equal(text("Miss/Count"), "00")
expect.near(score, notes * 1010 * math.max(overflow, 1), notes * 1010 * 0.0001, "the score")
expect.equal(text("Scores/Previous"), ("PREV: 00000000 / -%d00.00%%"):format(get("EvalScene.maxVerses")))
expect.equal(get(RECORD .. ".BestTotalScore"), score)
wait_until(function() return get(RECORD .. ".Uploaded") end, 5)

tap("GradePane/Next")
call("EvalScene.nextButton") -- ignored while the panes move
wait(1.6)
expect.equal(get("EvalScene.sceneTransition"), false)
menus.screenshots("loot")
local bonus = math.ceil(get("GameState.CurrentChart.chartPW") / 2)
expect.equal(text("Outfit/BonusLabel/Text"), "+" .. bonus)
expect.equal(get("Wardrobe.Outfit.totalEXP"), tonumber(text("Outfit/EXPLabel/Text")) + bonus)
expect.hidden("FolderBar")

local best = get(RECORD)
tap("Retry")
results.stage({{score = 900, tp = 80, star = "CLEAR", health = -20}, {score = 500, tp = 50, star = "NONE", health = 60},
               {score = 100, tp = 20, star = "NONE", health = 30}},
              {["GameState.failedSong"] = true, ["GameState.CurrentVerse"] = 2, ["GameState.DanmakuHits"] = 7})
menus.screenshots("failed")
expect.equal(get("EvalScene.grade"), 900)
expect.equal(text("Scores/Overflow"), "-070.00%")
expect.equal(text("Verse3/HealthText"), "-030.00%")
expect.near(get("Verse3/BossHealthbar.fillRatio"), 0.3, 0.001)
expect.equal(get(RECORD .. ".BestTotalScore"), score)
expect.equal(get(RECORD .. ".TPPercentage"), 1)
for _, part in ipairs({"BestVerseScore", "BestOverflow", "BestVerseStar", "BestVerseTPPercentage"}) do
    expect.equal(table.concat(get(RECORD)[part], " "), table.concat(best[part], " "), part)
end
expect.equal(get(RECORD .. ".Uploaded"), true)

results.show_loot()
tap("LootPane/Next")
menus.arrive("FancySongSelect")
