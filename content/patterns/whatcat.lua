-- "Alley Cat Alibi": paw prints, claw marks and a dustbin's worth of fish. Only aimed shots ever fly upwards, and EASY
-- has none, so that whoever gets past can scratch the cat's ears in peace.
local F = require("figures")
local song = require("sections.whatcat")

local SWING = 2 / 3
local PAWS = 7.2

local function pawPrints(from, to)
    F.each(from, to - 2, F.by(4, 2), function(beat, i)
        local x = F.side(math.floor(i / 4)) * 1.6 + F.side(i) * 0.45
        F.shot { beat = beat, from = { x, PAWS }, speed = 3, bullet = obj_red_semihuge_bullet }
        for _, toe in ipairs { { -0.34, 0.2 }, { -0.13, 0.4 }, { 0.13, 0.4 }, { 0.34, 0.2 } } do
            F.shot { beat = beat, from = { x + toe[1], PAWS - toe[2] }, speed = 3, bullet = obj_red_big_bullet }
        end
    end)
end

local function prowl(from, to)
    pawPrints(from, to)
    F.each(from, to - 2, F.by(4, 4, 2), function(beat, i)
        for _, late in ipairs { 0, SWING } do
            F.fan {
                beat = beat + late, count = F.by(4, 4, 6, 10), spread = 120, angle = -90 + F.side(i) * 8,
                bullet = obj_horn_bullet,
            }
        end
    end)
    F.jabs(from, to, F.by(false, 16, 8, 4), {
        from = { 0, PAWS }, count = F.by(1, 1, 3), spread = 40, bullet = obj_left_cat,
    })
end

-- Three claws at a time, from the left and then the right.
local function claws(from, to)
    F.each(from, to - 3, F.by(4, 2, 2), function(beat, i)
        self.play_animation(beat, "attack")
        for claw = -1, 1 do
            F.line {
                beat = beat, from = { F.side(i) * 1.9 + claw * 0.3, PAWS },
                angle = -90 - F.side(i) * (i % 4 < 2 and 42 or 8),
                count = F.by(4, 5, 7), speed = 5.5, slowest = 3.5, bullet = obj_red_knife_bullet,
            }
        end
    end)
    F.sway {
        beat = from, beats = to - from - 3, step = F.by(2, 1, SWING), swing = 30, count = F.by(2, 2, 3, 5), spread = 90,
        speed = 3.5, bullet = obj_horn_bullet,
    }
    F.jabs(from, to, F.by(false, 16, 8, 4), {
        from = { 0, PAWS }, count = 3, slowest = 3.5, speed = 4.5, bullet = obj_right_cat,
    })
end

-- The rest of the gang crosses the alley, and the biggest of them drops on the dock.
local function gang(from)
    F.warn { beat = from + 4, at = { 0, 4.2 }, beats = 3 }
    F.shot { beat = from + 2, from = { 0, PAWS - 0.4 }, speed = 3, threat = true, bullet = obj_big_cat }
    F.each(from, from + 5, F.by(2, 1, SWING, 0.5), function(beat, i)
        local side = F.side(i)
        F.shot {
            beat = beat, from = { side * 3, 4.9 + i % 3 * 0.7 }, angle = 90 + side * 90, speed = 4.5,
            bullet = side > 0 and obj_left_cat or obj_right_cat,
        }
    end)
    F.slashes(from + 11, F.by(2, 1.5, 1), { { 0.8, 4, 315 }, { -0.8, 4, 225 }, { 0.8, 4.2, 20 }, { -0.8, 4.2, 160 } })
end

local function dustbin(from, to)
    F.each(from, to - 2, F.by(4, 2), function(beat, i)
        self.play_animation(beat, "shake")
        for fish = 1, F.by(7, 8, 14, 22) do
            local speed = 3.8 + F.scatter(fish * fish + i)
            F.shot { beat = beat, angle = -90 + 75 * F.scatter(fish + i * 9), speed = speed, bullet = obj_horn_bullet }
        end
    end)
    F.jabs(from, to, F.by(false, false, 16, 8), { from = { 0, PAWS }, speed = 3.5, bullet = obj_big_cat })
end

F.score(song, {
    prowl = pawPrints,
    head = prowl,
    head2 = F.named("Exhibit A: Some Fish", "証拠品その一・魚", dustbin),
    chorus = F.named("It Was Like That Already", "最初から破れてた", claws),
    tiptoe = F.named("Character Witnesses", "証人のみなさん", gang),
    solo = prowl,
    alibi = F.named("Nine Lives, No Comment", "九つの命、黙秘権", F.layers(claws, pawPrints)),
    ending = F.bow,
})
