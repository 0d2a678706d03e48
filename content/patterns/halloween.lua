-- "Pumpkin Masquerade": everything comes in threes, until the clock strikes twelve.
local F = require("figures")
local song = require("sections.halloween")

local GRIN = { "#.......#", ".#.#.#.#.", "..#.#.#.." }

local function bats(from, to)
    F.each(from, to, F.by(6, 3), function(beat, i)
        F.fan {
            beat = beat, from = { F.side(i) * 2.9, 9 }, angle = -90 - F.side(i) * 40, count = F.by(5, 7, 9, 13),
            spread = 70, bullet = obj_horn_bullet,
        }
    end)
end

-- Oom, pah, pah: a heavy ring from the count, and a light step from each of his guests.
local function waltz(from, to)
    F.each(from, to, F.by(6, 3), function(bar, i)
        self.play_animation(bar, "hop")
        F.ring { beat = bar, count = F.by(10, 12, 18, 24), angle = i * 11, speed = 3, bullet = obj_red_bigger_bullet }
        for step = 1, 2 do
            F.fan {
                beat = bar + step, from = { F.side(step) * 1.3, 8.5 }, count = F.by(2, 3, 5, 8), spread = 70,
                bullet = obj_blue_bullet,
            }
        end
    end)
    F.jabs(from, to, F.by(false, 24, 12, 6), { count = F.by(1, 1, 3), spread = 44, bullet = obj_horn_bullet })
end

local function grins(from, to)
    F.each(from, to - 3, F.by(6, 6, 3), function(beat, i)
        local x = F.side(i) * 1.6
        F.stamp { beat = beat, at = { x, 9 }, rows = GRIN, speed = 3.5, bullet = obj_red_big_bullet }
        F.stamp { beat = beat, at = { x, 9.8 }, rows = { "#..#" }, speed = 3.5, bullet = obj_red_bigger_bullet }
    end)
end

-- Twelve strokes, each a hand of the clock; the one that points at six must be stepped round.
local function midnight(from, to)
    F.each(from + 3, from + 15, 1, function(beat, hour)
        F.beam { beat = beat, angle = 60 - hour * 30, warn = 3, beats = 0.75, width = F.by(36, 44, 60) }
        if F.level >= 3 then
            F.ring { beat = beat, count = 12, angle = hour * 10, threat = true, bullet = obj_blue_bullet }
        end
    end)
    F.slashes(to - 6, 1.5, { { 0.9, 4, 45 }, { -0.9, 4.2, 180 }, { 0.4, 4.4, 0 } })
end

-- A couple circles the floor, shedding bats.
local function whirl(from, to)
    F.each(from, to - 2, F.by(1.5, 1, 0.5), function(beat)
        F.wheel {
            beat = beat, at = { 0, 7.6 }, radius = 1.5, count = F.by(2, 4, 4, 6), angle = (beat - from) * 25, turn = 70,
            bullet = obj_horn_bullet,
        }
    end)
end

F.score(song, {
    gate = bats,
    waltz = waltz,
    chorus = F.named("A Smile for Every Guest", "お客様みんなに笑顔を", F.layers(grins, bats)),
    midnight = F.named("The Stroke of Twelve", "十二時の鐘", midnight),
    whirl = F.layers(whirl, grins),
    unmasking = F.named("Last Dance of the Late", "亡き客たちのラストダンス", F.layers(waltz, whirl)),
    ending = F.bow,
})
