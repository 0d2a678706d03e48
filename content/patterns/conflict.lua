-- "Two Mics, One Stand": red shouts, blue shouts back, and whatever they agree on is worse.
local F = require("figures")
local song = require("sections.conflict")

local function singer(i)
    return { from = { -F.side(i) * 0.65, 8.3 }, bullet = i % 2 == 0 and obj_red_big_bullet or obj_blue_big_bullet }
end

-- Each takes `turn` beats, and shouts across the other.
local function bicker(turn)
    return function(from, to)
        F.each(from, to - 4, turn, function(start, i)
            self.play_animation(start, "attack")
            F.each(start, start + turn / 2, F.by(2, 1, 1, 0.5), function(beat, word)
                F.fan {
                    beat = beat, from = singer(i).from, bullet = singer(i).bullet, angle = -90 + F.side(i) * 22,
                    count = F.by(4, 5, 7) + word % 2, spread = 64, speed = 4.5,
                }
            end)
        end)
        F.jabs(from, to, F.by(false, 32, 8), {
            count = F.by(1, 1, 1, 3), spread = 30, speed = 4.5, bullet = obj_horn_bullet,
        })
    end
end

-- Rings from both heads at once, which interfere.
local function feedback(from, to)
    F.each(from, to - 4, F.by(4, 4, 2), function(beat, i)
        self.play_animation(beat, "shake")
        for head = 0, 1 do
            local voice = singer(head)
            F.ring {
                beat = beat, from = voice.from, bullet = voice.bullet, count = F.by(12, 18, 20, 30),
                angle = F.side(head) * i * 4,
            }
        end
    end)
    F.jabs(from, to, F.by(false, 16, 8, 4), { count = 3, speed = 5, slowest = 4, bullet = obj_horn_bullet })
end

local function powerChords(from, to)
    F.each(from + 4, to - 4, 8, function(beat, i)
        for chord = 0, F.by(0, 1, 2) do
            F.pillar { beat = beat + chord * 1.5, x = F.side(i) * (2.3 - chord * 0.75), width = 36, warn = 3 }
        end
    end)
    F.sway {
        beat = from, beats = to - from - 4, step = F.by(2, 1, 0.5), swing = 40, count = F.by(2, 2, 2, 4), spread = 70,
        speed = 4.5, bullet = obj_horn_bullet,
    }
end

-- They are not speaking. Each draws a line down her half of the room, and then slams a door.
local function sulk(from)
    F.warn { beat = from + 6, at = { 0, 4.2 }, beats = 4 }
    F.beam { beat = from + 6, warn = 4, beats = 2, width = F.by(40, 60, 90) }
    for door = 0, F.by(0, 1) do
        F.dash { beat = from + 15 + door * 6, side = F.side(door), bpm = song.bpm, bullet = singer(door).bullet }
    end
    F.slashes(from + 25, F.by(3, 2, 1.5), { { -0.9, 3.9, 180 }, { 0.9, 3.9, 0 }, { -0.7, 4.3, 160 }, { 0.7, 4.3, 20 } })
end

F.score(song, {
    intro = powerChords,
    verse = bicker(8),
    quarrel = F.named("No, YOU Listen", "そっちこそ聞いて", bicker(4)),
    chorus = F.named("121 Decibels", "121デシベル", feedback),
    chorus2 = function(from, to)
        powerChords(from, to)
        F.jabs(from, to, F.by(false, 16, 8, 4), { count = 3, spread = 44, bullet = obj_red_bigger_bullet })
    end,
    sulk = F.named("The Silent Treatment", "もう口きかない", sulk),
    verse2 = bicker(4),
    truce = F.named("Fine. Together, Then", "じゃあ、せーので", F.layers(feedback, powerChords)),
    ending = F.bow,
})
