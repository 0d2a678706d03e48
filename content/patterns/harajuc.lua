-- "Sugar Rush Crossing": sweets cross on green and wait on red, under far too many toppings.
local F = require("figures")
local song = require("sections.harajuc")

local function heart(t)
    return math.sin(t) ^ 3, (13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)) / 16
end

local function swirls(from, to)
    F.mirrored(F.spiral, {
        beat = from, beats = to - from - 2, from = { 1.12, 8.1 }, step = F.by(1, 0.5, 0.5, 0.25), arms = F.by(2, 2, 3),
        turn = F.by(31, 23, 19, 13), bullet = obj_red_big_bullet,
    })
end

local function crossing(from, to)
    F.each(from, to - 4, F.by(2, 1), function(beat, i)
        if i * F.by(2, 1) % 8 >= 6 then return end
        for lane = 0, F.by(1, 1, 2, 3) do
            local side = F.side(lane)
            F.shot {
                beat = beat, from = { side * 3, 6.6 - lane * 0.7 }, angle = 90 + side * 90, bullet = obj_horn_bullet2,
            }
        end
    end)
    F.each(from + 6, to - 2, 8, function(beat, i)
        F.freeze { beat = beat, beats = 2, speed = 4, bullet = obj_horn_bullet2 }
        self.play_animation(beat, "attack")
        F.ring { beat = beat, count = F.by(12, 18, 28, 40), angle = i * 9, bullet = obj_blue_big_bullet }
    end)
    F.jabs(from, to, F.by(false, 16, 8, 4), { count = F.by(1, 1, 3), spread = 40, bullet = obj_red_bigger_bullet })
end

local function sprinkles(from, to)
    for i, bullet in ipairs { obj_red_bullet_bullet, obj_blue_bullet } do
        F.rain {
            beat = from + i, beats = to - from - 4, step = F.by(1, 0.5, 0.5, 0.25), slant = F.side(i) * 12,
            bullet = bullet,
        }
    end
end

local function hearts(from, to)
    F.each(from, to - 2, F.by(4, 4, 2), function(beat, i)
        self.play_animation(beat, "hop")
        F.trace {
            beat = beat, shape = heart, count = F.by(22, 32, 40, 52), turn = F.side(i) * 18, speed = 4.5,
            bullet = obj_horn_bullet,
        }
    end)
    F.jabs(from, to, F.by(false, false, 8, 4), { count = 1, bullet = obj_red_semihuge_bullet })
end

local function jaywalk(from, to)
    F.dash { beat = from + 6, side = 1, bpm = song.bpm, bullet = obj_horn_bullet }
    if F.level >= 3 then F.dash { beat = from + 10, side = -1, bpm = song.bpm, bullet = obj_horn_bullet } end
    F.slashes(to - 3.5, 1, { { 0.9, 4, 60 }, { -0.9, 4.2, 180 } })
end

F.score(song, {
    wrapper = swirls,
    verse = crossing,
    sprinkles = sprinkles,
    chorus = F.named("Cherry on Top", "仕上げのチェリー", hearts),
    crash = F.named("No Jaywalking", "信号無視は禁止", jaywalk),
    verse2 = F.layers(crossing, sprinkles),
    seconds = F.named("Second Helpings", "おかわり", F.layers(hearts, sprinkles)),
    thirds = F.named("Extra Everything", "トッピング全部のせ", F.layers(hearts, swirls)),
    ending = F.bow,
})
