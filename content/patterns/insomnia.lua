-- "The Night Is Ours": Fermata holds everything for as long as it likes, and at last lets go.
local F = require("figures")
local song = require("sections.insomnia")

local BATON = { 1.2, 9 }
local BPM = 180

local function stars(from, to)
    F.rain { beat = from, beats = to - from - 3, step = F.by(1, 1, 0.5, 0.25), speed = 3.5, bullet = obj_horn_bullet }
end

-- The baton beats four: down, in, out and up.
local function conduct(from, to)
    local strokes = { -100, -135, -65, -115 }
    F.each(from, to - 2, F.by(2, 1), function(beat, i)
        F.fan {
            beat = beat, from = BATON, angle = strokes[i % 4 + 1], count = F.by(4, 4, 7, 10), spread = 50, speed = 4.5,
            bullet = obj_blue_big_bullet,
        }
    end)
    F.jabs(from, to, F.by(false, 16, 8, 4), {
        from = BATON, count = 3, speed = 5, slowest = 4, bullet = obj_horn_bullet,
    })
end

-- Arches, each over its dot, hang in the air until the arm drops.
local function fermatas(from, to)
    F.each(from, to - 8, 16, function(bar, i)
        F.each(bar, bar + 8, F.by(2, 2, 1), function(beat, arch)
            F.fan {
                beat = beat, count = F.by(10, 14, 18, 26), spread = 170 - arch % 2 * 9, bullet = obj_red_big_bullet2,
            }
            F.shot { beat = beat, angle = -90 + F.side(i + arch) * 24, speed = 2.5, bullet = obj_red_semihuge_bullet2 }
        end)
        for _, bullet in ipairs { obj_red_big_bullet2, obj_red_semihuge_bullet2 } do
            F.freeze { beat = bar + 8, beats = 4, speed = 5.5, bullet = bullet }
        end
        self.play_animation(bar + 10, "charge")
    end)
    F.jabs(from, to, F.by(false, false, 16, 8), { from = BATON, count = 3, spread = 40, bullet = obj_horn_bullet })
end

-- The hands of the clock creep towards the dock, and stop five minutes short.
local function clock(from, to)
    F.each(from + 3, to - 6, 8, function(beat, i)
        F.beam {
            beat = beat, beats = 4, angle = -90 + F.side(i) * 70, sweep = -F.side(i) * F.by(45, 52, 58), warn = 3,
            width = 30,
        }
    end)
    F.each(from, to - 2, F.by(4, 2, 1), function(beat, i)
        F.wheel {
            beat = beat, at = { 0, 7.9 }, radius = 1.1, count = F.by(12, 12, 12, 24), angle = i * 6,
            bullet = obj_red_knife_bullet,
        }
    end)
end

local function smallHours(from, to)
    F.dash { beat = from + 6, side = -1, bpm = BPM, bullet = obj_horn_bullet }
    if F.level >= 3 then F.dash { beat = from + 10, side = 1, bpm = BPM, bullet = obj_horn_bullet } end
    F.slashes(to - 3.5, 1.5, { { -0.8, 4.2, 135 }, { 0.8, 4.2, 0 } })
end

local function sunrise(from, to)
    F.each(from, to - 4, F.by(4, 2), function(beat, i)
        F.flower {
            beat = beat, petals = 8, depth = 0.35, count = F.by(24, 24, 40, 64), angle = i * 11, speed = 5,
            bullet = obj_horn_bullet,
        }
    end)
end

local function morning(from)
    F.white(from - 1, 1, 0, 0.5)
    self.set_sprite(from, 1)
    F.white(from, 2, 0.5, 0)
end

F.score(song, {
    dusk = stars,
    sleepless = conduct,
    singer = F.named("Hold This as Long as You Like", "好きなだけ伸ばして", fermatas),
    engineer = F.layers(clock, stars),
    signal = F.named("Five to Midnight", "零時五分前", F.layers(clock, conduct)),
    smallhours = F.named("The Small Hours", "丑三つ時", smallHours),
    company = F.layers(conduct, stars),
    chorus = F.named("Our Story Forever", "物語よ永遠に", F.layers(fermatas, clock)),
    sunrise = F.named("I Cannot Open My Hand", "この手が開かない", F.layers(sunrise, conduct)),
    curtaincall = F.named("Goodnight", "おやすみなさい", F.layers(morning, sunrise, stars)),
    ending = F.bow,
})
