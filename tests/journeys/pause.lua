-- The pause screen's three ways out, and when they are locked.
-- arguments: --scene RhythmGame
local avatar = require("support.avatar")
local expect = require("support.expect")

local function expect_scene(name)
    wait_until(function() return scene() == name and not get("GameState.GatesClosed") end, 10)
end

-- At SPC rank F the danger label pulses on game time, which the pause holds.
avatar.battle("Sera", {ranks = {SPC = 0}})
local function danger() return get("Danger/Label.color")[4] end
local seen = {}
for _ = 1, 20 do
    seen[#seen + 1] = danger()
    wait(0.05)
end
assert(math.max(table.unpack(seen)) - math.min(table.unpack(seen)) > 0.3, "the danger label does not pulse")
avatar.pause()
local held = danger()
wait(0.5)
expect.equal(danger(), held, "the danger label's alpha while paused")
tap("Pause/Fade/Right")

avatar.battle("Sera")
expect.equal(get("Danger/Label.enabled"), false, "the danger label above rank F")
avatar.wait_for_beat(8)
avatar.steer(1, 5)
avatar.pause()
expect.shown("Pause/Fade")
expect.equal(get("Player.heldBursts"), 1, "bursts after a tap on the pause button")
screenshot("pause.png")
local beat = get("GameState.CurrentBeat")
release(0)

tap("Pause/Fade/Right")
wait(0.7)
expect.hidden("Pause/Fade")
screenshot("countdown.png")
expect.equal(get("GameState.CurrentBeat"), beat)
avatar.wait_beats(1)
assert(get("Player.docked"))

-- A player called away, mid-song or mid-countdown, comes back to the pause screen, and the song waits where it was.
for _, counting_down in ipairs({false, true}) do
    if counting_down then
        avatar.pause()
        tap("Pause/Fade/Right")
        wait(0.5)
    end
    local time = get("GameState.CurrentTime")
    call("Engine.Pause", true)
    expect.equal(get("GameState.paused"), true, "play once the player is away")
    expect.equal(get("GameManager.music.isPlaying"), false, "the music once the player is away")
    wait(1)
    call("Engine.Pause", false)
    wait(0.5)
    expect.shown("Pause/Fade")
    expect.equal(get("GameState.unpausing"), false, "the countdown after the player is back")
    expect.equal(get("GameState.CurrentTime"), time, "the clock after the player is back")
end

tap("Pause/Fade/Center")
wait(0.7)
avatar.wait_for_gates()
assert(get("GameState.CurrentBeat") < 0 and not get("GameState.paused"), "the song did not start again")

set("GameState.StoryBattle", true)
set("GameState.CachedFolder", "Grace")
avatar.pause()
tap("Pause/Fade/Left")
expect_scene("FancySongSelect")
expect.equal(get("GameState.Folder"), "Grace")
assert(not get("GameState.StoryBattle") and get("Wardrobe.tempOutfitID") == -1)

set("SaveManager.save.Chapter6Ready", 3)
call("SaveManager.SaveData")
avatar.battle("Grace")
avatar.pause()
assert(not get("Pause/Fade/Left/Button.interactable") and not get("Pause/Fade/Center/Button.interactable"))
-- In the mirror the lock is on the button that retreats there.
avatar.battle("Grace", {challenge = "Mirror"})
avatar.pause()
assert(get("Pause/Fade/Left/Button.interactable") and not get("Pause/Fade/Right/Button.interactable"))
set("SaveManager.save.Chapter6Ready", 0)
call("SaveManager.SaveData")

set("Engine.locale", "ja")
set("GameState.SpentCoinz", true)
set("GameState.Folder", "None")
-- In the mirror the outer buttons trade their jobs but keep their faces.
avatar.battle("Grace", {challenge = "Mirror"})
avatar.pause()
screenshot("pause_mirrored.png")
assert(not get("Pause/Fade/Center/Button.interactable"))
expect.equal(text("Pause/Fade/Left/Face/Label"), "リタイア")
tap("Pause/Fade/Left")
wait(0.7)
expect.hidden("Pause/Fade")
avatar.pause()
tap("Pause/Fade/Right")
expect_scene("FolderSelect")
