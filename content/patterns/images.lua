-- "Afterimage Album": the shutter stops the bullets, and the photograph it takes comes back to haunt the screen.
local F = require("figures")
local song = require("sections.images")

local FRAME = { "###", "#.#", "#.#", "###" }

-- The blades of the iris open, and hold still for a picture at the end of each phrase.
local function iris(from, to)
    F.each(from, to - 2, F.by(2, 1, 1, 0.5), function(beat, i)
        F.wheel {
            beat = beat, at = { 0, 7.9 }, radius = 0.5, count = F.by(6, 6, 12), angle = i * 7, turn = 60, speed = 3.2,
            bullet = obj_horn_bullet2,
        }
    end)
    F.each(from + 15, to, 16, function(beat)
        self.play_animation(beat, "attack")
        F.freeze { beat = beat, beats = 1, speed = 3.2, bullet = obj_horn_bullet2 }
    end)
end

-- The latest photograph is as dark as the stage, so it falls in a frame of glints.
local function album(from, to)
    F.each(from, to - 2, F.by(4, 4, 2), function(beat, i)
        local at = { F.side(i) * (1.8 + F.scatter(i) * 0.4), 10 }
        F.shot { beat = beat, from = at, speed = 3.5, object = obj_bigimage_bullet_go }
        F.stamp {
            beat = beat, at = { at[1], at[2] - 0.6 }, rows = FRAME, spacing = 0.4, speed = 3.5,
            bullet = obj_horn_bullet,
        }
        if F.level >= 2 then
            F.polygon { beat = beat + 1, from = { at[1], 8.6 }, sides = 4, count = F.by(0, 16, 24, 36), angle = 45 }
        end
    end)
    F.jabs(from, to, F.by(false, 16, 8, 4), { count = 1, speed = 3.5, bullet = obj_image_bullet })
end

-- Every flash leaves fainter, slower copies of itself.
local function afterimages(from, to)
    F.each(from, to - 2, F.by(8, 4), function(beat, i)
        self.play_animation(beat, "attack")
        for copy = 0, F.by(1, 1, 2, 3) do
            F.flower {
                beat = beat + copy / 2, from = { 1.04 - copy * 0.7, 8.7 }, petals = 4, count = F.by(16, 20, 28, 32),
                angle = i * 15, speed = 4.5 - copy * 0.5, bullet = copy == 0 and obj_red_big_bullet or obj_blue_bullet,
            }
        end
    end)
    F.jabs(from, to, F.by(false, false, 8), { count = 3, spread = 44, bullet = obj_horn_bullet })
end

local function photograph(_, to)
    self.screenshot(to - 1.5)
end

local function darkroom(from, to)
    F.white(from, 1, 0, 0.85)
    F.white(from + 2, 2, 0.85, 0)
    F.each(from + 3, from + 7, F.by(4, 2), function(beat, i)
        F.wall {
            beat = beat, gap = F.side(i) * 1.1, gapWidth = F.by(2.2, 2, 1.7), spacing = 0.6, speed = 6,
            bullet = obj_image_bullet,
        }
    end)
    F.slashes(to - 3.5, 1, { { 0.8, 4.2, 90 }, { -0.8, 4.4, 180 } })
end

F.score(song, {
    portrait = F.layers(iris, photograph),
    pages = album,
    chorus = F.named("Hold Still", "動かないで", F.layers(afterimages, iris, photograph)),
    darkroom = F.named("Contact Sheet", "ベタ焼き", darkroom),
    flipbook = F.layers(album, iris),
    exposure = F.named("Long Exposure", "長時間露光", F.layers(afterimages, album, photograph)),
    keepsake = iris,
    ending = function(from) F.white(from + 1, 3, 0, 0.85) end,
})
