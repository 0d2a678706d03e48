-- "Both Ends of the Wick": his fire leaps, her light steps, and in the end the two fit together.
local F = require("figures")
local song = require("sections.cot")

local ZADADU, HITORI = { -1.475, 7.8 }, { 1.475, 7.8 }

-- Her rings hang in the air for a moment before they go on.
local function lantern(from, to)
    F.each(from, to - 6, F.by(8, 4), function(beat, i)
        F.polygon {
            beat = beat, from = HITORI, sides = 6, count = F.by(18, 18, 30, 42), angle = i * 15,
            bullet = obj_blue_big_bullet,
        }
    end)
    F.each(from + 6, to - 6, 8, function(beat)
        F.freeze { beat = beat, beats = 1, bullet = obj_blue_big_bullet, speed = 4.5 }
    end)
    F.each(from + 8, to - 4, F.by(16, 16, 16, 8), function(beat)
        F.beam { beat = beat, from = HITORI, aim = F.level >= 3, warn = 3, width = 26 }
    end)
end

local function flame(from, to)
    F.each(from, to - 4, F.by(4, 2), function(beat, i)
        for tongue = -1, 1 do
            F.line {
                beat = beat, from = ZADADU, angle = -75 + 32 * F.scatter(i) + tongue * 14, count = F.by(2, 2, 4, 6),
                speed = 6 - math.abs(tongue), slowest = 3.5, bullet = obj_horn_bullet,
            }
        end
    end)
    F.jabs(from, to, F.by(false, 16, 8), {
        from = ZADADU, count = F.by(1, 1, 3, 5), spread = 60, speed = 5, bullet = obj_red_bigger_bullet,
    })
end

-- A round: she sings what he sang two beats before.
local function chase(from, to)
    for voice, twin in ipairs { ZADADU, HITORI } do
        F.sway {
            beat = from + (voice - 1) * 2, beats = to - from - 6, from = twin, step = F.by(1, 0.5), swing = 42,
            count = F.by(1, 1, 2, 3), spread = 44, speed = 5,
            bullet = voice == 1 and obj_horn_bullet or obj_blue_big_bullet,
        }
        F.jabs(from + (voice - 1) * 2, to, F.by(false, 32, 16, 8), { from = twin, count = 3, speed = 5.5, slowest = 4 })
    end
end

local function wheels(from, to)
    for voice, twin in ipairs { ZADADU, HITORI } do
        F.spiral {
            beat = from, beats = to - from - 4, from = twin, step = F.by(2, 1, 1, 0.5), arms = F.by(5, 4, 7, 6),
            turn = F.side(voice) * 11, speed = 4.5, bullet = voice == 1 and obj_red_big_bullet or obj_blue_big_bullet,
        }
    end
    F.jabs(from, to, F.by(false, 16, 8, 4), { count = 3, spread = 40, speed = 5, bullet = obj_horn_bullet })
end

-- The flame is passed from hand to hand, and gutters on the way.
local function guttering(from)
    F.warn { beat = from + 6, at = { 0, 4.2 }, beats = 4 }
    for _, twin in ipairs { ZADADU, HITORI } do
        local atDock = math.deg(math.atan2(3.18 - twin[2], -twin[1]))
        F.beam { beat = from + 6, from = twin, angle = atDock, warn = 4, beats = 2, width = F.by(30, 50) }
        if F.level == 4 then F.beam { beat = from + 6, from = twin, warn = 4, beats = 2, void = true } end
    end
    F.dash { beat = from + 15, side = 1, bpm = song.bpm, bullet = obj_horn_bullet }
    if F.level >= 2 then F.dash { beat = from + 21, side = -1, bpm = song.bpm, bullet = obj_blue_big_bullet } end
    F.slashes(from + 25, F.by(3, 2, 1.5), { { -0.9, 4, 135 }, { 0.9, 4, 45 }, { -0.6, 3.6, 200 }, { 0, 4.5, 90 } })
end

local function sparks(from, to)
    F.each(from + 4, to - 2, 4, function(beat, i)
        F.firework {
            beat = beat, at = { F.scatter(i) * 1.8, 6.2 }, count = F.by(10, 14, 20, 28), speed = 3.5,
            threat = F.level >= 3,
            bullet = i % 2 == 0 and obj_horn_bullet or obj_blue_big_bullet,
        }
    end)
end

F.score(song, {
    lantern = F.named("Hitori: Lantern Steps", "ヒトリ「灯の足音」", lantern),
    flame = F.named("Zadadu: Loud Enough for Two", "ザダドゥ「二人分の大声」", flame),
    chase = F.named("A Round for Two", "ふたりの輪唱", chase),
    chorus = wheels,
    guttering = F.named("One Flame Between Us", "ふたりでひとつの炎", guttering),
    rekindle = sparks,
    together = F.layers(lantern, flame),
    blaze = F.named("Both Ends at Once", "両端から燃やせ", function(from, to)
        wheels(from, to)
        sparks(from, to - 4)
    end),
    ending = function(from) self.play_animation(from, "hop") end,
})
