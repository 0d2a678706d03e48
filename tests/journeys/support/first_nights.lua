-- A new player's first three launches, in either language.
local expect = require("support.expect")
local menus = require("support.menus")
local story = require("support.story")

local nights = {}

-- How the lines after chapter1_1's two labels begin.
local WORDS = {
    en = {name = "Pip", suffix = "", before = "This is a library.", after = "All right, it was me."},
    ja = {name = "ピップ", suffix = "_JP", before = "ここは書庫です。", after = "わかったよ、おれだよ。"},
}

local function expect_line(words)
    local line = story.hear_out()
    assert(line:find(words, 1, true) == 1, ("the story goes on with '%s', not '%s'"):format(line, words))
end

local function give_name(name)
    story.read_to_naming()
    wait(0.3)
    enter("sera")
    key("Return")
    assert(get("VariableInputPanel.visible") and not get("Submit/Button.interactable"), "a banned name was taken")
    for _ = 1, 4 do key("Backspace") end
    enter(name)
    screenshot("naming.png")
    tap("Submit")
    expect.equal(get("SaveManager.save.Username"), name)
    assert(story.hear_out():find(name, 1, true))
    screenshot("named.png")
end

local function take_conversation(suffix)
    story.open_map()
    tap("AreasTab")
    local offer = story.variable("G_chosen_area")
    local place = "Places/" .. offer:match("^%a+")
    tap(place)
    screenshot("areas.png")
    tap(place .. "/Open/Talk")
    expect.equal(get("GameState.VNScript"), offer .. suffix)
    wait(2)
    screenshot("conversation.png")
    story.read_until(story.in_hub)
    expect.equal(get("SaveManager.save.areaScripts")[1], offer)
end

local function resume_from_title()
    story.enter_from_title()
    expect.shown("Tags/Resume")
    story.open_map()
    screenshot("resume.png")
    tap("PlayChapter")
end

-- The prologue, a conversation, and a battle that is lost.
function nights.first(language)
    local words = WORDS[language]
    menus.skip_opening()
    if language == "ja" then tap("Language") end
    wait(1)
    tap("Start")
    story.arrive()
    wait(3)
    screenshot("first_page.png")
    give_name(words.name)
    story.calibrate()
    story.take_tutorial()
    story.read_until(story.in_hub)
    expect.equal(get("SaveManager.save.Chapter0Progress"), 1)
    expect.equal(get("GameState.StoryBattle"), false)
    wait(1)
    screenshot("hub.png")

    take_conversation(words.suffix)
    for part = 2, 4 do
        story.play_part("chapter0_" .. part)
        story.read_until(story.in_hub)
    end
    expect.hidden("Tags/New")

    story.raise_folders(4)
    story.play_part("chapter1_1")
    story.read_until(story.at_battle)
    wait(1.5)
    screenshot("battle.png")
    story.fight(false)
    expect_line(words.before)
    expect.equal(get("GameState.StoryBattle"), true)
    expect.equal(get("SaveManager.save.ContinueChapter"), "chapter1_1" .. words.suffix)
end

-- The battle again, won this time.
function nights.second(language)
    resume_from_title()
    expect_line(WORDS[language].before)
    story.read_until(story.at_battle)
    story.fight(true)
    expect_line(WORDS[language].after)
    expect.equal(get("GameState.StoryBattle"), false)
    expect.equal(get("GameState.Folder"), "None")
    expect.equal(get("Wardrobe.tempOutfitID"), -1)
end

-- The end of that chapter part, and the first night's conversation from the archives.
function nights.third(language)
    resume_from_title()
    expect_line(WORDS[language].after)
    story.read_until(story.in_hub)
    expect.equal(get("SaveManager.save.Chapter1Progress"), 1)
    expect.equal(get("SaveManager.save.ContinueChapter"), "")
    story.open_map()
    tap("ChaptersTab")
    expect.equal(get("chapter1_1/Badge/Image.sprite"), "story/clear_0")
    screenshot("chapters.png")
    tap("CloseMap")

    local conversation = get("SaveManager.save.areaScripts")[1]
    story.open_map("ArchivesButton")
    tap("ConversationsTab")
    tap(conversation)
    screenshot("archives.png")
    tap("View")
    expect.equal(get("GameState.VNScript"), conversation .. WORDS[language].suffix)
    story.read_until(story.in_hub)
    assert(get("ExampleStorySelect.visible"), "a replay does not lead back to the archives")
end

return nights
