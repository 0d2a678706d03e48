-- "Sparks in the Square": a fan snaps open, a skirt whirls, and sparks go up before they come down.
local F = require("figures")
local song = require("sections.ember")

-- Three, three and two, as the hands clap.
local function claps(from, to)
    F.each(from, to - 2, 4, function(bar, i)
        for clap = 0, F.by(1, 2) do
            F.ring {
                beat = bar + clap * 1.5, from = { F.side(i + clap) * 1.7, 6.6 + clap * 0.7 },
                count = F.by(8, 10, 14, 20), angle = i * 13, speed = 3,
            }
        end
    end)
end

local function fan(from, to)
    F.each(from, to, F.by(4, 2), function(beat, i)
        local ribs = F.by(8, 9, 13, 15)
        self.play_animation(beat, "attack")
        F.each(0, ribs, 1, function(rib)
            F.line {
                beat = beat + rib / ribs, from = { 0.7, 8.25 },
                angle = -95 + F.side(i) * (rib / (ribs - 1) - 0.5) * 130, count = F.by(2, 2, 3, 4), slowest = 3,
                bullet = obj_horn_bullet,
            }
        end)
    end)
    F.jabs(from, to, F.by(false, 16, 8, 4), { count = 1, speed = 3.5, bullet = obj_red_semihuge_bullet })
end

local function skirt(from, to)
    F.each(from, to, 8, function(beat, i)
        self.play_animation(beat, "spin")
        F.each(beat, beat + 6, F.by(2, 1.5, 1, 0.75), function(at, ruffle)
            F.flower {
                beat = at, petals = 7, depth = 0.22, count = F.by(21, 28, 35, 49), angle = F.side(i) * ruffle * 9,
                bullet = ruffle % 2 == 0 and obj_red_big_bullet or obj_horn_bullet,
            }
        end)
    end)
    F.jabs(from, to, F.by(false, false, 8), { count = 3, spread = 46, bullet = obj_red_bigger_bullet })
end

local function sparks(from, to)
    F.each(from, to - 2, F.by(2, 1, 0.5), function(beat, i)
        local x = F.side(i) * (2.1 + F.scatter(i) * 0.5)
        F.line { beat = beat, from = { x, 2.2 }, angle = 90, count = F.by(1, 2, 2, 4), speed = 5, slowest = 3.5 }
    end)
end

-- The flames catch from one side of the square to the other.
local function smoke(from, to)
    for i = 0, F.by(2, 3) do
        F.pillar { beat = from + 3 + i * 1.5, x = -2 + i * F.by(1, 0.9), warn = 3, width = F.by(50, 60, 80) }
    end
    F.rain { beat = from, beats = 6, step = F.by(1, 0.5, 0.25), threat = F.level >= 3, bullet = obj_horn_bullet }
    F.slashes(to - 5, 1.5, { { 0.9, 4.1, 135 }, { -0.9, 4.1, 200 }, { 0.6, 3.6, 0 } })
end

F.score(song, {
    strike = claps,
    rumba = fan,
    chorus = F.named("Skirt of Seven Flames", "七重の炎のスカート", skirt),
    smoke = F.named("Where There's Smoke", "火のない所に", smoke),
    falseta = F.layers(fan, sparks),
    bonfire = F.named("The Whole Square Alight", "広場いっぱいのかがり火", F.layers(skirt, sparks)),
    ashes = F.layers(claps, sparks),
    ending = F.bow,
})
