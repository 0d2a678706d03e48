-- "Mirror Rorrim": left is right, and the second half is the first half backwards.
local F = require("figures")
local song = require("sections.mirror")

-- An attack that runs forwards for a direction of 1 and backwards for -1.
local function reversible(attack)
    return function(direction)
        return function(from, to) attack(from, to, direction) end
    end
end

-- Rings leave the glass; backwards, they come home to it.
local edge = reversible(function(from, to, direction)
    F.each(from, to - 2, F.by(4, 2), function(beat, i)
        F.wheel {
            beat = beat, at = { 0, 7.85 }, radius = direction == 1 and 0.9 or 3.2, count = F.by(12, 16, 24, 36),
            angle = 90 + i % 2 * 180 / F.by(12, 16, 24, 36), turn = 90 - direction * 90, speed = 3.2,
            bullet = obj_horn_bullet,
        }
    end)
end)

-- A ray meets each wall, and leaves it at the same angle.
local reflections = reversible(function(from, to, direction)
    F.each(from, to - 4, F.by(2, 1, 0.5), function(beat)
        local share = (beat - from) % 8 / 8
        local y = 6.8 + direction * (1.2 - share * 2.4)
        local bullet = (beat - from) % 2 < 1 and obj_red_big_bullet or obj_blue_big_bullet
        F.mirrored(F.line, {
            beat = beat, from = { 2.7, y }, angle = -120 - share * 40, count = F.by(2, 2, 2, 4), slowest = 3,
            bullet = bullet,
        })
    end)
    F.jabs(from, to, F.by(false, 16, 8, 4), { count = F.by(1, 1, 3), spread = 44, bullet = obj_horn_bullet })
end)

local kaleidoscope = reversible(function(from, to, direction)
    F.mirrored(F.spiral, {
        beat = from, beats = to - from - 2, from = { 1.25, 8.4 }, step = F.by(2, 1, 0.5), arms = F.by(4, 4, 4, 6),
        turn = direction * 11, speed = 3.5, bullet = obj_horn_bullet,
    })
    F.each(from, to, 8, function(beat) self.play_animation(beat, "attack") end)
    F.jabs(from, to, F.by(false, false, 8), { count = 3, slowest = 3.2, bullet = obj_red_big_bullet })
end)

local function glass(from, to)
    F.slash(from + 2, 0.9, 4, 45)
    F.pillar { beat = from + 7.5, x = 0, warn = 3.5, width = F.by(60, 90, 130) }
    if F.level >= 3 then
        F.mirrored(F.beam, { beat = from + 7.5, from = { 2, 10 }, warn = 3.5, width = F.by(0, 0, 80, 130) })
    end
    F.slash(to - 2, -0.9, 4, 135)
end

F.score(song, {
    edge = edge(1),
    silver = reflections(1),
    chorus = F.named("Never Odd or Even", "たけやぶやけた", kaleidoscope(1)),
    glass = F.named("Level", "しんぶんし", glass),
    surohc = F.named("nevE ro ddO reveN", "たけやぶやけた", kaleidoscope(-1)),
    revlis = reflections(-1),
    egde = edge(-1),
    ending = F.bow,
})
