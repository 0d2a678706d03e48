-- Hits by type and rank, grazing, the rescues, and a death.
-- arguments: --scene RhythmGame
local avatar = require("support.avatar")
local expect = require("support.expect")

local function cost_of(damage_type)
    call("Player.setLife", 1000)
    call("Player.Damaged", damage_type)
    return 1000 - get("Player.life")
end

local STREAM = "F.each(0, 16, 0.25, function(beat) F.shot {beat = beat, from = {1, 7}, threat = true} end)"

avatar.battle("Joker", {ranks = {HP = 4}})
expect.equal(cost_of("Note"), 52)
expect.equal(get("GameState.DanmakuHits"), 0, "hits after a missed note")
expect.equal(cost_of("Mine"), 200)
assert(not get("Player.invincible"))
avatar.set_rank("HP", 1)
local first_hit = get("GameState.CurrentBeat")
expect.equal(cost_of("Bullet"), 260)
wait(0.12)
screenshot("hit.png")
expect.equal(cost_of("Bullet"), 0, "a bullet's cost while invincible")
expect.equal(cost_of("HalfMine"), 130)
-- A void hit in the blink starts a blink of its own, but the first blink's end still ends the protection.
avatar.set_rank("HP", 7)
avatar.wait_for_beat(first_hit + 2)
expect.equal(cost_of("Void"), 999)
wait_until(function() return not get("Player.invincible") end, 5)
local lasted = get("GameState.CurrentBeat") - first_hit
assert(math.abs(lasted - 4) < 0.1, ("the protection lasted %.2f beats"):format(lasted))

-- Real bullets: grazing them feeds Zadadu's flame, and the first one that hits puts it out.
avatar.battle("Zadadu", {pattern = STREAM, ranks = {HP = 4, SPC = 2}})
call("Player.setLife", 500)
avatar.steer(0.65, 5.5)
avatar.wait_for_beat(4)
expect.equal(get("Player.life"), 500, "life after grazing without a burst")
avatar.steer(-2.6, 2)
avatar.burst()
avatar.wait_beats(2.1)
call("Player.setLife", 100)
avatar.steer(0.65, 5.5)
avatar.wait_beats(3)
screenshot("graze.png")
local healed = get("Player.life") - 100
assert(healed >= 120 and healed % 12 == 0, "grazing healed " .. healed)
avatar.steer(1, 5.5)
wait_until(function() return get("Player.invincible") end, 1)
assert(not get("Player.characterBurst") and get("Player.verseDamage"))
avatar.let_go()

-- Grace's burst takes the first hit and "Defiance" the second.
avatar.battle("Grace")
assert(not call("Player.Damaged", "Void") and get("Player.graceAutoBurst"))
avatar.wait_beats(4.1)
assert(not get("Player.characterBurst"), "a rescue lasted more than half a burst")
expect.equal(cost_of("Void"), 0)
assert(get("Player.deathDefied") and not get("GameState.gameover"))

avatar.battle("Zadadu")
expect.equal(cost_of("Mine"), call("Player.getDamageValue", "Mine"))
assert(not call("Player.Damaged", "Void") and get("Player.burst"), '"Rebirth" did not fire')

avatar.battle("Joker", {mode = "angel"})
expect.equal(cost_of("Bullet"), 140)
expect.equal(cost_of("Void"), 0)

-- A retry starts clean, so that the next death glitches, and goes to the results, like the first; only the charges
-- towards a burst carry over, as they do from every battle to the next (a verse gives no burst back at this SPC).
avatar.battle("Joker", {ranks = {SPC = 2}})
set("Player.noviCharge", 30)
set("Player.blasterCount", 3)
call("Player.Damaged", "Void")
assert(get("GameState.gameover") and get("GameState.paused"))
wait(1)
expect.hidden("Pause/Fade")
screenshot("game_over.png")
tap("GameOver/Fade/Retry")
wait(0.4)
avatar.wait_for_gates()
local after_retry = {
    ["Player.life"] = 1000, ["Player.noviCharge"] = 30, ["Player.blasterCount"] = 3, ["GameState.DanmakuHits"] = 0,
}
for name, wanted in pairs(after_retry) do
    expect.equal(get(name), wanted, name)
end
call("Player.Damaged", "Void")
wait_until(function() return get("GameState.failedSong") end, 2.2)

-- A retreat in the last moment is not overtaken by the results. Out of a story battle it leaves the story behind, or
-- the results of the next song chosen would lead back into the story.
set("GameState.Folder", "Sera")
avatar.battle("Joker")
set("GameState.StoryBattle", true)
call("Player.Damaged", 1000, "Mine")
wait(1.8)
tap("GameOver/Fade/Retreat")
wait_until(function() return scene() ~= "RhythmGame" end, 1)
expect.equal(scene(), "FancySongSelect")
assert(not get("GameState.StoryBattle") and get("Wardrobe.tempOutfitID") == -1, "the story battle was kept")
