-- "Soundcheck at Six": one, two. The meters rise, the monitors thump, and the tape wobbles. Nobody hurries.
local F = require("figures")
local song = require("sections.lmw")

local MONITORS = { { -1.26, 7.8 }, { 1.26, 7.8 } }
local CHANNELS = { -2.3, -1.7, -1.1, 1.1, 1.7, 2.3 }

local function oneTwo(from, to)
    F.each(from, to - 2, 2, function(beat, i)
        F.ring {
            beat = beat, from = MONITORS[i % 2 + 1], count = F.by(8, 12, 18, 26), angle = i * 9, speed = 2.5,
            bullet = obj_blue_big_bullet,
        }
    end)
end

-- A level meter for each channel, with its peak in red.
local function meters(from, to)
    F.each(from, to - 2, F.by(4, 2), function(beat, bar)
        for channel, x in ipairs(CHANNELS) do
            local level = 1 + math.floor((F.scatter(bar * 7 + channel * channel) + 1) * F.by(1.5, 1.5, 2.5))
            for step = 0, level do
                F.shot {
                    beat = beat, from = { x, 9.4 + step * 0.22 }, speed = 3.5,
                    bullet = step == level and obj_red_big_bullet or obj_horn_bullet,
                }
            end
        end
    end)
    F.jabs(from, to, F.by(false, false, 8, 4), { count = 3, spread = 30, speed = 3, bullet = obj_red_big_bullet })
end

local function bass(from, to)
    oneTwo(from, to)
    F.each(from + 1, to - 3, F.by(4, 4, 2), function(beat, i)
        self.play_animation(beat, "attack")
        F.fan {
            beat = beat, count = F.by(2, 4), spread = F.by(50, 90) + i % 2 * 20, speed = 2.5,
            bullet = obj_red_semihuge_bullet,
        }
    end)
    F.jabs(from, to, F.by(false, 16, 8, 4), {
        count = F.by(1, 1, 3), speed = 3, slowest = 2.4, bullet = obj_horn_bullet,
    })
end

-- The master fader comes down.
local function mute(from)
    F.wall { beat = from - 0.5, gap = 1.1, gapWidth = F.by(1.9, 1.6, 1.3), speed = 4.5, bullet = obj_horn_bullet }
    F.slashes(from + 5, F.by(1.5, 1), { { -0.8, 4, 90 }, { 0.8, 4, 270 }, { 0, 4.3, 135 } })
end

local function wobble(from, to)
    for i, monitor in ipairs(MONITORS) do
        F.sway {
            beat = from, beats = to - from - 2, from = monitor, step = F.by(0.5, 1 / 3, 0.25, 1 / 6), period = 3 + i,
            swing = F.by(12, 18, 24), angle = -90 + F.side(i) * 4, count = F.by(1, 1, 2), spread = 30, speed = 3,
            bullet = i == 1 and obj_horn_bullet or obj_blue_big_bullet,
        }
    end
    F.jabs(from, to, F.by(false, 16, 8, 4), {
        count = F.by(1, 1, 3), spread = 44, speed = 3, bullet = obj_red_bigger_bullet,
    })
end

F.score(song, {
    check = oneTwo,
    verse = meters,
    chorus = F.named("More in the Monitors", "モニターもっと返して", bass),
    mute = F.named("Master Fader", "マスターフェーダー", mute),
    tape = F.named("Wow and Flutter", "ワウ・フラッター", wobble),
    ending = F.bow,
})
