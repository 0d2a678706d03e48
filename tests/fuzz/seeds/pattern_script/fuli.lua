-- "Paper Boat Lullaby": the gentlest fight. Ripples, a music box's comb, and stars on the water.
local F = require("figures")
local song = require("sections.fuli")

local function ripples(from, to)
    F.each(from, to, 6, function(beat, i)
        for ripple = 0, F.by(0, 1, 2) do
            F.ring {
                beat = beat + ripple, count = F.by(14, 16, 22, 32), angle = i * 9, speed = 2.6 - ripple * 0.2,
                bullet = obj_blue_big_bullet,
            }
        end
    end)
end

-- The boat drifts from bank to bank, and its wake spreads behind it.
local function wake(from, to)
    F.each(from, to - 12, 12, function(beat, i) F.glide { beat = beat, beats = 12, to = { F.side(i) * 1.3, 7.8 } } end)
    F.glide { beat = to - 12, beats = 12 }
    F.sway {
        beat = from, beats = to - from - 3, step = F.by(1.5, 1, 0.5), swing = 14, period = 6, count = F.by(2, 2, 4, 6),
        spread = F.by(50, 50, 90, 120), speed = 3, bullet = obj_blue_big_bullet,
    }
    F.jabs(from, to, F.by(false, false, 12, 6), { count = 3, spread = 50, speed = 3, bullet = obj_horn_bullet })
end

-- The pins of the drum pluck the comb, up the scale and down again.
local function comb(from, to)
    F.each(from, to - 3, F.by(6, 3), function(beat, i)
        F.row {
            beat = beat, beats = 3, from = { F.side(i) * 2.5, 9.4 }, to = { F.side(i) * -2.5, 9.4 },
            count = F.by(8, 9, 15, 21), speed = 3, bullet = obj_horn_bullet,
        }
    end)
end

local function drift(from, to)
    F.wall { beat = from - 1, gap = 1.1, gapWidth = F.by(2, 1.7, 1.3, 1), speed = 4.5, bullet = obj_blue_big_bullet }
    F.slashes(to - 4.5, 1.5, { { 0.8, 4, 30 }, { -0.8, 4, 180 } })
end

F.score(song, {
    fold = ripples,
    brook = wake,
    chorus = F.named("Music Box Rain", "オルゴールの雨", F.layers(comb, ripples)),
    drift = F.named("One Small Wave", "小さな波ひとつ", drift),
    sea = F.named("All the Way to the Sea", "海まで流れて", F.layers(wake, comb)),
    ending = F.bow,
})
