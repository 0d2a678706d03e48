-- "Brass Menagerie": hoops to stand in, a juggling act, a roar, and a trapeze.
local F = require("figures")
local song = require("sections.lions")

local HOOPS = { { -1.62, 7.35 }, { 1.62, 7.35 } }

local function fanfare(from, to)
    F.each(from, to - 4, F.by(4, 2), function(beat, i)
        F.ring { beat = beat + 0.5, count = F.by(12, 12, 24), angle = i * 15, speed = 4.5, bullet = obj_horn_bullet }
    end)
end

-- Burning hoops roll down either side. From HARD on every fourth is thrown at the dock, open to jump through.
local function hoops(from, to)
    F.each(from, to - 6, F.by(4, 4, 2), function(beat, i)
        local thrown = F.level >= 3 and i % 4 == 3
        local x, count = thrown and 0.45 * F.side(math.floor(i / 4)) or F.side(i) * 1.7, F.by(10, 14, 16)
        F.each(0, 2 * math.pi, 2 * math.pi / count, function(turn)
            local across = 0.75 * math.cos(turn)
            if thrown and math.abs(across) < 0.4 then return end
            F.shot {
                beat = beat, from = { x + across, 10.2 + 0.6 * math.sin(turn) }, speed = 5, threat = thrown,
                bullet = obj_red_big_bullet,
            }
        end)
    end)
    F.jabs(from, to, F.by(false, 16, false, 8), {
        count = F.by(1, 1, 3), spread = 40, speed = 4.5, bullet = obj_horn_bullet,
    })
end

-- Pins cross from hoop to hoop on the off-beat.
local function juggle(from, to)
    F.each(from + 0.5, to - 4, F.by(2, 1), function(beat, i)
        F.fan {
            beat = beat, from = HOOPS[i % 2 + 1], angle = -90 + F.side(i) * (24 + 18 * math.sin(i / 3)),
            count = F.by(3, 3, 5, 7), spread = 60, speed = 4.5,
            bullet = i % 2 == 0 and obj_horn_bullet or obj_blue_big_bullet,
        }
    end)
    F.jabs(from, to, F.by(false, 16, 8, 4), {
        count = F.by(1, 1, 3), speed = 5, slowest = 4, bullet = obj_red_bigger_bullet,
    })
end

-- Two beats of breath, and a roar that slides out like a trombone.
local function roar(from, to)
    F.each(from + 2, to - 4, 8, function(beat)
        self.play_animation(beat - 2, "charge")
        F.each(beat, beat + 3, F.by(1, 0.75, 0.5), function(blast, i)
            F.fan {
                beat = blast, count = F.by(8, 10, 12, 16), spread = 150 - i * 14, speed = 4 + i * 0.5,
                threat = F.level >= 3 and i == 0,
                bullet = i % 2 == 0 and obj_red_bigger_bullet or obj_red_knife_bullet,
            }
        end)
    end)
    F.jabs(from + 2, to, F.by(false, 16, 16, 8), { speed = 5, bullet = obj_red_semihuge_bullet })
end

-- The bar swings over the dock and back; ride out ahead of it, and dash home.
local function trapeze(from)
    F.warn { beat = from + 4, at = { -2.2, 3.2 }, beats = 3 }
    F.each(from + 9, from + 22, F.by(12, 12, 6), function(beat, i)
        F.glide { beat = beat - 4, beats = 4, to = { F.side(i) * 1.5, 7.6 } }
        F.dash { beat = beat, side = F.side(i), bpm = song.bpm, bullet = obj_horn_bullet }
    end)
    F.glide { beat = from + 24, beats = 4 }
    F.slashes(from + 25, F.by(3, 2, 1.5), { { -0.9, 4, 150 }, { 0.9, 4, 30 }, { -0.7, 3.7, 200 }, { 0.7, 3.7, 340 } })
end

F.score(song, {
    parade = fanfare,
    hoops = hoops,
    hoops2 = juggle,
    chorus = F.named("Forty Trombones", "四十本のトロンボーン", F.layers(fanfare, hoops)),
    lion = F.named("...and a LION", "そしてライオン！", roar),
    trapeze = F.named("Without a Net", "命綱なし", trapeze),
    hoops3 = hoops,
    bows = F.named("The Greatest Finale Never Performed", "幻の大フィナーレ", F.layers(juggle, fanfare)),
    ending = F.bow,
})
