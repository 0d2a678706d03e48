-- "It Came Back Louder": whatever the rose throws out is drawn back in, and comes again.
local F = require("figures")
local song = require("sections.recrudescence")

local function symptom(from, to)
    F.each(from, to, 4, function(bar, i)
        self.play_animation(bar, "attack")
        for note = 0, F.by(1, 2) do
            F.polygon {
                beat = bar + note * 0.75, sides = 5, count = F.by(10, 15, 20, 30), angle = 90 + i * 36, speed = 3.5,
            }
        end
    end)
end

-- Briars grow down the walls, and then let their thorns go.
local function briars(from, to)
    F.each(from, to - 4, 8, function(beat, i)
        F.each(0, F.by(8, 12, 18, 26), 1, function(thorn)
            local share = thorn / F.by(8, 12, 18, 26)
            F.mirrored(F.shot, {
                beat = beat + share * 4, from = { 2.2 + 0.3 * math.sin(share * 9 + i), 9.2 - share * 4 }, speed = 0,
                angle = -125 + F.side(thorn) * 25, bullet = obj_horn_bullet2,
            })
        end)
        self.play_animation(beat + 5, "shake")
        self.bulletmod(beat + 5, 0, 5, obj_horn_bullet2)
    end)
    F.jabs(from, to, F.by(false, 16, 8, 4), { count = 4, speed = 4.5, slowest = 3.2, bullet = obj_red_knife_bullet })
end

-- The bloom opens, stops, and goes back through its heart. It is open above, so that nothing returns to the dock.
local function relapse(from, to)
    F.each(from, to - 4, 8, function(beat, i)
        local bullet = i % 2 == 0 and obj_red_big_bullet2 or obj_red_big_bullet3
        for layer = 0, F.by(0, 1, 2, 3) do
            F.flower {
                beat = beat + layer / 2, petals = 5, count = F.by(25, 25, 35, 45), angle = 90 + layer * 36, speed = 3,
                gaps = { 90 }, gapWidth = 16, bullet = bullet,
            }
        end
        self.play_animation(beat + 2, "charge")
        F.freeze { beat = beat + 3, beats = 1, turn = 180, speed = 5.5, bullet = bullet }
    end)
end

local function gears(from, to)
    F.mirrored(F.spiral, {
        beat = from, beats = to - from - 2, from = { 1.7, 8.6 }, step = F.by(2, 1, 1, 0.5), arms = F.by(4, 4, 6),
        turn = 14, bullet = obj_blue_big_bullet,
    })
end

local function remission(from, to)
    F.dash { beat = from + 5, side = -1, bpm = song.bpm, bullet = obj_horn_bullet }
    if F.level >= 2 then F.dash { beat = from + 9, side = 1, bpm = song.bpm, bullet = obj_horn_bullet } end
    F.slashes(to - 4, 1, { { -0.9, 4, 135 }, { 0.9, 4.2, 0 }, { 0, 4.5, 180 } })
end

F.score(song, {
    symptom = symptom,
    press = briars,
    chorus = F.named("Cut It and It Blooms", "剪れば咲く", F.layers(relapse, gears)),
    remission = F.named("Pruning Season", "剪定の季節", remission),
    relapse = F.layers(briars, gears),
    louder = F.named("Iron Perennial", "鉄の多年草", F.layers(relapse, briars)),
    scar = symptom,
    ending = F.bow,
})
