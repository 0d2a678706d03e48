-- "Last Tram Home": rails run to the horizon, neon slides past, and a bell rings at every stop.
local F = require("figures")
local song = require("sections.tokyo")

local function bell(from, to)
    F.each(from, to - 2, 4, function(beat, i)
        self.play_animation(beat, "hop")
        for stroke = 0, F.by(0, 1) do
            F.ring {
                beat = beat + stroke / 2, count = F.by(14, 14, 22, 30), angle = i * 6, speed = 3,
                bullet = obj_blue_big_bullet,
            }
        end
    end)
end

-- The rails spread as they come closer, and the tram stops at the end of every fourth bar.
local function rails(from, to)
    for _, side in ipairs { -1, 1 } do
        F.sway {
            beat = from, beats = to - from - 2, step = F.by(0.5, 0.5, 0.25), from = { side * 0.55, 6.8 },
            angle = -90 + side * F.by(17, 13, 10), swing = 5, period = 16, bullet = obj_red_bullet2,
        }
    end
    F.each(from + 14, to - 4, 16, function(beat)
        self.play_animation(beat, "shake")
        F.freeze { beat = beat, beats = 2, bullet = obj_red_bullet2 }
    end)
    bell(from, to)
    F.jabs(from, to, F.by(false, 16, 8, 4), {
        count = F.by(1, 1, 2, 3), slowest = 3, speed = 3.5, bullet = obj_horn_bullet,
    })
end

-- Lit windows stream by on both sides, and tickets blow down the aisle.
local function neon(from, to)
    F.each(from, to - 2, F.by(2, 1, 1, 0.5), function(beat, i)
        local side = F.side(i)
        F.line {
            beat = beat, from = { side * 2.9, 8.6 + F.scatter(i) }, angle = -90 - side * (28 + 14 * F.scatter(i + 3)),
            count = F.by(4, 4, 6), slowest = 3, bullet = side > 0 and obj_red_big_bullet or obj_blue_big_bullet,
        }
    end)
    F.sway {
        beat = from, beats = to - from - 2, step = F.by(2, 1), swing = 25, count = F.by(2, 4, 4, 6), spread = 100,
        speed = 3, bullet = obj_horn_bullet,
    }
    F.jabs(from, to, F.by(false, false, 8, 4), { count = 3, spread = 40, bullet = obj_red_bigger_bullet })
end

local function platform(from)
    F.warn { beat = from + 3, at = { -2.2, 3.2 }, beats = 2 }
    F.dash { beat = from + 6, side = 1, bpm = song.bpm, bullet = obj_red_big_bullet }
    if F.level >= 3 then F.dash { beat = from + 9.5, side = -1, bpm = song.bpm, bullet = obj_blue_big_bullet } end
    F.slashes(from + 12, F.by(2, 1), { { -0.8, 3.9, 180 }, { 0.8, 3.9, 0 }, { 0, 4.5, 135 } })
end

F.score(song, {
    intro = bell,
    verse = rails,
    chorus = F.named("Neon in the Window", "車窓のネオン", neon),
    platform = F.named("Mind the Doors", "ドアが閉まります", platform),
    solo = rails,
    finale = F.named("End of the Line", "終点です", F.layers(neon, bell)),
    ending = F.bow,
})
