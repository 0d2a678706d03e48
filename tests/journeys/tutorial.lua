-- The whole tutorial. The notes play themselves; the lessons are dismissed, and the avatar steered, by touch.
local expect = require("support.expect")
local menus = require("support.menus")
local tutorial = require("support.tutorial")

local function read_lesson(number, picture, prompt)
    wait_until(function() return get("GameState.TutorialMessage") end, 60)
    local control = number == 0 and "NoteContinueButton" or "ContinueButton"
    tap(control)
    assert(get("GameState.TutorialMessage"), "a lesson was dismissed unread")
    wait(1.8)
    expect.equal(get("LessonScreen.tutorialLocalizeEvent.sprite"), "tutorial/lesson" .. number)
    menus.screenshots(picture)
    if prompt then expect.equal(text(control .. "/Prompt"), prompt, "the prompt") end
    tap(control)
    expect.equal(get("GameState.CurrentVerse"), number, "the verse")
end

set("GameState.autoplay", true)
menus.enter_free_play()
tap("Tutorial")
read_lesson(0, "notes")
read_lesson(1, "dodging")

-- Staying on the dock fails the lesson, which then allows one hit more.
tutorial.until_beat(41.5)
screenshot("ring.png")
local objects = get("OtherNoteField/Object.childCount")
read_lesson(1, "dodging_again", "Too much damage. Tap to try that part again")
expect.equal(get("GameManager.rewindThresholds")[2], 2, "the hits that fail the lesson")
expect.near(get("GameState.CurrentBeat"), 31, 0.2, "the beat of the retry")
expect.equal(get("OtherNoteField/Object.childCount"), objects)

tutorial.dodge()
tutorial.until_beat(75)
expect.equal(get("GameManager.tutorialLog")[2], 0, "the hits taken")
read_lesson(2, "holds", "Tap to continue")
expect.equal(get("GameState.VerseStar")[2], 1000, "the star for dodging")
read_lesson(3, "slashes")

tutorial.dodge_and_slash()
expect.equal(get("GameManager.tutorialLog")[4], 0, "the hits taken")
wait_until(function() return scene() == "FolderSelect" end, 15)
expect.equal(get("GameState.Tutorial"), false)

-- The folder's own songs come first afterwards.
menus.arrive("FolderSelect")
tap("Folders/Grace")
menus.arrive("FancySongSelect")
expect.equal(get("GameState.CurrentSongData"), "poler", "the song the wheel opens on")
