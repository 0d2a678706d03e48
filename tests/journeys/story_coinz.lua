-- services
-- arguments: --scene ExampleStorySelect
-- Paying for a story battle with either kind of coin.
local expect = require("support.expect")
local menus = require("support.menus")
local services = require("support.services")
local story = require("support.story")

local function pay(box, kind)
    story.begin_with {Chapter0Progress = 4, ContinueChapter = "chapter1_1"}
    if story.in_hub() then story.play_part("chapter1_1") end
    story.read_until(story.at_battle)
    wait(1.5)
    local purse = "Wardrobe.wardrobeRecords." .. kind .. "Coinz"
    local held = get(purse)
    tap("Coinz")
    wait(0.3)
    tap(box)
    screenshot(kind .. ".png")
    tap("PlayButton")
    menus.arrive("RhythmGame")
    expect.equal(get(purse), held - 1, purse)
    expect.equal(get("GameState.SpentCoinz"), true)
    expect.equal(get("GameState.DropBoost"), kind == "gold")
end

services.set_time(os.time())
story.arrive()
call("Wardrobe.addGoldCoinz", 1)
story.raise_folders(4)
pay("LowCheck", "bronze")
pay("HighCheck", "gold")
