-- From an empty data folder through every chapter to the ending video. The battles play themselves, and the folder
-- levels that a player would earn in free play are handed out.
local expect = require("support.expect")
local menus = require("support.menus")
local story = require("support.story")
local wheel = require("support.song_select")

local function win_battle(part)
    story.read_until(story.at_battle)
    wait(1.5)
    screenshot(part .. ".png")
    story.fight(true)
    assert(get("SaveManager.save.ContinuePost"), "the battle of " .. part .. " was lost")
end

story.begin_as("Pip")
story.calibrate()
story.take_tutorial()
story.read_until(story.in_hub)

for chapter = 0, 5 do
    for part = chapter == 0 and 2 or 1, 4 do
        local script = ("chapter%d_%d"):format(chapter, part)
        story.raise_folders(44)
        story.play_part(script)
        if chapter > 0 then win_battle(script) end
        story.read_until(story.in_hub)
        expect.equal(get(("SaveManager.save.Chapter%dProgress"):format(chapter)), part, "the progress after " .. script)
    end
end
expect.equal(get("SaveManager.save.metaStatus"), 2)

-- One more song in free play brings the final chapter to the folder select.
wait(0.3)
tap("FreePlayButton")
menus.arrive("FolderSelect")
tap("Folders/Grace")
menus.arrive("FancySongSelect")
wheel.settle()
tap("Play")
story.sit_through_song(true)
menus.arrive("FancySongSelect")
tap("FolderButton")
menus.arrive("FolderSelect")
tap("Finale")
wait(0.3)
tap("FinalePopup/Accept")
story.arrive()

win_battle("chapter6_1")
win_battle("chapter6_2")
story.read_until(function() return get("GameState.Ending") == 1 end)
wait_until(function() return scene() == "TitleScreen" end, 5)
wait(10)
screenshot("ending.png")
wait_until(function() return get("SaveManager.save.Chapter6Ready") == 6 end, 200)
expect.equal(get("SaveManager.save.Chapter6Progress"), 3)
