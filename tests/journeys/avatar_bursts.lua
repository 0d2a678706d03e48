-- Each burst from start to end.
-- arguments: --scene RhythmGame
local avatar = require("support.avatar")
local expect = require("support.expect")

local RAIN = "F.rain {beat = -4, beats = 40, step = 0.125}"

local function fire(name, character, options, x, y)
    avatar.battle(character, options)
    avatar.wait_for_beat(8)
    call("Player.forceBurstCount", 1)
    avatar.steer(x or 0, y or 3.6)
    local beat = avatar.burst()
    assert(get("Player.burst") and get("Player.heldBursts") == 0, name .. " did not fire")
    avatar.wait_for_beat(beat + 2.1)
    assert(not get("Player.burst"))
    screenshot(name .. ".png")
    return beat
end

local function expect_end(beat, look)
    avatar.wait_for_beat(beat - 0.1)
    expect.shown(look)
    assert(get("Player.characterBurst"), look .. " ended early")
    avatar.wait_for_beat(beat + 0.7)
    assert(not get("Player.characterBurst"), look .. " did not end")
    expect.hidden(look)
end

-- The bar's active label and its timer's colour go by the character in use; Grace's serve anyone else.
local function expect_label(word, rgb)
    expect.equal(get("BurstText/SpriteRenderer.sprite"), "avatar/words/" .. word .. ".en", "the active label")
    local color = get("BurstTimer/LineRenderer.color")
    for i = 1, 3 do expect.near(color[i], rgb[i], 1e-4, "the timer's colour") end
end

local function largest_number()
    local largest = 0
    for i = 0, 29 do largest = math.max(largest, get(("DamageManager.damageNumbers.%d.maxDamage"):format(i))) end
    return largest
end

-- The window: a pulse that swells, nothing hurts, and no second burst.
avatar.battle("Joker", {pattern = RAIN})
avatar.wait_for_beat(4)
avatar.steer(0, 3.6)
call("Player.forceBurstCount", 2)
local beat = avatar.burst()
avatar.wait_for_beat(beat + 1)
screenshot("window.png")
expect.near(get("Player/CircleCollider.radius"), 2.6, 0.1)
assert(not call("Player.Damaged", "Void"))
expect.equal(avatar.burst(), beat, "the burst's beat after a second tap")
avatar.let_go()
expect_end(beat + 8, "Showtime/Look")
expect.near(get("Player/CircleCollider.radius"), 0.1, 1e-4)

-- A burst takes the beat of the frame it fires in, and its window and character burst end in the first frame past
-- their ends.
local function last_beat_while(field)
    local last
    while get(field) do
        last = get("GameState.CurrentBeat")
        avatar.frames(1)
    end
    return last
end
avatar.steer(0, 3.6)
call("Player.forceBurstCount", 1)
press(1, 60, 300)
avatar.frames(1)
release(1)
beat = get("Player.burstbeat")
expect.equal(beat, get("GameState.CurrentBeat"), "the burst's beat")
for _, field_length in ipairs {{"Player.burst", 2}, {"Player.characterBurst", 8}} do
    local field, length = table.unpack(field_length)
    local last = last_beat_while(field)
    assert(last <= beat + length and get("GameState.CurrentBeat") > beat + length,
           ("%s ended after %.3f beats, in the frame after %.3f"):format(field, get("GameState.CurrentBeat") - beat, last - beat))
end
avatar.let_go()

beat = fire("grace", "Grace", {pattern = RAIN, ranks = {SPC = 5}})
expect_label("grace", {0, 1, 0.25})
expect_end(beat + 16, "Player/Grace/Look")
avatar.let_go()
beat = fire("plain", "Joker", {pattern = RAIN})
expect_label("grace", {1, 1, 1})
expect_end(beat + 8, "Showtime/Look")
avatar.let_go()

beat = fire("blaster", "Hakuno", {pattern = RAIN, outfit = "Black Cat Blaster"})
expect_label("hakuno", {0.8, 0.8, 0.8})
assert(not call("Player.Damaged", "Void"))
expect_end(beat + 8, "Blaster/Look")
avatar.let_go()

-- Sera gathers perfect hits in her zone. Outside it, the explosion hits her too.
beat = fire("sera", "Sera", {ranks = {HP = 4, SPC = 2}})
expect.equal(text("BeatDisplay"), "6")
avatar.wait_for_beat(beat + 5)
avatar.steer(2, 6)
local gathered = get("Player.accumulatedDamage")
assert(gathered >= 175 and not call("Player.inZone"))
avatar.wait_for_beat(beat + 8.4)
screenshot("sera_explosion.png")
avatar.wait_for_beat(beat + 8.7)
assert(largest_number() >= gathered)
expect.equal(get("Player.life"), 1000 - math.max(200, math.ceil(gathered / 5)))
expect.equal(get("Player.accumulatedDamage"), 0)
avatar.let_go()

fire("sera", "Sera")
assert(not call("Player.Damaged", "Bullet") and get("Player.invincible") and not get("Player.characterBurst"))
expect.shown("Avatar/Sera/Explosion/Blast")
avatar.let_go()

-- Novi stands still, eats bullets and gives them back.
set("GameState.invuln", true)
beat = fire("novi", "Sera", {pattern = RAIN, outfit = "Dragon Maiden", ranks = {SPC = 4}}, 0, 6)
set("GameState.invuln", false)
avatar.steer(2, 4)
avatar.expect_at(0, 6)
assert(get("Player.accumulatedDamage") >= 70 and not call("Player.Damaged", "Void"))
set("Player.accumulatedDamage", 1e5)
expect_end(beat + 4, "Novi/Look")
expect.near(largest_number(), 1680 * (get("Boss.Health") < -1680 and 1.25 or 1), 0.5, "Novi's explosion")
avatar.expect_at(2, 4)
set("Player.noviCharge", 25)
wait(1)
assert(get("Player.lastUpdatedNoviBar") >= 25)
avatar.let_go()

-- Hakuno's friends fire while she roams, and her shelter eats bullets while she is docked.
beat = fire("hakuno", "Hakuno", {}, -1, 4.5)
avatar.let_go()
avatar.wait_beats(1)
screenshot("hakuno_docked.png")
assert(not call("Player.Damaged", "Void") and call("Wardrobe.checkStat", "Haku Nom", 1))
avatar.steer(1, 5)
assert(call("Player.Damaged", "Bullet"))
expect_end(beat + 16, "Player/Hakuno/Look")
expect.hidden("Shelter")
avatar.let_go()

-- The twins' flames have no end beat. A hit ends his; she ends hers, which costs no burst.
beat = fire("zadadu", "Zadadu", {pattern = RAIN})
avatar.let_go()
avatar.wait_for_beat(beat + 12)
expect.shown("Zadadu/Look")
assert(call("Player.Damaged", "HalfNote") and not get("Player.characterBurst"))
expect.hidden("Zadadu/Look")

fire("hitori", "Hitori", {ranks = {HP = 1}})
local life = get("Player.life")
wait_until(function() return get("Player.life") < life end, 1)
wait(0.8)
expect.equal(life - get("Player.life"), 70, "a second's drain")
call("Player.setLife", 20)
wait(1)
expect.equal(get("Player.life"), 1)
avatar.burst()
assert(get("Player.burst") and not get("Player.characterBurst"))
expect.hidden("Hitori/Look")
avatar.let_go()

avatar.battle("Zadadu", {outfit = "No Name"})
assert(get("Player.characterBurst"), '"Vim" did not fire by itself')

-- A change of character ends the burst.
fire("sera", "Sera")
call("Wardrobe.setTempOutfit", "Grace", "Stage")
call("Player.handleSwap")
avatar.frames(1)
expect.shown("Avatar/Sera/Explosion/Blast")
avatar.let_go()

-- So does winding the song back to before it.
avatar.battle("Grace")
call("Player.BurstActivate")
set("Player.burstbeat", 40)
avatar.frames(1)
assert(not get("Player.burst") and not get("Player.characterBurst"))

fire("self_destruct", "Joker", {ranks = {SPC = 0}})
assert(not get("Player.characterBurst"))
wait_until(function() return get("GameState.gameover") end, 1)
