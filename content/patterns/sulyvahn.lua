-- "Candlewax Toccata": wax runs, pipes sound rank by rank, and a rose window turns.
local F = require("figures")
local song = require("sections.sulyvahn")

local CANDLES = { { -1.5, 7.9 }, { 1.5, 7.9 } }

local function wax(from, to)
    F.each(from, to - 2, F.by(2, 1, 1, 0.5), function(beat, i)
        local candles = CANDLES[i % 2 + 1]
        local at = { candles[1] + F.scatter(i) * 0.7, candles[2] }
        F.line { beat = beat, from = at, count = F.by(3, 3, 5), speed = 3.5, slowest = 2.5, bullet = obj_horn_bullet }
    end)
end

-- A run up the keyboard and down again, with a pedal note under it.
local function toccata(from, to)
    F.each(from, to - 4, F.by(0.5, 0.25), function(beat)
        local x = 2.6 * (math.abs((beat - from) % 8 - 4) / 2 - 1)
        F.shot { beat = beat, from = { x, 9.6 }, speed = 5, bullet = obj_red_big_bullet }
        if F.level >= 3 then
            F.shot { beat = beat, from = { -x, 9.6 }, speed = 5, threat = F.level == 4, bullet = obj_blue_big_bullet }
        end
    end)
    F.each(from + 4, to - 4, 8, function(beat)
        self.play_animation(beat, "attack")
        for _, side in ipairs { -1, 1 } do
            F.pillar { beat = beat, x = side * F.by(2.2, 1.9, 1.5), beats = 2, width = 50 }
        end
    end)
    F.jabs(from, to, F.by(false, 16, 8), { count = F.by(1, 1, 3), spread = 40, bullet = obj_red_bigger_bullet })
end

local function roseWindow(from, to)
    F.each(from, to - 4, 4, function(beat, i)
        self.play_animation(beat, "attack")
        F.flower {
            beat = beat, petals = 8, count = F.by(24, 32, 48, 64), angle = i * 22.5, bullet = obj_blue_big_bullet,
        }
        if F.level >= 2 then
            F.polygon {
                beat = beat + 1.5, sides = 6, count = F.by(0, 18, 30, 42), angle = i * 30, speed = 3.5,
                bullet = obj_red_bullet,
            }
        end
    end)
    F.jabs(from, to, F.by(false, 16, 8, 4), { count = 4, speed = 5, slowest = 3.5, bullet = obj_horn_bullet })
end

-- The snuffer comes down on the dock. From HARD on, the aisles are deadly.
local function vigil(from)
    F.warn { beat = from + 5, at = { 0, 4.2 }, beats = 4 }
    F.pillar { beat = from + 5, x = 0, warn = 4, beats = 1.5, width = F.by(60, 80) }
    for _, x in ipairs(F.by({}, {}, { -2.2, 2.2 }, { -1.7, 1.7 })) do
        F.pillar { beat = from + 5, x = x, warn = 4, beats = 1.5, void = true }
    end
    if F.level >= 2 then
        F.beam { beat = from + 5, from = { -3, 4.6 }, angle = 0, warn = 4, beats = 1.5, width = 50 }
    end
    if F.level >= 3 then F.beam { beat = from + 9, aim = true, beats = 0.5, width = 50 } end
    F.slashes(from + 11, F.by(2, 1.5, 1), { { 0, 4.2, 90 }, { 0.8, 3.8, 0 }, { -0.8, 3.8, 180 }, { 0, 4.3, 45 } })
end

-- One subject, taken up by one voice after another.
local function fugue(from, to)
    for voice, bullet in ipairs { obj_horn_bullet, obj_red_big_bullet, obj_blue_big_bullet } do
        local entry = from + (voice - 1) * 8
        F.sway {
            beat = entry, beats = to - entry - 2, from = CANDLES[voice], step = F.by(1, 0.5, 0.5, 0.25), swing = 45,
            count = F.by(1, 1, 2), spread = 50, bullet = bullet,
        }
    end
    F.jabs(from, to, F.by(false, false, 8, 4), { count = 3, spread = 50, bullet = obj_red_bigger_bullet })
end

F.score(song, {
    prelude = wax,
    toccata = toccata,
    chorus = F.named("Rose Window", "薔薇窓", roseWindow),
    vigil = F.named("The Snuffer", "火消しの鐘", vigil),
    fugato = F.named("Fugue for Three Wicks", "三本の芯のフーガ", fugue),
    toccata2 = toccata,
    requiem = F.named("All Stops Out", "全ストップ開放", F.layers(roseWindow, wax)),
    ending = F.bow,
})
