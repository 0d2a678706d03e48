-- "Wings over the Gallery": wingbeats in triplets, a lance, and a dive from either side.
local F = require("figures")
local song = require("sections.valkyrius")

-- Each wing is a fan whose outer feathers fly fastest.
local function wingbeats(from, to)
    F.each(from, to - 1, F.by(4, 4, 2), function(beat, i)
        local feathers = F.by(6, 8, 9, 11)
        self.play_animation(beat, "hop")
        F.each(0, feathers, 1, function(feather)
            local share = feather / feathers
            F.mirrored(F.line, {
                beat = beat + share, from = { 0.6 + share, 7.9 + share * 0.7 }, angle = -112 + share * 70 + i % 2 * 4,
                count = F.by(1, 2, 2, 3), speed = 3.5 + share * 1.5, slowest = 3, bullet = obj_horn_bullet,
            })
        end)
    end)
end

local function lances(from, to)
    F.each(from + 4, to - 2, 8, function(beat, i)
        F.mirrored(F.beam, { beat = beat, from = { 2.4 - i % 2 * 0.6, 10 }, angle = -96, width = 30 })
        if F.level >= 3 and (F.level == 4 or i % 2 == 1) then
            self.play_animation(beat + 2, "charge")
            F.beam { beat = beat + 4, from = { 0.74, 9 }, aim = true, warn = 3, beats = 0.67 }
        end
    end)
end

local function aurora(from, to)
    F.each(from, to - 3, F.by(1, 2 / 3, 1 / 3), function(beat)
        local x = 1.7 + 0.9 * math.sin((beat - from) * math.pi / 4)
        F.mirrored(F.line, {
            beat = beat, from = { x, 9.8 }, count = F.by(1, 2, 2, 3), speed = 5, slowest = 4,
            bullet = obj_blue_big_bullet,
        })
    end)
end

local function dives(from, to)
    F.each(from, to - 4, 4, function(beat, i)
        F.glide { beat = beat, beats = 2, to = { F.side(i) * 1.6, 7.1 } }
        F.glide { beat = beat + 2, beats = 2, to = { F.side(i) * 0.8, 8 } }
        F.spiral {
            beat = beat, beats = 2, step = 1 / 3, arms = F.by(2, 3, 5, 7), turn = F.side(i) * 17,
            bullet = obj_horn_bullet,
        }
        F.polygon { beat = beat + 2, sides = 3, count = F.by(12, 18, 27, 39), speed = 5, bullet = obj_red_big_bullet }
    end)
    F.glide { beat = to - 4, beats = 3 }
    F.jabs(from, to, F.by(false, 16, 8, 4), { count = 3, speed = 5, slowest = 4, bullet = obj_red_knife_bullet })
end

local function joust(from, to)
    F.each(from + 4, from + 11, F.by(6, 3, 2), function(beat, i)
        F.beam {
            beat = beat, from = { F.side(i) * 2, 9.6 }, aim = true, warn = F.by(3.5, 3, 2), width = F.by(50, 60, 70),
        }
    end)
    F.slashes(to - 4, 1, { { -0.8, 4.2, 135 }, { 0.8, 4.2, 0 }, { 0, 4.9, 135 } })
end

F.score(song, {
    gather = wingbeats,
    summons = F.layers(aurora, lances),
    chorus = F.named("A Thousand Pinions", "千の風切羽", F.layers(wingbeats, lances)),
    thermals = F.named("Trial by Lance", "槍の試練", joust),
    dive = F.named("Stoop from the Gods", "天井桟敷からの急降下", dives),
    ["return"] = F.layers(wingbeats, lances),
    aurora = F.named("Northern Footlights", "極光のフットライト", F.layers(aurora, dives)),
    ending = F.bow,
})
