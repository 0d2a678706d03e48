-- "Freight Lift to Heaven": the lift stays where it is and the building falls past it, faster with every floor.
local F = require("figures")
local song = require("sections.rise")

-- Floors go by with the shaft open in the middle. From HARD on the shaft is crooked.
local function floors(from, to)
    F.each(from, to - 4, F.by(4, 4, 4, 2), function(beat, i)
        self.play_animation(beat, "hop")
        F.wall {
            beat = beat, gap = F.by(0, 0.25, 0.75, 0.6) * math.sin(i * math.pi / 2), gapWidth = F.by(2, 1.7, 1.3, 1.1),
            speed = 4 + 2 * (beat - from) / (to - from), bullet = obj_blue_big_bullet,
        }
    end)
    F.jabs(from, to, F.level == 2 and 32, { bullet = obj_red_bigger_bullet })
end

local function counterweights(from, to)
    F.each(from, to - 2, F.by(2, 1, 0.5), function(beat, i)
        local x = F.side(i) * (1.75 + 0.8 * F.scatter(i))
        F.line {
            beat = beat, from = { x, 1.9 }, angle = 90, count = F.by(2, 3), speed = 5, slowest = 4,
            bullet = obj_horn_bullet,
        }
    end)
end

local function clouds(from)
    local rows, places = { "..##...", ".#####.", "#######" }, { -0.3, 1.6, -1.4 }
    for cloud = 1, F.by(1, 2, 3) do
        F.stamp {
            beat = from + (cloud - 1) * 1.5, at = { places[cloud], 9.4 }, rows = rows, spacing = 0.24, speed = 5,
            threat = true,
            bullet = obj_blue_big_bullet,
        }
    end
    F.slashes(from + 11, F.by(2, 1.5, 1), { { -0.8, 3.9, 90 }, { 0.8, 3.9, 90 }, { 0, 4.5, 135 }, { 0.7, 4, 330 } })
end

-- The build: cables draw in from the sides, and the roll doubles every bar.
local function cables(from, to)
    for bar = 0, 3 do
        local beat = from + bar * 4
        for _, side in ipairs { -1, 1 } do
            F.pillar { beat = beat + 2, x = side * (2.4 - bar * F.by(0.4, 0.5, 0.6)), width = 20, beats = 1.5 }
        end
        F.spiral {
            beat = beat, beats = 3, step = F.by(4, 2, 2, 1) / 2 ^ bar, arms = 3, turn = 17, bullet = obj_red_big_bullet,
        }
    end
    self.play_animation(to - 2, "charge")
end

-- Wingbeats: a feathered arc to either side, longest at its tip.
local function wings(from, to)
    F.each(from, to - 2, F.by(4, 2), function(beat, i)
        self.play_animation(beat, "attack")
        local feathers = F.by(6, 7, 10, 14)
        for _, side in ipairs { -1, 1 } do
            for feather = 0, feathers - 1 do
                local share = feather / feathers
                F.line {
                    beat = beat + share, from = { side * 1.2, 8 }, angle = -90 + side * (60 - 95 * share + i % 2 * 5),
                    count = F.by(1, 1, 2), speed = 5.5 - share, slowest = 4,
                    bullet = side > 0 and obj_horn_bullet or obj_red_knife_bullet,
                }
            end
        end
    end)
    F.jabs(from, to, F.by(false, 16, 8, 4), {
        count = F.by(1, 1, 3), spread = 40, speed = 4.5, bullet = obj_red_bigger_bullet,
    })
end

F.score(song, {
    basement = counterweights,
    floors = F.named("Going Up", "上へまいります", floors),
    clouds = F.named("Haberdashery, Clouds, Regrets", "小間物、雲、後悔の売り場", clouds),
    cables = cables,
    chorus = F.named("The Drop, at Last", "待望のドロップ", wings),
    mezzanine = function(from, to)
        floors(from, to)
        if F.level < 3 then counterweights(from, to) end
    end,
    roof = F.named("Above the Top Floor", "最上階のその上へ", F.layers(wings, counterweights)),
    doors = cables,
    ending = F.bow,
})
