-- Steering, docking, the trail, and the challenges that change them.
-- arguments: --scene RhythmGame
local avatar = require("support.avatar")
local expect = require("support.expect")

avatar.battle("Joker")
avatar.expect_at(table.unpack(avatar.DOCK))

-- A finger that lands on the notes never steers or bursts, wherever it goes next.
press(2, 100, 100)
avatar.frames(1)
move(2, 100, 600)
avatar.frames(2)
assert(get("Player.docked"))

-- The avatar needs some frames to catch up, and leaves no gap on the way.
press(0, 270, 818)
avatar.frames(2)
avatar.expect_at(0, 4.18)
expect.shown("Trail/TrailHitbox")
wait(0.3)
avatar.expect_at(0, 8.18)
expect.hidden("Trail/TrailHitbox")
expect.equal(get("Player.heldBursts"), 1)
release(2)

-- From then on it keeps up, within the field.
move(0, 539, 20)
avatar.frames(1)
avatar.expect_at(2.6, 1.968)
screenshot("steering.png")

-- The glide home passes through ordinary bullets.
release(0)
avatar.frames(2)
assert(get("Player.movingToStart") and not call("Player.Damaged", "Bullet"))
screenshot("glide.png")
wait(0.2)
assert(get("Player.docked"))
avatar.expect_at(table.unpack(avatar.DOCK))

-- A flick gets that protection only after a delay.
press(0, 60, 800)
avatar.frames(1)
release(0)
avatar.frames(1)
assert(call("Player.Damaged", "Bullet"), "a flick was a free leap")
wait(0.2)
assert(get("Player.docked"))

avatar.battle("Joker", {challenge = "Volatility"})
avatar.steer(1, 5)
wait(1.7)
expect.near(get("Player.hitboxMult"), 1.75, 0.02)
avatar.let_go()
expect.equal(get("Player.hitboxMult"), 1)

avatar.battle("Joker", {challenge = "SittingDuck"})
expect.near(get("Player/CircleCollider.radius"), 0.5, 1e-4)
expect.equal(get("Player/Heart/Object.scale")[1], 0)

avatar.battle("Joker", {challenge = "Mirror"})
avatar.steer(2, 5)
avatar.expect_at(-2, 5)
avatar.let_go()

avatar.battle("Joker", {song = "whatcat"})
avatar.steer(0, 8.5)
wait(6)
avatar.steer(0, 7)
avatar.steer(0, 8.5)
wait(6)
assert(not call("Wardrobe.hasTitle", "Catto Petter"), "leaving did not restart the wait")
wait(1.5)
assert(call("Wardrobe.hasTitle", "Catto Petter"))
avatar.let_go()

-- A new finger catches the glide, unless the player has switched that off.
local function regrab()
    avatar.steer(2, 7)
    release(0)
    avatar.frames(2)
    press(0, 100, 500)
    avatar.frames(1)
end
regrab()
assert(not get("Player.movingToStart"))
avatar.let_go()
set("GameState.DashRegrab", false)
set("GameState.DockIndicator", false)
call("GameState.saveSettings")
avatar.battle("Joker")
regrab()
assert(get("Player.movingToStart"))
wait(0.4)
avatar.expect_at(-1.7, 5)
assert(not get("DockCircle/LineRenderer.enabled") and not get("DockLine/LineRenderer.enabled"))
