-- Beams, damage numbers and messages, and their pools.
-- arguments: --scene RhythmGame
local avatar = require("support.avatar")
local expect = require("support.expect")

local function busy(list, field, size)
    local count = 0
    for i = 0, size - 1 do count = count + (get(("%s.%d.%s"):format(list, i, field)) and 1 or 0) end
    return count
end
local function beams() return busy("BeamPool.curvyLaserList", "animating", 20) end
local function numbers() return busy("DamageManager.damageNumbers", "active", 30) end

avatar.battle("Hakuno")
avatar.steer(0, 3.5)
avatar.burst()
wait(0.3)
call("Player.ShootLaser", 0, 1)
expect.equal(beams(), 3, "beams of a straight shot with both friends")
call("Player.ShootLaser", -120, 1.5)
expect.equal(beams(), 5)
call("Player.SlashLaser", 30, 1)
call("DamageManager.AssignDamage", 12330, true, 0)
call("Player.ShowOverflow", "GOLD")
wait(0.13)
screenshot("beams.png")
assert(call("Wardrobe.hasTitle", "12345"))

for _ = 1, 40 do
    call("Player.ShootLaser", 50, 1)
    call("DamageManager.AssignDamage", 100, false, 0)
end
expect.equal(beams(), 20)
expect.equal(numbers(), 30)
wait(1)
expect.equal(beams() + numbers(), 0, "effects left over")
avatar.let_go()

-- One song's boss is a pair, and each hit goes to the side of its column.
avatar.battle("Joker", {song = "cot"})
call("Player.ShootLaser", -60, 1)
call("DamageManager.AssignDamage", 100, false, 60)
expect.near(get("BeamPool.curvyLaserList.0.endPosOverride")[1], -1.475, 1e-4)
expect.near(get("DamageNumber/Object.position")[1], 1.475, 0.2)

set("GameState.GFXLite", true)
call("GameState.saveSettings")
avatar.battle("Hakuno")
call("Player.ShootLaser", 0, 1)
expect.equal(get("Beams/Object.childCount"), 0, "beams under light graphics")
