-- Reading the story as a player does.
local story = {}

function story.variable(name) return call("Novel.GetVariable", name) end
function story.in_hub() return scene() == "ExampleStorySelect" and story.variable("StoryUISetting") == "Buttons" end
function story.at_battle() return scene() == "ExampleStorySelect" and get("Briefing/Object.visible") end
function story.line() return get("RevealableTextPrinterPanel.PrintedText") end

-- Waits until the gates have opened on a scene.
function story.arrive(name, seconds)
    wait_until(function() return scene() == name and not get("GameState.GatesClosed") end, seconds or 10)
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

-- Reads on to a line that holds `words`, and lets it finish.
function story.read_to(words)
    story.read_until(function() return story.line():find(words, 1, true) end)
    wait_until(function() return get("RevealableTextPrinterPanel.RevealProgress") == 1 end, 20)
    wait(0.6)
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

function story.set_folder_levels(level)
    for _, name in ipairs({"Grace", "Sera", "Zadadu", "Hakuno"}) do
        set("Wardrobe.wardrobeRecords.songFolders." .. name .. ".level", level)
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
    story.arrive("ExampleStorySelect")
end

return story
