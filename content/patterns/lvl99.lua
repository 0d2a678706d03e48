-- "One More Continue": a whole cartridge, from the title card by way of a dungeon to the credits.
local F = require("figures")
local song = require("sections.lvl99")

local SLIME = { "..#..", ".###.", "#.#.#", "#####" }
local BAT = { "#...#", "##.##", ".###.", "..#.." }
local SWORD = { "..#..", "..#..", "#####", "..#..", "..#..", "..#..", "..#.." }
local NINE = { "###", "#.#", "###", "..#", "###" }

-- The countdown that never gets below nine.
local function countdown(from, to)
    F.each(from, to - 4, 4, function(beat)
        for _, side in ipairs { -1, 1 } do
            F.stamp { beat = beat, at = { side * 1.8, 9.4 }, rows = NINE, speed = 4.5, bullet = obj_horn_bullet }
        end
    end)
end

local function encounters(from, to)
    F.each(from, to - 4, F.by(4, 4, 2), function(beat, i)
        local bat = i % 3 == 2
        F.stamp {
            beat = beat, at = { F.side(i) * (1.65 + 0.5 * F.scatter(i)), 9.4 }, rows = bat and BAT or SLIME,
            speed = bat and 6 or 4.5, bullet = bat and obj_red_big_bullet or obj_blue_big_bullet,
        }
    end)
    F.jabs(from, to, F.by(false, 16, 8, 4), { count = 3, speed = 4.5, slowest = 3.8, bullet = obj_horn_bullet })
end

-- Eight directions are all that the hardware can do.
local function spinAttack(from, to)
    F.each(from, to - 4, F.by(4, 2), function(beat, i)
        self.play_animation(beat, i % 4 == 0 and "spin" or "attack")
        F.each(beat, beat + 1, F.by(0.5, 0.5, 0.25), function(frame)
            F.ring {
                beat = frame, count = F.by(8, 8, 8, 16), angle = i % 4 * 11.25, speed = 5, bullet = obj_horn_bullet,
            }
        end)
        if i % 2 == 1 then
            F.polygon { beat = beat, sides = 4, count = F.by(12, 16, 24, 32), bullet = obj_blue_big_bullet }
        end
    end)
    F.jabs(from, to, F.by(false, 16, 8, 4), {
        count = F.by(1, 1, 3), spread = 45, speed = 4.5, bullet = obj_red_bigger_bullet,
    })
end

local function dungeon(from)
    F.each(from, from + 4, F.by(4, 3.5, 3), function(beat, i)
        F.wall {
            beat = beat, gap = F.side(i) * F.by(1.1, 0.8), gapWidth = F.by(1.8, 1.5, 1.2), spacing = 0.22, speed = 5.5,
            bullet = obj_horn_bullet,
        }
    end)
    F.slashes(from + 11, F.by(3, 2, 1.5), { { -0.8, 3.9, 180 }, { 0.8, 3.9, 0 }, { 0, 4.4, 90 } })
end

-- Swords come down in a row. From NORMAL on, one in each row is for the dock.
local function swords(from, to)
    F.each(from, to - 4, F.by(4, 2), function(beat, i)
        local places = F.by({ -2, 1.2, -1.2, 2 }, { -2, 1.2, -1.2, 2, -2, 1.2, 0, -1.2 }, { -2, 1.2, 0, -1.2, 2, 0 })
        self.play_animation(beat, "attack")
        F.stamp {
            beat = beat, at = { places[i % #places + 1], 9.4 }, rows = SWORD, speed = 5.5, threat = true,
            bullet = obj_red_big_bullet,
        }
    end)
    F.spiral {
        beat = from, beats = to - from - 4, step = F.by(2, 1, 1, 0.5), arms = 4, turn = 22.5, speed = 4.5,
        bullet = obj_horn_bullet,
    }
end

F.score(song, {
    start = countdown,
    field = encounters,
    field2 = function(from, to)
        encounters(from, to)
        F.rain { beat = from, beats = to - from - 4, step = F.by(2, 1, 0.5), speed = 5, bullet = obj_horn_bullet }
    end,
    chorus = F.named("Eight-Way Slash", "八方向斬り", spinAttack),
    dungeon = F.named("It's a Trap", "ワナだった！", dungeon),
    boss = F.named("Sword of +99", "つるぎ＋99", swords),
    victory = F.named("Experience Overflow", "経験値カンスト", F.layers(spinAttack, encounters)),
    credits = countdown,
    ending = F.bow,
})
