-- "Silver and Flame": the safety curtain is cold metal for the archivist, molten for the firebrand, and then both.
local F = require("figures")
local song = require("sections.quicksilver")

-- A heavy drop falls on either side, and shatters into beads.
local function beads(from, to)
    F.each(from + 2, to - 1, F.by(4, 4, 2), function(beat, i)
        local at = { F.side(i) * 1.7, 6.3 + F.scatter(i) * 0.6 }
        F.firework {
            beat = beat, beats = 1.5, at = at, count = F.by(12, 16, 18, 26), speed = 3.5, bullet = obj_horn_bullet,
        }
        if F.level >= 2 then
            F.ring { beat = beat, from = at, count = F.by(0, 8, 9, 13), speed = 2.5, bullet = obj_blue_big_bullet }
        end
    end)
end

local function serpents(from, to)
    F.mirrored(F.sway, {
        beat = from, beats = to - from - 2, from = { 1.2, 8.4 }, step = F.by(0.5, 0.5, 0.25), angle = -84, swing = 16,
        period = 4, count = F.by(1, 2, 2, 3), spread = 44, speed = 4.5, bullet = obj_blue_big_bullet,
    })
    F.jabs(from, to, F.by(false, 16, 8, 4), {
        count = F.by(1, 2, 4), speed = 5, slowest = 3.8, bullet = obj_horn_bullet,
    })
end

local function blaze(from, to)
    F.each(from, to - 2, F.by(4, 2, 2, 1), function(beat, i)
        if i % 2 == 0 then self.play_animation(beat, "attack") end
        F.flower {
            beat = beat, petals = 6, depth = 0.4, count = F.by(18, 24, 36), angle = i * 13, speed = 5,
            bullet = obj_red_big_bullet,
        }
    end)
end

local function geysers(from, to)
    F.each(from + 3, to - 2, 4, function(beat, i)
        local x = F.side(i) * (1.7 + F.scatter(i) * 0.6)
        if F.level >= 3 and i % F.by(0, 0, 4, 2) == 1 then x = 0 end
        F.pillar { beat = beat, x = x, warn = 3, width = 50 }
        F.fan {
            beat = beat, from = { x, 9.4 }, count = F.by(4, 6, 10, 14), spread = 110, bullet = obj_red_knife_bullet,
        }
    end)
end

local function embers(from, to)
    F.spiral {
        beat = from, beats = to - from - 2, step = F.by(1, 0.5), arms = F.by(3, 3, 5, 8), turn = 17, speed = 4.5,
    }
end

local function curtain(from, to)
    F.slalom(from, from + 6, F.by(6, 3, 2), { spacing = 0.2, bullet = obj_horn_bullet })
    F.slashes(to - 4, 1, { { 0, 4.4, 90 }, { -0.9, 4.2, 200 }, { 0.9, 4.2, 0 } })
end

local function turns(look)
    return function(from)
        self.play_animation(from - 0.5, "spin")
        self.set_sprite(from, look)
    end
end

F.score(song, {
    spill = beads,
    silver = serpents,
    chorus = F.named("Every Mirror, Melted Down", "溶かされた鏡たち", F.layers(beads, serpents)),
    flame = F.layers(turns(1), geysers, embers),
    blaze = F.named("Melting Point", "融点", F.layers(blaze, geysers)),
    mercury = F.named("Safety Curtain", "防火幕", F.layers(turns(0), curtain)),
    alloy = F.layers(serpents, geysers),
    amalgam = F.named("Amalgam", "アマルガム", F.layers(turns(1), blaze, serpents)),
    set = F.layers(beads, blaze),
    ending = F.bow,
})
