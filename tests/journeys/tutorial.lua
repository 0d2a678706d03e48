-- The whole tutorial. The notes play themselves; the lessons are dismissed, and the avatar steered, by touch.
local expect = require("support.expect")
local menus = require("support.menus")

local FINGER = 5
local LEFT, MIDDLE, RIGHT = { 20, 350 }, { 270, 330 }, { 500, 350 }

local function until_beat(beat)
    wait_until(function() return get("GameState.CurrentBeat") >= beat or get("GameState.TutorialMessage") end, 60)
    assert(not get("GameState.TutorialMessage"), "a lesson came up before beat " .. beat)
end

-- Each move is a beat and the place to go to then, or nothing for letting go.
local function steer(moves)
    local down = false
    for _, step in ipairs(moves) do
        until_beat(step[1])
        local place = step[2]
        if not place then
            release(FINGER)
        elseif down then
            move(FINGER, place[1], place[2])
        else
            press(FINGER, place[1], place[2])
        end
        down = place ~= nil
    end
end

local function read_lesson(number, picture)
    wait_until(function() return get("GameState.TutorialMessage") end, 60)
    local control = number == 0 and "NoteContinueButton" or "ContinueButton"
    tap(control)
    assert(get("GameState.TutorialMessage"), "a lesson was dismissed unread")
    wait(1.8)
    expect.equal(get("LessonScreen.tutorialLocalizeEvent.sprite"), "tutorial/lesson" .. number)
    menus.screenshots(picture)
    tap(control)
    expect.equal(get("GameState.CurrentVerse"), number, "the verse")
end

set("GameState.autoplay", true)
menus.enter_free_play()
tap("Tutorial")
read_lesson(0, "notes")
read_lesson(1, "dodging")

-- Staying on the dock fails the lesson, which then allows one hit more.
until_beat(41.5)
screenshot("ring.png")
local objects = get("OtherNoteField/Object.childCount")
read_lesson(1, "dodging_again")
expect.equal(get("GameManager.rewindThresholds")[2], 2, "the hits that fail the lesson")
expect.near(get("GameState.CurrentBeat"), 31, 0.2, "the beat of the retry")
expect.equal(get("OtherNoteField/Object.childCount"), objects)

steer { { 38, RIGHT }, { 44, MIDDLE }, { 48, RIGHT }, { 56.5, LEFT }, { 60, RIGHT }, { 64, LEFT }, { 70 } }
until_beat(75)
expect.equal(get("GameManager.tutorialLog")[2], 0, "the hits taken")
read_lesson(2, "holds")
expect.equal(get("GameState.VerseStar")[2], 1000, "the star for dodging")
read_lesson(3, "slashes")

local function slash(beat, from, to)
    return { { beat - 1, { from, 400 } }, { beat - 0.1, { to, 400 } }, { beat + 0.5 } }
end
steer { { 150, RIGHT }, { 156, LEFT }, { 160, RIGHT }, { 164 } }
expect.equal(get("Player.heldBursts"), 1, "the bursts in hand")
steer(slash(167, 380, 160))
steer { { 168, LEFT }, { 172, RIGHT }, { 176, LEFT }, { 188, RIGHT }, { 192, LEFT }, { 196 } }
steer(slash(199, 160, 380))
steer { { 200, RIGHT }, { 204, LEFT }, { 208 } }
steer(slash(211, 160, 380))
steer { { 223, RIGHT }, { 229 } }
expect.equal(get("GameManager.tutorialLog")[4], 0, "the hits taken")
wait_until(function() return scene() == "FolderSelect" end, 15)
expect.equal(get("GameState.Tutorial"), false)
