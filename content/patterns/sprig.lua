-- "Green Room Garden": seeds are sown, vines wind down the walls, and everything flowers at once.
local F = require("figures")
local song = require("sections.sprig")

local function sow(from, to)
    F.each(from + 2, to, F.by(4, 2), function(beat, i)
        self.play_animation(beat - 2, "attack")
        F.firework {
            beat = beat, at = { F.scatter(i) * 2, 5.8 }, count = F.by(6, 8, 12, 16), speed = 2.5,
            bullet = obj_horn_bullet,
        }
    end)
end

-- Two stems twist about each other on either side, and put out a leaf on the bar.
local function vines(from, to)
    F.each(from, to - 2, F.by(0.5, 0.5, 0.25), function(beat, i)
        local twist = 0.45 * math.sin((beat - from) * math.pi / 2)
        for _, side in ipairs { -1, 1 } do
            local x = side * F.by(1.8, 1.6, 1.4, 1.2)
            F.shot { beat = beat, from = { x + twist, 9.6 }, bullet = obj_horn_bullet }
            if F.level >= 2 then F.shot { beat = beat, from = { x - twist, 9.6 }, bullet = obj_horn_bullet } end
        end
    end)
    F.each(from, to - 2, 4, function(beat)
        F.fan { beat = beat, count = F.by(4, 6, 10, 14), spread = 130, speed = 3, bullet = obj_blue_big_bullet }
    end)
    F.jabs(from, to, F.by(false, 16, 8, 4), { count = F.by(1, 1, 3), spread = 30, bullet = obj_red_knife_bullet })
end

local function blossom(from, to)
    F.each(from, to - 2, F.by(4, 4, 2), function(beat, i)
        self.play_animation(beat, "hop")
        local petals = 5 + i % 3
        F.flower {
            beat = beat, petals = petals, count = petals * F.by(5, 6, 7, 9), angle = i * 23, depth = 0.35,
            bullet = obj_red_knife_bullet,
        }
        F.ring { beat = beat, count = petals, angle = i * 23, speed = 2, bullet = obj_horn_bullet }
    end)
    F.jabs(from, to, F.by(false, false, 8, 4), { count = 4, slowest = 3, speed = 4.5, bullet = obj_red_big_bullet })
end

-- A hedge with a winding path through it, and then some pruning.
local function hedge(from)
    F.each(from, from + 5, F.by(2.5, 1, 0.5), function(beat)
        local gap = -F.by(1.1, 1.2) * math.cos((beat - from) * F.by(0.2, 0.4, 0.55, 0.7))
        F.wall { beat = beat, gap = gap, gapWidth = F.by(1.9, 1.7, 1.5, 1.3), speed = 5, bullet = obj_horn_bullet }
    end)
    F.slashes(from + 11, F.by(2, 1.5, 1), { { -0.9, 4, 120 }, { 0.9, 4, 330 }, { -0.6, 3.6, 180 }, { 0.5, 4.4, 45 } })
end

F.score(song, {
    seed = sow,
    reel = vines,
    chorus = F.named("Front Row Flowers", "最前列の花々", blossom),
    glade = F.named("Hedge Maze", "生け垣の迷路", hedge),
    reel2 = function(from, to)
        vines(from, to)
        sow(from + 16, to - 2)
    end,
    bloom = F.named("Everything in Bloom", "百花繚乱", function(from, to)
        blossom(from, to)
        F.rain {
            beat = from, beats = to - from - 4, step = F.by(1, 0.5), slant = 15, speed = 3, bullet = obj_horn_bullet,
        }
    end),
    ending = F.bow,
})
