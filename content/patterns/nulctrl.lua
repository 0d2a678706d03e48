-- "Hands off the Wheel": strings come down, the wheel spins, and somebody else has the throttle.
local F = require("figures")
local song = require("sections.nulctrl")

local function wheel(from, to)
    F.each(from, to - 2, F.by(1, 1, 0.5), function(beat)
        F.wheel {
            beat = beat, at = { 0, 8 }, radius = 1, count = F.by(3, 6, 6, 9),
            angle = 120 * math.sin((beat - from) * math.pi / 8), turn = 50, bullet = obj_red_big_bullet2,
        }
    end)
end

-- Each string is pulled taut and shakes pins loose. From HARD on, some are tied to the player.
local function strings(from, to)
    F.each(from + 2, to - 2, F.by(4, 2), function(beat, i)
        local x = F.side(i) * (1.7 + F.scatter(i) * 0.7)
        self.play_animation(beat, "hop")
        F.pillar { beat = beat, x = x, width = 16, beats = 1.5 }
        F.row {
            beat = beat, beats = 1, from = { x, 9 }, to = { x, 5.5 }, count = F.by(4, 5, 9, 14),
            angle = -90 - F.side(i) * 35, speed = 3.5, bullet = obj_horn_bullet,
        }
    end)
    if F.level < 3 then return end
    F.each(from + 7, to - 2, F.by(0, 0, 16, 8), function(beat, i)
        F.beam { beat = beat, from = { F.side(i), 10 }, aim = true, warn = 3, width = 20 }
    end)
end

local function swerve(from, to)
    F.each(from, to - 4, 4, function(beat, i)
        F.glide { beat = beat, beats = 1, to = { F.side(i) * (1 + F.scatter(i) * 0.6), 7.7 } }
        F.ring { beat = beat + 1, count = F.by(12, 18, 26, 36), angle = i * 5, speed = 3, bullet = obj_horn_bullet3 }
        self.bulletmod(beat + 2, 0, 1, obj_horn_bullet3)
        self.bulletmod(beat + 3, 0, F.by(4.5, 5, 6), obj_horn_bullet3)
    end)
    F.glide { beat = to - 4, beats = 2 }
    F.jabs(from, to, F.by(false, 16, 8, 4), { count = F.by(1, 1, 3), spread = 40, bullet = obj_red_bigger_bullet })
    if F.level < 3 then return end
    EaseMod(from, 4, "drunk", F.by(0, 0, 0.3, 0.5), Ease.InOutSine)
    EaseMod(to - 4, 4, "drunk", 0, Ease.InOutSine)
end

-- A road that bends away from the dock and back.
local function skid(from, to)
    F.each(from, from + 6, 0.5, function(beat)
        local middle = F.by(1.2, 1.3, 1.4) * math.sin((beat - from) * math.pi / 6)
        F.wall {
            beat = beat, gap = middle, gapWidth = F.by(1.9, 1.7, 1.5, 1.3), spacing = 0.45, speed = 5.5,
            bullet = obj_blue_big_bullet,
        }
    end)
    F.slashes(to - 4, 1, { { -0.9, 4.2, 180 }, { 0.9, 4.2, 0 }, { 0, 4.6, 160 } })
end

F.score(song, {
    ignition = wheel,
    puppet = strings,
    chorus = F.named("Only a Few Strings", "ほんの数本の糸", F.layers(strings, wheel)),
    skid = F.named("Hairpin Bend", "ヘアピンカーブ", skid),
    swerve = F.layers(swerve, strings),
    puppet2 = F.layers(strings, wheel),
    freefall = F.named("No Brakes", "ブレーキなし", F.layers(swerve, wheel)),
    ending = F.bow,
})
