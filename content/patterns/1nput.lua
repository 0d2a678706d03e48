-- "Press Any Key": lines are typed from left to right, and the bell sends the carriage back.
local F = require("figures")
local song = require("sections.1nput")

local CAPITALS = {
    { ".##.", "#..#", "####", "#..#", "#..#" }, { "#..#", "##.#", "#.##", "#..#", "#..#" },
    { "#...#", ".#.#.", "..#..", "..#..", "..#.." }, { "#..#", "#.#.", "##..", "#.#.", "#..#" },
    { "####", "#...", "###.", "#...", "####" }, { "#...#", ".#.#.", "..#..", "..#..", "..#.." },
}

local function typing(from, to)
    F.each(from, to - 2, 4, function(bar, i)
        for line = 0, F.by(0, 0, 1, 2) do
            F.row {
                beat = bar + line / 3, beats = 3, from = { -2.5 + i % 2 * 0.15, 9.4 }, to = { 2.5, 9.4 },
                count = F.by(9, 13, 15), bullet = obj_horn_bullet,
            }
        end
        self.play_animation(bar + 3, "shake")
        F.ring {
            beat = bar + 3, from = { 0.84, 8.6 }, count = F.by(8, 14, 20, 28), angle = i * 11, bullet = obj_blue_bullet,
        }
    end)
    F.jabs(from, to, F.by(false, 16, 8, 4), { count = 3, slowest = 3.2, bullet = obj_red_big_bullet })
end

-- The type bars strike in swung pairs.
local function hammers(from, to)
    F.each(from, to - 2, F.by(2, 1), function(beat, i)
        for _, late in ipairs { 0, 2 / 3 } do
            F.line {
                beat = beat + late, angle = -90 + (late == 0 and 1 or -1) * (36 + F.scatter(i) * 28),
                count = F.by(3, 3, 5, 8), speed = 6, slowest = 3, bullet = obj_red_bullet_bullet,
            }
        end
    end)
end

local function capitals(from, to)
    F.each(from, to - 2, F.by(4, 2), function(beat, i)
        self.play_animation(beat, "attack")
        F.stamp {
            beat = beat, at = { -F.side(i) * 1.6, 9 }, rows = CAPITALS[i % #CAPITALS + 1], spacing = 0.27,
            bullet = obj_horn_bullet,
        }
    end)
    F.jabs(from, to, F.by(false, false, 8, 4), { count = 5, spread = 80, bullet = obj_red_bigger_bullet })
end

local function carriageReturn(from, to)
    F.dash { beat = from + 5, side = -1, bpm = song.bpm, bullet = obj_horn_bullet }
    if F.level >= 2 then F.dash { beat = from + 9, side = -1, bpm = song.bpm, bullet = obj_horn_bullet } end
    F.slashes(to - 4, 1, { { -0.8, 4.2, 90 }, { 0.8, 4.2, -20 }, { 0, 4.6, 150 } })
end

F.score(song, {
    ribbon = hammers,
    memo = typing,
    chorus = F.named("Caps Lock", "キャップスロック", F.layers(capitals, hammers)),
    jam = F.named("Carriage Return", "キャリッジリターン", carriageReturn),
    shorthand = F.layers(typing, hammers),
    capitals = F.named("All of Them at Once", "全部いっぺんに押せ", F.layers(capitals, typing)),
    signoff = hammers,
    ending = F.bow,
})
