-- "Curtain Up!": a first fight. Until the interlude, nothing on EASY or NORMAL crosses the dock.
local F = require("figures")
local song = require("sections.poler")

-- The marquee's bulbs light up, ring after ring.
local function marquee(from, to)
    F.each(from, to, F.by(4, 2), function(beat, i)
        self.play_animation(beat, "attack")
        F.ring { beat = beat, count = F.by(12, 16, 24, 32), angle = i * 7.5, speed = 3, bullet = obj_red_big_bullet }
    end)
end

-- Curtains swing on both sides and leave the middle of the stage free.
local function curtains(from, to)
    for _, side in ipairs { -1, 1 } do
        F.sway {
            beat = from, beats = to - from, step = F.by(1, 0.5, 0.5, 0.25), from = { side * 1.5, 8.6 },
            swing = side * 10, angle = -90 + side * 2, count = F.by(1, 2), spread = 14, speed = 3.5,
        }
    end
    if F.level < 3 then return end
    F.each(from + 6, to, F.by(0, 0, 16, 8), function(beat)
        self.play_animation(beat, "attack")
        F.line { beat = beat, aim = true, count = 3, speed = 4, slowest = 3.4, bullet = obj_horn_bullet }
    end)
end

local function drumRoll(from, to)
    F.spiral {
        beat = from, beats = to - from - 2, step = F.by(1, 0.5, 0.25), arms = F.by(3, 3, 4, 5), turn = F.by(23, 17, 11),
        speed = 3.5, bullet = obj_blue_big_bullet,
    }
    self.play_animation(to - 2, "charge")
end

local function stars(from, to)
    F.each(from, to, 4, function(beat, i)
        self.play_animation(beat, i % 4 == 3 and "spin" or "hop")
        F.flower {
            beat = beat, petals = 5, depth = 0.4, count = F.by(20, 30, 40, 60), angle = 90 + i * 36, speed = 4,
            bullet = obj_horn_bullet,
        }
        if F.level >= 2 then
            F.firework { beat = beat + 2, at = { F.side(i) * 1.7, 6 }, count = F.by(0, 8, 12, 18), speed = 2.5 }
        end
        if F.level >= 3 and i % F.by(0, 0, 4, 2) == 1 then
            F.fan { beat = beat, aim = true, count = 3, spread = 50, speed = 3.5, bullet = obj_red_bigger_bullet }
        end
    end)
end

-- The lanes rest: a spotlight finds the dock, a curtain falls, and the star takes its bow.
local function spotlight(from)
    F.warn { beat = from + 3.5, at = { 0, 4.2 }, beats = 3 }
    F.beam { beat = from + 4, warn = 3.5, beats = 1, width = F.by(50, 70, 90) }
    F.wall { beat = from + 3, gap = -1.3, gapWidth = F.by(1.8, 1.5, 1.2), speed = 4.5, bullet = obj_red_big_bullet }
    if F.level >= 3 then
        F.wall { beat = from + 5, gap = 1.1, gapWidth = 1.3, speed = 4.5, bullet = obj_blue_big_bullet }
    end
    F.slash(from + 12, 0.9, 4, 45)
    if F.level >= 2 then F.slash(from + 14, -0.9, 4, 135) end
end

F.score(song, {
    intro = marquee,
    verse = curtains,
    build = drumRoll,
    chorus = F.named("Name in Lights", "ネオンに輝く名前", stars),
    interlude = F.named("Into the Spotlight", "スポットライトの中へ", spotlight),
    verse2 = curtains,
    build2 = drumRoll,
    finale = F.named("Standing Ovation", "スタンディングオベーション", function(from, to)
        stars(from, to - 4)
        F.rain { beat = from, beats = to - from - 4, step = F.by(2, 1, 0.5), speed = 3, bullet = obj_blue_bullet }
    end),
    ending = F.bow,
})
