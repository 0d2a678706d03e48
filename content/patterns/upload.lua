-- "Ninety-Nine Percent": packets stream, the line is throttled, everything hangs, and then it all arrives.
local F = require("figures")
local song = require("sections.upload")

local DONE = 1

local function ping(from, to)
    F.each(from, to - 4, F.by(8, 4), function(beat, i)
        self.play_animation(beat, "attack")
        for bar = 1, 3 do
            local angle = -90 + (i % 3 - 1) * 36
            F.fan {
                beat = beat, angle = angle, count = bar * F.by(2, 2, 3, 4), spread = 56, speed = 3 + bar * 0.6,
                bullet = obj_blue_big_bullet,
            }
        end
    end)
    F.jabs(from, to, F.by(false, false, 16, 8), { speed = 5, bullet = obj_horn_bullet })
end

-- Each row is a byte of what it has been trying to say.
local function packets(from, to)
    local message = "I am still here"
    F.each(from, to - 4, F.by(4, 2, 2, 1), function(beat, i)
        local byte = message:byte(i % #message + 1)
        for bit = 0, 7 do
            local x = (bit - 3.5) * 0.68 + F.side(i) * 0.17
            local bullet = bit32.btest(byte, 2 ^ bit) and obj_horn_bullet or obj_blue_bullet
            F.shot { beat = beat, from = { x, 9.8 }, speed = 5.5, threat = F.level >= 3, bullet = bullet }
        end
    end)
    F.jabs(from, to, F.by(false, 16, 8, 4), { count = 3, speed = 5.5, slowest = 4.5, bullet = obj_red_big_bullet })
end

local function spinner(from, to)
    F.each(from, to - 4, F.by(1, 0.5, 0.5, 0.25), function(beat, i)
        local heading = -i * F.by(37, 23, 23, 13)
        local at = { 1.3 * math.cos(math.rad(heading)), 7.85 + 1.3 * math.sin(math.rad(heading)) }
        F.ring {
            beat = beat, from = at, angle = heading, count = F.by(3, 3, 5, 4), speed = 5, bullet = obj_horn_bullet,
        }
    end)
    F.jabs(from, to, F.by(false, 16, 8, 4), {
        count = F.by(1, 1, 3, 5), spread = 60, speed = 5, bullet = obj_red_bigger_bullet,
    })
end

-- Whatever is sent stops to buffer, and then catches up.
local function throttle(from, to)
    F.each(from, to - 6, F.by(4, 2), function(beat, i)
        F.ring {
            beat = beat, count = F.by(14, 16, 24, 34), angle = i * 7, threat = F.level == 4 and i % 2 == 0,
            bullet = obj_red_big_bullet2,
        }
    end)
    F.each(from + 5, to - 6, 8, function(beat)
        self.play_animation(beat, "shake")
        F.freeze { beat = beat, beats = 2, speed = 6, bullet = obj_red_big_bullet2 }
    end)
    F.jabs(from, to, F.by(false, 16, 8), { speed = 4.5, bullet = obj_horn_bullet })
end

-- The bar fills from the left, all but its end, and hangs over the dock before it falls.
local function stalled(from)
    local bar, gapFrom = obj_red_big_bullet3, F.by(0.7, 1.2, 1.6, 1.8)
    F.each(-2.6, gapFrom, 0.22, function(x)
        for _, y in ipairs { 5.6, 5.82 } do
            F.shot { beat = from + 1 + (x + 2.6), from = { x, y }, speed = 0, threat = true, bullet = bar }
        end
    end)
    F.warn { beat = from + 10, at = { 0, 4.4 }, beats = 4 }
    self.bulletmod(from + 10, 0, F.by(3.5, 4, 5), bar)
    F.slashes(from + 17, F.by(3, 2, 1.5), { { 0.8, 3.9, 0 }, { -0.8, 3.9, 180 }, { 0.6, 4.3, 20 }, { 0, 4.4, 90 } })
end

F.score(song, {
    connect = ping,
    packets = packets,
    chorus = F.named("Please Wait", "しばらくお待ちください", spinner),
    throttle = F.named("Buffering...", "読み込み中…", throttle),
    stalled = F.named("About One Second Remaining", "残り約1秒", stalled),
    resume = packets,
    complete = F.named("One Hundred Percent", "100パーセント", function(from, to)
        self.set_sprite(from, DONE)
        spinner(from, to)
        ping(from, to)
    end),
    receipt = function(from, to)
        ping(from, to)
        F.rain { beat = from, beats = to - from - 6, step = F.by(1, 0.5, 0.25), speed = 5, bullet = obj_horn_bullet }
    end,
    ending = F.bow,
})
