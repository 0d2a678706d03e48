-- "Invention in Straight Lines": figures are constructed one by one, and a second voice copies each a bar later.
local F = require("figures")
local song = require("sections.diagram")

local function canon(from, to)
    F.each(from, to - 4, F.by(4, 4, 2), function(beat, i)
        local sides = 3 + i % 4
        for voice, bullet in ipairs { obj_red_big_bullet, obj_blue_big_bullet } do
            F.polygon {
                beat = beat + (voice - 1) * 4, from = { F.side(voice) * 1.25, 7.2 }, sides = sides,
                count = sides * F.by(3, 5, 5, 8), angle = 90, bullet = bullet,
            }
        end
    end)
end

-- A circle is drawn, and leaves along its tangents.
local function circles(from, to)
    F.each(from, to - 4, 8, function(beat, i)
        self.play_animation(beat, "spin")
        for circle = 1, F.by(1, 2, 3, 4) do
            F.wheel {
                beat = beat, beats = 4, at = { 0, 7.5 }, radius = 2 - circle * 0.3, count = F.by(24, 24, 30, 36),
                turn = F.side(i + circle) * 90, speed = 0, bullet = obj_horn_bullet2,
            }
        end
        self.bulletmod(beat + 4.5, 0, 5, obj_horn_bullet2)
    end)
    F.jabs(from, to, F.by(false, 16, 8, 4), { count = 4, slowest = 3, bullet = obj_red_knife_bullet })
end

-- Each pair of lines halves the distance to the dock, and never touches it.
local function halving(from, to)
    F.each(from, to - 8, 16, function(bar)
        for step = 0, F.by(1, 2) do
            F.mirrored(F.beam, { beat = bar + 4 + step * 4, from = { 2.4 / 2 ^ step, 10 }, width = 20 })
        end
    end)
end

local function construction(from, to)
    for i, side in ipairs { { { -3, 3.18 }, 0 }, { { -2.6, 1.4 }, 56 }, { { 2.6, 1.4 }, 124 } } do
        F.beam {
            beat = from + 3 + i, from = side[1], angle = side[2], warn = 3, beats = 6 - i, width = F.by(24, 30, 40),
        }
    end
    if F.level >= 3 then F.jabs(from + 2, from + 10, 2, { count = F.by(0, 0, 1, 3), spread = 30, speed = 3.5 }) end
    F.slashes(to - 4, 1, { { -0.7, 4, 60 }, { 0.7, 4, -60 }, { 0, 3.3, 180 } })
end

F.score(song, {
    subject = canon,
    circle = circles,
    chorus = F.named("Half the Distance", "残りの半分", F.layers(halving, canon)),
    compass = F.named("Given a Triangle", "三角形が与えられたとき", construction),
    stretto = F.layers(canon, circles),
    proof = F.layers(circles, halving),
    theorem = F.named("Which Was to Be Shown", "証明終わり", F.layers(canon, circles, halving)),
    ending = F.bow,
})
