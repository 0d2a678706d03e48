-- "Loud on Purpose": two speakers trade a riff, and the volume only ever goes up.
local F = require("figures")
local song = require("sections.brt")

local RIFF = { 0, 0.75, 1.5, 2.5, 3 }

local function hum(from, to)
    F.each(from, to, F.by(4, 2), function(beat, i)
        self.play_animation(beat, "shake")
        F.flower { beat = beat, petals = 12, depth = 0.12, count = F.by(18, 24, 48), angle = i * 15, speed = 3 }
    end)
end

-- Each bar of the riff comes out of the other speaker.
local function riff(from, to)
    F.each(from, to, 4, function(bar, i)
        for note = 1, F.by(3, 4, 5) do
            F.fan {
                beat = bar + RIFF[note], from = { F.side(i) * 0.4, 7.8 }, angle = -90 + F.side(i) * (44 - note * 9),
                count = F.by(3, 4, 6, 9), spread = F.by(30, 40, 60, 80), bullet = obj_red_big_bullet,
            }
        end
    end)
    F.jabs(from, to, F.by(false, 16, 8, 4), { count = 3, slowest = 3.2, bullet = obj_horn_bullet })
end

local function wallOfSound(from, to)
    F.each(from, to, F.by(4, 2), function(beat)
        self.play_animation(beat, "attack")
        for layer = 1, F.by(2, 2, 3, 4) do
            F.fan {
                beat = beat, count = F.by(12, 16, 22, 28), spread = 170, speed = 3 + layer * 0.4,
                bullet = obj_blue_big_bullet,
            }
        end
    end)
    F.jabs(from, to, F.by(false, false, 8, 4), { count = 3, spread = 40, bullet = obj_red_bigger_bullet })
end

-- Forked lightning, drawn a stroke at a time.
local function solo(from, to)
    F.each(from, to, F.by(4, 2, 2, 1), function(beat, i)
        local x, count = F.side(i) * (1.6 + F.scatter(i) * 0.6), F.by(4, 5, 6)
        for stroke = 0, 2 do
            local kink, y = F.side(stroke) * 0.35, 9.4 - stroke * 0.7
            F.row {
                beat = beat + stroke / 4, beats = 0.25, from = { x + kink, y }, to = { x - kink, y - 0.7 },
                count = count, speed = 4.5, bullet = obj_horn_bullet,
            }
        end
    end)
end

local function feedback(from, to)
    F.slalom(from, from + 4, F.by(4, 2), { bullet = obj_blue_big_bullet })
    F.dash { beat = from + 10, side = 1, bpm = song.bpm, bullet = obj_horn_bullet }
    F.slashes(to - 4, 1, { { -0.9, 4, 30 }, { 0.9, 4.2, 0 }, { 0, 4.6, 170 } })
end

F.score(song, {
    plugin = hum,
    verse = riff,
    chorus = F.named("Wall of Sound", "ウォール・オブ・サウンド", wallOfSound),
    feedback = F.named("Feedback Howl", "ハウリング", feedback),
    solo = F.layers(solo, hum),
    louder = F.named("Louder Than That", "もっとデカい音で", F.layers(wallOfSound, solo)),
    unplug = hum,
    ending = F.bow,
})
