-- "Ink Tide": swells of ink, eight arms full of questions, and a barrel to ride.
local F = require("figures")
local song = require("sections.ikasu")

local function swell(from, to)
    F.each(from, to - 6, F.by(8, 4, 4, 2), function(beat, i)
        self.play_animation(beat, "hop")
        F.each(-2.6, 2.7, F.by(0.4, 0.33, 0.26), function(x)
            F.shot {
                beat = beat, from = { x, 9.8 + 0.45 * math.sin(x * 2 + i * 1.3) }, speed = 4.5,
                bullet = obj_horn_bullet,
            }
        end)
    end)
    F.jabs(from, to, F.by(false, 32, 16, 8), { speed = 3.5, bullet = obj_red_bigger_bullet })
end

local function arms(from, to)
    local count = F.by(4, 4, 6, 8)
    for arm = 1, count do
        F.sway {
            beat = from, beats = to - from - 4, step = F.by(1, 0.5),
            angle = -90 + (arm - (count + 1) / 2) * 150 / count,
            swing = F.side(arm) * 13, speed = 4.5, bullet = arm % 2 == 0 and obj_red_big_bullet or obj_red_bullet,
        }
    end
    F.jabs(from, to, F.by(false, 16, 8, 4), { count = 3, speed = 5, slowest = 4, bullet = obj_horn_bullet })
end

-- Flashbulbs pop along the press line, and each leaves a blot.
local function flashbulbs(from, to)
    F.each(from + 2, to - 4, F.by(4, 2), function(beat, i)
        local at = { F.scatter(i) * 2.2, 6.3 + 0.4 * F.side(i) }
        F.warn { beat = beat, at = at, beats = 1.5 }
        F.flower {
            beat = beat, from = at, petals = 4, depth = 0.45, count = F.by(12, 12, 20, 28), angle = i * 20, speed = 4.5,
            bullet = obj_horn_bullet,
        }
    end)
    F.jabs(from, to, F.by(false, 16, 8, 4), {
        count = F.by(1, 1, 3, 5), spread = 64, speed = 4.5, bullet = obj_red_knife_bullet,
    })
end

local function undertow(from)
    F.warn { beat = from + 4, at = { 2.2, 3.2 }, beats = 3 }
    F.dash { beat = from + 8, side = -1, bpm = song.bpm, bullet = obj_horn_bullet }
    if F.level >= 2 then F.dash { beat = from + 14, side = 1, bpm = song.bpm, bullet = obj_horn_bullet } end
    F.slashes(from + 18, F.by(3, 2, 1.5), { { 0.9, 3.9, 30 }, { -0.9, 4.1, 190 }, { 0.7, 3.7, 340 } })
end

-- A tube of water that winds about the dock; from HARD on it winds far enough to have to be ridden.
local function barrel(from, to)
    F.each(from, to - 4, 0.5, function(beat)
        local middle = F.by(0.3, 0.4, 0.85, 1.1) * math.sin((beat - from) * math.pi / 8)
        for _, side in ipairs { -1, 1 } do
            for layer = 0, F.by(0, 1, 2) do
                local x = middle + side * (F.by(1.3, 1.05, 0.85, 0.75) + layer * 0.55)
                F.shot {
                    beat = beat, from = { x, 9.8 }, speed = 5, threat = true,
                    bullet = layer == 0 and obj_horn_bullet or obj_blue_big_bullet,
                }
            end
        end
    end)
end

F.score(song, {
    paddle = swell,
    wave = swell,
    wave2 = F.named("Eight Follow-Up Questions", "追加質問が八つ", arms),
    chorus = F.named("Front Page Splash", "一面トップの大波", flashbulbs),
    undertow = F.named("Off the Record", "オフレコの引き潮", undertow),
    solo = arms,
    barrel = F.named("Ride the Headline", "見出しに乗れ", barrel),
    shore = F.layers(swell, flashbulbs),
    ending = F.bow,
})
