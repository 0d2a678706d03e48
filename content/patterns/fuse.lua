-- "Short Fuse Tango": slow, slow, quick, quick, slow, and something goes off at the end of each phrase.
local F = require("figures")
local song = require("sections.fuse")

local STEPS = { 0, 2, 4, 5, 6 }

-- A spark runs along a fuse, dropping embers, to a charge at its end.
local function burn(from, to)
    F.each(from, to - 7, 8, function(start, i)
        local function along(share)
            return { F.side(i) * (4 * share - 2.2), 6.4 + 0.5 * math.sin(share * 3 * math.pi) }
        end
        F.each(start, start + 5, F.by(0.5, 0.25), function(beat)
            F.fan { beat = beat, from = along((beat - start) / 5), count = F.by(1, 1, 2, 3), spread = 40, speed = 3 }
        end)
        F.warn { beat = start + 5, at = along(1) }
        for shell = 0, F.by(0, 1, 2) do
            F.ring {
                beat = start + 5, from = along(1), count = F.by(14, 14, 18, 24), angle = shell * 9,
                speed = 4.5 - shell * 0.6,
                threat = F.level >= 3, bullet = obj_red_big_bullet,
            }
        end
    end)
end

-- The couple crosses the floor, and kicks on every step.
local function promenade(from, to)
    F.each(from, to - 7, 8, function(start, i)
        for step, offset in ipairs(STEPS) do
            local beat, last = start + offset, start + 8 >= to
            local x = F.side(i) * (step - 3) * 0.65
            F.glide { beat = beat, beats = 0.5, to = { last and step > 3 and 0 or x, 7.85 } }
            F.fan { beat = beat + 0.5, count = F.by(3, 5, 7, 11), spread = 110, bullet = obj_horn_bullet }
        end
        self.play_animation(start + 7, "spin")
    end)
    F.jabs(from, to, F.by(false, 16, 8, 4), {
        count = F.by(1, 1, 4), speed = 4.5, slowest = 3, bullet = obj_red_knife_bullet,
    })
end

local function charges(from, to)
    F.each(from + 2, to - 2, F.by(4, 2), function(beat, i)
        self.play_animation(beat - 2, "attack")
        local at, count = { F.scatter(i) * 2, 6 + 0.6 * F.side(i) }, F.by(12, 12, 18, 26)
        F.firework { beat = beat, at = at, count = count, angle = i * 13, bullet = obj_red_big_bullet }
        F.ring {
            beat = beat, from = at, count = count / 2, speed = 2.6, threat = F.level == 4, bullet = obj_horn_bullet,
        }
    end)
    F.jabs(from, to, F.by(false, 16, 8), { count = 3, spread = 50, bullet = obj_red_knife_bullet })
end

-- The fuse leads to the dock. Get clear, and then cut the others.
local function hiss(from)
    F.warn { beat = from + 5, at = { 0, 3.9 }, beats = 4 }
    for spoke = 0, F.by(0, 1) do
        local angle = F.by(90, 45) + spoke * 90
        local start = { -3 * math.cos(math.rad(angle)), 3.18 - 3 * math.sin(math.rad(angle)) }
        F.beam { beat = from + 5, from = start, angle = angle, warn = 4, width = F.by(60, 50, 70) }
    end
    if F.level >= 3 then F.dash { beat = from + 9.5, side = 1, bpm = song.bpm, bullet = obj_horn_bullet } end
    F.slashes(from + 12, F.by(2, 1), { { -0.8, 4, 225 }, { 0.8, 4, 45 }, { 0, 3.7, 200 } })
end

F.score(song, {
    match = burn,
    stalk = promenade,
    chorus = F.named("A Rose Between the Fuses", "導火線に薔薇を", charges),
    hiss = F.named("Hold Your Breath", "息を止めて", hiss),
    variation = burn,
    blast = F.named("The Last Dip", "最後のディップ", F.layers(charges, burn)),
    ending = F.bow,
})
