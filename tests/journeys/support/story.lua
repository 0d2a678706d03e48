-- Reading the story as a player does.
local menus = require("support.menus")
local tutorial = require("support.tutorial")

local story = {}

function story.variable(name) return call("Novel.GetVariable", name) end
function story.in_hub() return scene() == "ExampleStorySelect" and story.variable("StoryUISetting") == "Buttons" end
function story.at_battle() return scene() == "ExampleStorySelect" and get("Briefing/Object.visible") end
function story.line() return get("RevealableTextPrinterPanel.PrintedText") end

function story.arrive() menus.arrive("ExampleStorySelect") end

-- From a launch, as a player who has a name.
function story.enter_from_title()
    menus.enter_free_play()
    tap("Story")
    story.arrive()
end

-- One tap on the text, or on the first option of a choice.
function story.tap_on()
    if get("ButtonList/ChoicePanel.visible") then
        wait(0.1)
        tap("Option1")
    elseif get("ScriptPlayer.waitingForInput") and not get("GameState.GatesClosed") then
        tap("Continue")
    end
    wait(0.05)
end

function story.read_until(done)
    for _ = 1, 2000 do
        if done() then return end
        story.tap_on()
    end
    error("the story is stuck at: " .. story.line(), 2)
end

-- Lets the line on screen, or else the next, finish by itself, and gives it.
function story.hear_out()
    wait_until(function() return story.line() ~= "" and get("RevealableTextPrinterPanel.RevealProgress") == 1 end, 20)
    wait(0.6)
    return story.line()
end

function story.open_map(button)
    wait(0.3)
    tap(button or "StoryButton")
    wait(0.3)
end

-- From the hub. The list opens at its end, so this reaches the latest parts.
function story.play_part(script)
    story.open_map()
    tap("ChaptersTab")
    tap(script)
    tap("PlayChapter")
    wait(0.3)
end

function story.read_to_naming() story.read_until(function() return get("VariableInputPanel.visible") end) end

-- From a first launch, through the title and the prologue's opening, to a name given.
function story.begin_as(name)
    menus.skip_opening()
    tap("Start")
    story.arrive()
    story.read_to_naming()
    enter(name)
    key("Return")
end

-- Reads on to the calibration, and taps along until it is satisfied.
function story.calibrate()
    story.read_until(function() return get("GameState.CalibrationActive") end)
    for beat = 0, 15 do
        wait_until(function() return get("Calibration.beat") >= beat + 0.03 end, 10)
        press(0, 270, 200)
        release(0)
    end
    wait_until(function() return not get("CalibrationUI/NovelUI.visible") end, 5)
end

function story.take_tutorial()
    set("GameState.autoplay", true)
    story.read_until(function() return get("GameState.Tutorial") end)
    menus.arrive("RhythmGame")
    tutorial.pass()
    story.arrive()
end

-- Leaves the song that is starting to itself, and goes through its results. For a win its notes play themselves and
-- the avatar is kept alive, since some shots hurt even the invulnerable.
function story.sit_through_song(win)
    set("GameState.autoplay", win)
    set("GameState.invuln", win)
    wait_until(function()
        if win then set("Player.life", get("Player.maxLife")) end
        return scene() == "EvalScene"
    end, 400)
    for _, pane in ipairs({"GradePane", "LootPane"}) do
        wait(2.5)
        tap(pane .. "/Next")
    end
end

-- From the screen before a battle, back to the story.
function story.fight(win)
    wait(1)
    tap("Briefing/Start")
    if get("FPopup/Object.visible") then
        wait(0.3)
        tap("FPopup/Confirm")
    end
    story.sit_through_song(win)
    story.arrive()
end

-- Earns EXP in each folder until it has the level, or as much of it as the story allows so far.
function story.raise_folders(level)
    for _, name in ipairs({"Grace", "Sera", "Zadadu", "Hakuno"}) do
        repeat
            local reached = get("Wardrobe.wardrobeRecords.songFolders." .. name .. ".level") >= level
        until reached or call("Wardrobe.gainFolderEXP", name, 50) > 0
    end
    call("Wardrobe.saveWardrobeData")
end

-- Stores the fields in the save of a player who has a name, and enters the story scene afresh.
function story.begin_with(fields)
    set("SaveManager.save.Username", "Pip")
    set("SaveManager.save.JokerName", "Pip")
    for name, value in pairs(fields) do set("SaveManager.save." .. name, value) end
    call("SaveManager.SaveData")
    set("Engine.locale", get("SaveManager.save.Locale"))
    call("Engine.LoadScene", "ExampleStorySelect")
    wait(0.1)
    story.arrive()
end

return story
