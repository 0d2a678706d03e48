-- "Switch On the Stars": flecks of light circle the room, the floor lights up, and the ball points at the ceiling.
local F = require("figures")
local song = require("sections.on")

local function flecks(from, to)
    F.each(from, to - 2, F.by(2, 1), function(beat, i)
        local bullet = i % 2 == 0 and obj_horn_bullet or obj_blue_big_bullet
        F.ring { beat = beat, count = F.by(10, 10, 16, 24), angle = i * 5, speed = 3, bullet = bullet }
    end)
end

-- Tiles of the dance floor, left and right in turn.
local function tiles(from, to)
    local tile = F.by({ "##", "##" }, { "###", "#.#", "###" })
    F.each(from, to - 2, F.by(2, 2, 1), function(beat, i)
        local bullet = i % 4 < 2 and obj_red_big_bullet or obj_blue_big_bullet
        local x = F.side(i) * (i % 4 < 2 and 1.1 or 2.1)
        F.stamp { beat = beat, at = { x, 9.4 }, rows = tile, spacing = 0.28, bullet = bullet }
    end)
    F.jabs(from, to, F.by(false, false, 8, 4), { count = 3, spread = 36, speed = 3.5, bullet = obj_horn_bullet })
end

-- Up to the right and down to the left: a ray of light on each point.
local function fever(from, to)
    flecks(from, to)
    F.each(from + 2, to - 2, 4, function(beat, i)
        self.play_animation(beat, "hop")
        F.beam {
            beat = beat, angle = -90 + F.side(i) * 38, sweep = -F.side(i) * F.by(10, 16, 24), beats = 1.5, width = 24,
        }
    end)
    F.jabs(from, to, F.by(false, 16, 8, 4), { count = F.by(1, 1, 3), slowest = 3, bullet = obj_red_bigger_bullet })
end

local function danceFloor(from)
    F.warn { beat = from + 4, at = { 0, 4.2 }, beats = 3 }
    F.each(from + 4, from + F.by(5, 9), 2, function(beat, i)
        for _, x in ipairs(i % 2 == 0 and { -2.2, 0, 2.2 } or { -1.1, 1.1 }) do
            F.pillar { beat = beat, x = x, width = F.by(50, 60, 80), beats = 0.5, warn = i == 0 and 3 or 1.5 }
        end
    end)
    F.slashes(from + 11, F.by(2, 1.5, 1), { { 0.9, 4.1, 50 }, { -0.7, 3.7, 215 }, { 0.7, 3.7, 0 }, { -0.7, 4.2, 160 } })
end

local function turntable(from, to)
    F.each(from, to, 8, function(beat, i)
        self.play_animation(beat, "spin")
        F.spiral {
            beat = beat, beats = 6, step = F.by(0.5, 0.5, 0.25), arms = F.by(3, 4, 4, 6), turn = F.side(i) * 9,
            bullet = obj_horn_bullet,
        }
    end)
    F.jabs(from, to, F.by(false, false, 8, 4), { count = 5, spread = 80, bullet = obj_red_big_bullet })
end

F.score(song, {
    intro = flecks,
    verse = tiles,
    chorus = F.named("Point at the Ceiling", "天井を指させ", fever),
    floor = F.named("Light-Up Floor", "光るダンスフロア", danceFloor),
    solo = turntable,
    finale = F.named("Ten Thousand Mirrors", "一万枚のミラー", function(from, to)
        fever(from, to)
        F.rain { beat = from, beats = to - from, step = F.by(2, 1, 0.5), speed = 3 }
    end),
    outro = flecks,
    ending = F.bow,
})
