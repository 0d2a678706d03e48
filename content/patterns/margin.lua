-- "Notes in the Margin": loops of handwriting, a striding left hand, and blots.
local F = require("figures")
local song = require("sections.margin")

local NIB = { 0, 6.7 }

-- A line of loops is written across the page, and runs once it is finished.
local function handwriting(from, to)
    F.each(from, to - 4, 8, function(beat, i)
        local dots = F.by(26, 40, 60, 90)
        F.each(0, dots, 1, function(dot)
            local share = dot / dots
            local loop = share * 10 * math.pi
            F.shot {
                beat = beat + share * 4, speed = 0, angle = -90 + (F.level >= 3 and 14 * math.sin(loop) or 0),
                from = { F.side(i) * (share * 4.6 - 2.3 + 0.35 * math.sin(loop)), 6.1 - 0.4 * math.cos(loop) },
                bullet = obj_horn_bullet2,
            }
        end)
        self.play_animation(beat + 4.5, "attack")
        self.bulletmod(beat + 4.5, 0, 4, obj_horn_bullet2)
    end)
end

-- A low note on the left, and a chord on the right.
local function stride(from, to)
    F.each(from, to - 1, F.by(2, 2, 1), function(beat, i)
        F.shot { beat = beat, from = { -1.4 - i % 2 * 0.7, 9.4 }, bullet = obj_red_semihuge_bullet }
        F.fan {
            beat = beat + 0.5, from = { 1.6, 9 }, angle = -96, count = F.by(3, 4, 5, 8), spread = 50,
            bullet = obj_red_big_bullet,
        }
    end)
    F.jabs(from, to, F.by(false, 16, 8, 4), {
        from = NIB, count = 3, speed = 3.4, slowest = 2.6, bullet = obj_horn_bullet,
    })
end

local function blots(from, to)
    F.each(from + 2, to, F.by(4, 2), function(beat, i)
        local at = { F.side(i) * (1.5 + F.scatter(i) * 0.6), 7.4 + F.scatter(i + 3) }
        self.play_animation(beat - 1.5, "hop")
        F.firework {
            beat = beat, beats = 1.5, at = at, count = F.by(6, 6, 10), speed = 2.2, bullet = obj_red_bigger_bullet,
        }
        F.flower {
            beat = beat, from = at, petals = 7, depth = 0.45, count = F.by(14, 21, 28, 49), angle = i * 20,
            bullet = obj_blue_bullet,
        }
    end)
end

local function crossOut(from, to)
    F.each(from + 3, from + 10, F.by(6, 3, 2), function(beat, i)
        local x = i % 2 * F.side(math.floor(i / 2)) * 0.9
        for _, side in ipairs { -1, 1 } do
            F.beam {
                beat = beat, from = { x + side * 3, 8.38 }, angle = -90 - side * 30, warn = F.by(3, 2.5, 2),
                beats = 0.5,
            }
        end
    end)
    F.slashes(to - 4, 1, { { -0.7, 4, 0 }, { 0.7, 4.3, 180 }, { -0.5, 4.6, 0 } })
end

F.score(song, {
    flourish = handwriting,
    strain = stride,
    chorus = F.named("Copperplate Rag", "筆記体のラグ", F.layers(handwriting, blots)),
    blot = F.named("On Second Thoughts", "やっぱり書き直し", crossOut),
    faircopy = F.layers(stride, blots),
    signature = F.named("Yours Sincerely", "敬具", F.layers(handwriting, stride)),
    ending = F.bow,
})
