-- A player at a desk: the mouse wheel, the keys that go back or go on, and the key caps beside what is taught by touch.
local expect = require("support.expect")
local menus = require("support.menus")
local stage = require("support.minigame")
local story = require("support.story")
local wheel = require("support.song_select")

local function lesson_up() return get("GameState.TutorialMessage") end

-- The title's prompt speaks of a touch to a touch screen and of a click or a key at a desk.
menus.skip_opening()
expect.equal(text("Artwork/Prompt"), "TOUCH TO START")
key("LeftShift")
wait(0.1)
expect.equal(text("Artwork/Prompt"), "CLICK OR PRESS ENTER")
menus.screenshots("title")
set("Engine.locale", "en")

-- In the story, Space goes on to the next line as a tap does, once: the line then shows itself as usual.
tap("Start")
story.arrive()
story.read_until(function() return story.line() ~= "" and get("RevealableTextPrinterPanel.RevealProgress") == 1 end)
wait(0.5)
local line = story.line()
key("Space")
wait(0.1)
assert(story.line() ~= line, "Space did not go on")
assert(get("RevealableTextPrinterPanel.RevealProgress") < 1, "Space went on and also finished the next line")

-- The mouse wheel turns the song wheel by a song a notch, turning it down bringing up the next, as a flick would.
set("GameState.autoplay", true)
call("Engine.LoadScene", "TitleScreen")
wait(0.1)
menus.enter_free_play()
wheel.open("Sera")
local first = wheel.song()
wheel.tap_entry(1)
wheel.settle()
local next_song = wheel.song()
wheel.tap_entry(-1)
wheel.settle()
scroll(-1, 340, 690)
wheel.settle()
expect.equal(wheel.song(), next_song, "the song a notch down")
scroll(0.5)
scroll(0.5)
wheel.settle()
expect.equal(wheel.song(), first, "the song after two half notches up")
-- The wardrobe's tooltip, while the wardrobe is still closed, leaves the wheel free to turn.
local railroad_outfit = get("SaveManager.save.RailroadOutfit")
set("SaveManager.save.RailroadOutfit", 0)
tap("WardrobeButton")
expect.shown("Help/HelpPopup")
scroll(-1, 340, 690)
wheel.settle()
expect.equal(wheel.song(), next_song, "the song a notch down under the tooltip")
tap("Help/HelpPopup")
expect.hidden("Help/HelpPopup")
set("SaveManager.save.RailroadOutfit", railroad_outfit)

-- The guidance's bubbles at the wardrobe's place leave the wheel free to turn and stay up; help mode holds the wheel
-- still and keeps its bubble.
local function with_guidance(railroad, outfit)
    set("SaveManager.save.Railroad", railroad)
    set("SaveManager.save.RailroadOutfit", outfit)
    call("SaveManager.SaveData")
    wheel.open("Sera")
end
local guidance = {get("SaveManager.save.Railroad"), get("SaveManager.save.RailroadOutfit")}
for _, case in ipairs({
    {what = "the story's bubble in the wardrobe's place", railroad = 2, outfit = 4, bubble = "StoryButton/StoryGuide",
     turns = true},
    {what = "the bubble of a second outfit", railroad = 3, outfit = 3, bubble = "WardrobeButton/OutfitsGuide",
     turns = true},
    {what = "help mode's wardrobe topic", railroad = 3, outfit = 4, bubble = "Help/HelpPopup", turns = false,
     open = function()
         tap("HelpButton")
         tap("WardrobeButton")
     end},
}) do
    with_guidance(case.railroad, case.outfit)
    if case.open then case.open() end
    expect.shown(case.bubble)
    local before = wheel.song()
    scroll(-1, 340, 690)
    wheel.settle()
    expect.equal(wheel.song() ~= before, case.turns, "whether a notch turns the wheel under " .. case.what)
    expect.shown(case.bubble)
end
with_guidance(guidance[1], guidance[2])

-- Escape closes the popup in front and only that; then it leaves the screen.
tap("LeaderboardButton")
expect.shown("LeaderboardPopup")
key("Escape")
wait(0.5)
expect.hidden("LeaderboardPopup")
expect.equal(scene(), "FancySongSelect")
key("Escape")
menus.arrive("FolderSelect")

-- Return, Space and Z close a lesson card as a tap would, once it has been up for a second. Each card names the keys
-- that play its lesson, once the player has shown that they are at a desk; a touch hides them again.
tap("Tutorial")
wait_until(lesson_up, 60)
expect.hidden("DeskHints/Lessons")
expect.equal(text("NoteContinueButton/Prompt"), "Tap the note to begin")
key("Return")
assert(lesson_up(), "a lesson was dismissed unread")
expect.shown("DeskHints/Lessons/Lesson0")
expect.equal(text("NoteContinueButton/Prompt"), "Click the note to begin")
expect.hidden("DeskHints/Lessons/Lesson1")
menus.screenshots("notes")
wait(1.2)
key("Return")
assert(not lesson_up(), "Return left the first lesson up")
wait_until(lesson_up, 60)
expect.shown("DeskHints/Lessons/Lesson1")
menus.screenshots("dodging")
wait(1.2)
key("Space")
assert(not lesson_up(), "Space left the second lesson up")

-- Escape pauses; on the pause screen Escape and Return both resume, whatever the buttons' sides.
wait(4)
key("Escape")
wait(0.4)
expect.shown("Pause/Fade")
key("Escape")
wait(0.4)
expect.hidden("Pause/Fade")
assert(get("GameState.unpausing"), "Escape did not resume")
wait(4)
key("Escape")
wait(0.4)
key("Return")
wait(0.4)
expect.hidden("Pause/Fade")
assert(get("GameState.unpausing"), "Return did not resume")

-- The marks that the minigames put over the pads carry the pads' keys, at a desk only.
set("GameState.Tutorial", false)
stage.start(3)
stage.jump(stage.games.grab.from)
stage.till(72.5)
for _, mark in ipairs({"Left", "Up", "Right", "Action"}) do expect.shown("StageHud/" .. mark .. "/Desk/KeyCap") end
menus.screenshots("minigame")
press(0, 270, 600)
release(0)
wait(0.1)
expect.hidden("StageHud/Right/Desk/KeyCap")

-- Return goes on through the results, pane by pane, as the buttons there would.
call("GameState.Reset")
call("Engine.LoadScene", "EvalScene")
wait(3)
key("Return")
wait(1.6)
expect.equal(scene(), "EvalScene", "the scene after the grades")
key("Return")
wait_until(function() return scene() == "FancySongSelect" end, 5)
