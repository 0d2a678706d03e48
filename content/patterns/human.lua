-- "Warm Circuits": signals find their way along a board, until one of them turns out to be a pulse.
local F = require("figures")
local song = require("sections.human")

local CHEST = { 0, 7.05 }

local function heart(t)
    local y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
    return math.sin(t) ^ 3, y / 16
end

local function wake(from, to)
    F.each(from, to - 2, F.by(4, 2), function(beat, i)
        F.polygon {
            beat = beat, sides = 3 + i % 4, count = (3 + i % 4) * F.by(3, 4, 6, 8), angle = 90, speed = 3.5,
            bullet = obj_blue_big_bullet,
        }
    end)
end

-- A signal runs out sideways, meets a solder point and turns the corner.
local function traces(from, to)
    F.each(from, to - 4, F.by(2, 1), function(beat, i)
        local corner = { F.side(i) * (1.65 + 0.85 * F.scatter(i)), 6.4 + 0.5 * F.scatter(i + 2) }
        local joint = i % 2 == 0 and obj_red_bigger_bullet2 or obj_red_bigger_bullet3
        self.shotxy(beat, obj_boss, corner[1], corner[2], 0, 1, joint, true)
        self.destroy(beat + 1, joint)
        F.each(beat + 1, beat + 2, F.by(0.25, 0.25, 0.125), function(pulse)
            F.fan { beat = pulse, from = corner, count = F.by(1, 1, 1, 3), spread = 90, bullet = obj_blue_bullet }
        end)
    end)
    F.jabs(from, to, F.by(false, 16, 8, 4), {
        from = CHEST, count = F.by(1, 1, 3), spread = 36, speed = 3.5, bullet = obj_horn_bullet,
    })
end

local function hearts(from, to)
    F.each(from, to - 2, 4, function(beat, i)
        self.play_animation(beat, "attack")
        for throb = 0, F.by(0, 0, 1) do
            F.trace {
                beat = beat + throb * 0.75, from = CHEST, shape = heart, count = F.by(24, 32, 32, 48), speed = 3.5,
                turn = F.side(i) * 14, bullet = throb == 0 and obj_horn_bullet or obj_red_bullet,
            }
        end
    end)
    F.jabs(from, to, F.by(false, 16, 8, 4), {
        count = F.by(1, 1, 3), speed = 4, slowest = 3, bullet = obj_blue_big_bullet,
    })
end

-- It looks the player over, a line at a time.
local function standby(from)
    F.warn { beat = from + 4, at = { 0, 4.2 }, beats = 3 }
    for pass, y in ipairs(F.by({ 3.18 }, { 3.18, 4.1 }, { 3.18, 4.1, 2.9 })) do
        F.beam {
            beat = from + 2 + 2 * pass, from = { -3, y }, angle = 0, warn = pass == 1 and 3 or 1.5, beats = 0.5,
            width = F.by(30, 50),
        }
    end
    F.slashes(from + 11, F.by(2, 1.5, 1), {
        { -0.7, 4.2, 135 }, { 0.7, 4.2, 315 }, { -0.5, 3.6, 200 }, { 0.6, 3.8, 45 },
    })
end

-- A cardiogram on either side.
local function pulse(from, to)
    local trace = { 0, 0, 0.15, -0.25, 0.75, -0.5, 0.1, 0 }
    F.each(from, to - 2, 0.25, function(beat, i)
        for _, side in ipairs { -1, 1 } do
            local x = side * (F.by(2, 1.7, 1.4) - trace[i % #trace + 1])
            F.shot { beat = beat, from = { x, 9.6 }, bullet = obj_red_big_bullet }
        end
    end)
    F.jabs(from, to, F.by(false, 8, 4, 2), { from = CHEST, speed = 3.5, bullet = obj_horn_bullet })
end

F.score(song, {
    wake = wake,
    verse = traces,
    chorus = F.named("Is This a Feeling?", "これが感情ですか", hearts),
    standby = F.named("Scanning for Friends", "友達をスキャン中", standby),
    heartbeat = pulse,
    finale = F.named("36.5 Degrees", "36度5分", function(from, to)
        hearts(from, to)
        F.rain { beat = from, beats = to - from - 2, step = F.by(1, 0.5, 0.25), speed = 3.5, bullet = obj_blue_bullet }
    end),
    ending = F.bow,
})
