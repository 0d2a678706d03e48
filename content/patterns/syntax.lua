-- "Missing Semicolon": lines of code scroll by, stall on a missing beat, crash, and compile at last.
local F = require("figures")
local song = require("sections.syntax")

local function boot(from, to)
    F.each(from, to, F.by(4, 2), function(beat, i)
        self.play_animation(beat, "attack")
        F.polygon { beat = beat, sides = 4, count = F.by(16, 24, 32, 40), angle = 45 * i, bullet = obj_blue_big_bullet }
    end)
end

-- Ragged lines of text run down both margins, and the parser stalls on the last beat of every fourth bar.
local function parse(from, to)
    F.each(from, to, F.by(2, 1, 1, 0.5), function(beat, i)
        local side, length = F.side(i), 2 + math.floor((F.scatter(i) + 1) * F.by(1.5, 2, 2.5))
        for column = 0, length - 1 do
            F.shot { beat = beat, from = { side * (2.5 - column * 0.28), 9.4 }, speed = 4.5, bullet = obj_red_bullet2 }
        end
    end)
    F.each(from + 15, to, 16, function(beat)
        self.play_animation(beat, "shake")
        F.freeze { beat = beat, beats = 1, bullet = obj_red_bullet2, speed = 4.5 }
    end)
    if F.level < 2 then return end
    F.each(from + 8, to, F.by(0, 16, 8, 4), function(beat)
        self.play_animation(beat, "attack")
        F.fan { beat = beat, aim = true, count = F.by(0, 1, 3), spread = 44, speed = 3.5, bullet = obj_horn_bullet }
    end)
end

-- Scan lines close in from the edges; on OVERLOAD the last one is on the dock.
local function scan(from, to)
    F.each(from + 2, to - 2, 4, function(beat, i)
        for _, side in ipairs { -1, 1 } do
            F.pillar { beat = beat, x = side * (2.3 - i * F.by(0.4, 0.5, 0.65)), width = 30 }
        end
    end)
    if F.level == 4 then F.pillar { beat = to - 2, x = 0, width = 40, warn = 3 } end
    F.sway {
        beat = from, beats = to - from - 4, step = F.by(1, 0.5, 0.25), swing = 50, count = 2, spread = 40,
        bullet = obj_blue_bullet,
    }
    self.play_animation(to - 2, "charge")
end

-- Two loops that never meet, written from either side of the screen.
local function loops(from, to)
    F.each(from, to, 16, function(beat, i)
        F.glide { beat = beat, beats = 4, to = { F.side(i) * 1.2, 7.6 } }
    end)
    F.glide { beat = to - 4, beats = 4 }
    for i, bullet in ipairs { obj_red_bullet_bullet, obj_blue_big_bullet } do
        F.spiral {
            beat = from, beats = to - from - 4, step = F.by(1, 0.5, 0.5, 0.25), arms = F.by(3, 3, 5),
            turn = F.side(i) * F.by(19, 13, 11, 7), bullet = bullet,
        }
    end
    if F.level < 3 then return end
    F.each(from + 6, to - 4, F.by(0, 0, 8, 4), function(beat)
        F.line { beat = beat, aim = true, count = 3, speed = 4.5, slowest = 3.5, bullet = obj_horn_bullet }
    end)
end

-- The lanes rest. The stack falls row by row, and two slashes put the semicolons back.
local function crash(from, to)
    self.set_sprite(from, 1)
    self.play_animation(from, "shake")
    F.card(from, "Stack Overflow", "スタックオーバーフロー")
    F.each(from, from + 6, F.by(4, 3, 2, 1.5), function(beat, i)
        F.wall {
            beat = beat, gap = F.side(i) * F.by(1.1, 1, 0.9, 0.8), gapWidth = F.by(1.8, 1.5, 1.3, 1.1), speed = 5,
            bullet = obj_red_big_bullet,
        }
    end)
    F.slash(to - 4, -0.9, 3.9, 150)
    F.slash(to - 2, 0.9, 3.9, 30)
    self.set_sprite(to, 0)
end

F.score(song, {
    boot = boot,
    parse = parse,
    scan = scan,
    chorus = F.named("Infinite Loop", "無限ループ", loops),
    crash = crash,
    reparse = parse,
    scan2 = scan,
    compile = F.named("Zero Errors, 999 Warnings", "エラー0件・警告999件", loops),
    exit = function(from, to)
        boot(from, to - 4)
        F.ring { beat = to - 2, count = 24, speed = 7, bullet = obj_horn_bullet }
        self.play_animation(to - 2, "spin")
    end,
    -- The spin has come already, with the last ring.
    ending = function() end,
})
