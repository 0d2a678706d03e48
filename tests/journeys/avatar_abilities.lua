-- The abilities that change a burst, or that a hit changes.
-- arguments: --scene RhythmGame
local avatar = require("support.avatar")
local expect = require("support.expect")

local function fire(character, outfit)
    avatar.battle(character, {outfit = outfit})
    assert(call("Player.BurstActivate"))
    avatar.wait_beats(2.2)
end

-- "Twinheart" gives its flame up for a hit, or for a missed note.
fire("Zadadu", "Summer Blaze")
assert(not call("Player.Damaged", "Void") and get("Player.burst") and not get("Player.characterBurst"))
fire("Hitori", "Black Heart")
expect.equal(call("GameManager.checkMiss", false), 1000, "the judgment of a rescued miss")
assert(not get("Player.characterBurst"))

-- "Reactor" empties his life, which the next verse does not refill, and fills hers.
fire("Zadadu", "Nuclear Drip")
expect.equal(get("Player.life"), 1)
call("Boss.StartVerse")
expect.equal(get("Player.life"), 1)
avatar.battle("Zadadu", {outfit = "Nuclear Drip"})
set("Wardrobe.storyCrossdressing", true)
call("Player.setLife", 5)
call("Player.BurstActivate")
expect.equal(get("Player.life"), 1000)

-- "Unbeatable" has no shelter, even on the dock.
fire("Hakuno", "Beatdown")
assert(get("Player.docked") and call("Player.Damaged", "Bullet"))

-- "Divinity" wears down with every hit, until its burst is only a fuse.
avatar.battle("Grace", {outfit = "Divine Judgment"})
call("Player.forceBurstCount", 0)
local cost, label = call("Player.getDamageValue", "Note"), get("Player.burstOKSprite")
for _ = 1, 6 do call("Player.Damaged", 1, "Note") end
assert(call("Player.getDamageValue", "Note") > cost and get("Player.burstOKSprite") ~= label)
