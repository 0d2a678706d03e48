-- "Side B Forever": two reels wind, stutter and rewind. EASY and NORMAL stop where side A does.
local F = require("figures")
local song = require("sections.tape")

local REELS = { { -0.44, 7.95 }, { 0.44, 7.95 } }

local function reels(from, to)
    for _, reel in ipairs(REELS) do
        F.spiral {
            beat = from, beats = to - from - 2, from = reel, step = F.by(1, 1, 0.5), arms = F.by(2, 3, 3, 5),
            turn = F.by(-23, -19, -13), bullet = obj_red_big_bullet2,
        }
    end
end

-- The tape catches on the last beat of every second bar.
local function stutter(from, to)
    reels(from, to)
    F.each(from + 7, to - 2, 8, function(beat)
        self.play_animation(beat, "shake")
        F.freeze { beat = beat, beats = 0.75, speed = 4, bullet = obj_red_big_bullet2 }
    end)
    F.jabs(from, to, F.by(false, 16, 8, 4), { count = 3, speed = 4.5, slowest = 3.5, bullet = obj_horn_bullet })
end

local function spill(from, to)
    F.mirrored(F.sway, {
        beat = from, beats = to - from - 2, from = { 1.5, 7.2 }, step = F.by(0.5, 0.25), angle = -86, swing = 24,
        period = 4, count = F.by(1, 1, 2, 3), spread = 30, bullet = obj_blue_bullet,
    })
end

local function fastForward(from, to)
    F.each(from, to - 2, F.by(4, 2), function(beat, i)
        self.play_animation(beat, "attack")
        for arrow = 0, 1 do
            F.polygon {
                beat = beat + arrow / 2, sides = 3, count = F.by(12, 15, 24, 33), angle = -90 + F.side(i) * 30,
                speed = 6, bullet = obj_horn_bullet,
            }
        end
    end)
    F.jabs(from, to, F.by(false, false, 8, 4), { count = 3, spread = 44, bullet = obj_red_bigger_bullet })
end

-- Rows fall past the dock, stop, and are wound back up through it.
local function rewind(from, to)
    F.each(from, from + F.by(1, 1, 2), 1, function(beat)
        F.wall { beat = beat, gap = 1.1, gapWidth = F.by(1.6, 1.3, 1.1, 0.9), speed = 5, bullet = obj_red_big_bullet3 }
    end)
    F.freeze { beat = from + 6, beats = 1.5, turn = 180, speed = 6, bullet = obj_red_big_bullet3 }
    self.play_animation(from + 7.5, "spin")
    F.slashes(to - 5, 1, { { -0.9, 3.9, 180 }, { 0.9, 3.9, 0 }, { -0.9, 4.3, 180 } })
end

local function click(from, to)
    self.play_animation(from, "shake")
    -- Just short of the verse's end, so that the hidden verse never starts.
    if F.level <= 2 then return self.end_song(to - 0.25) end
    self.play_animation(to - 1, "spin")
    self.set_sprite(to - 0.5, 1)
end

local function hiss(from, to)
    if F.level >= 3 then F.rain { beat = from, beats = to - from, step = F.by(0, 0, 0.25, 0.125), speed = 5 } end
end

F.score(song, {
    play = reels,
    groove = stutter,
    chorus = F.named("Fast Forward", "早送り", fastForward),
    rewind = F.named("Be Kind, Rewind", "巻き戻し", rewind),
    dub = F.layers(stutter, spill),
    sidea = F.named("Eleven Thousand Plays", "一万一千回目の再生", F.layers(fastForward, spill)),
    click = click,
    hiss = hiss,
    sideb = F.named("Hidden Track", "隠しトラック", F.layers(fastForward, reels, spill)),
    ending = F.bow,
})
