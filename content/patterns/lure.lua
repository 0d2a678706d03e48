-- "The Light Below": a pretty light and some bubbles, and then the footlights turn out to be teeth.
local F = require("figures")
local song = require("sections.lure")

local LIGHT = { 0.82, 8.7 }

local function glimmer(from, to)
    F.each(from, to, F.by(2, 2, 1), function(beat, i)
        F.ring {
            beat = beat, from = LIGHT, count = F.by(10, 16, 20, 30), angle = i * 7, speed = 2.2,
            bullet = obj_blue_bullet,
        }
    end)
end

local function bubbles(from, to)
    F.each(from, to - 2, F.by(1, 0.5, 0.5, 0.25), function(beat, i)
        F.shot {
            beat = beat, from = { F.side(i) * (1.9 + F.scatter(i) * 0.7), 2.2 }, angle = 90,
            speed = 2.5 + F.scatter(i + 2) / 2, bullet = obj_blue_big_bullet,
        }
    end)
    F.jabs(from, to, F.by(false, 16, 8, 4), { from = LIGHT, count = 1, speed = 3, bullet = obj_red_semihuge_bullet })
end

-- Everything is drawn in towards the light.
local function undertow(from, to)
    F.each(from, to - 2, F.by(4, 4, 2), function(beat, i)
        F.wheel {
            beat = beat, at = { 0, 7.85 }, radius = 3.2, count = F.by(14, 22, 28, 40), angle = i * 8,
            turn = 180 + F.side(i) * 14, speed = 3.2, bullet = obj_red_big_bullet,
        }
    end)
end

local function still(from, to)
    F.slashes(from + 2, 1, { { 0.7, 4, 45 }, { -0.7, 4.6, 160 }, { 0.5, 5.2, 30 } })
    self.play_animation(to - 2, "charge")
    self.set_sprite(to, 1)
end

-- Two rows of teeth close from the sides, with the dock between two of them.
local function jaws(from, to)
    F.each(from, to - 4, F.by(8, 8, 4), function(beat, i)
        self.play_animation(beat, "attack")
        for tooth = 0, F.by(2, 3, 4) do
            local y = 4.2 + tooth * 0.8 + i % 2 * 0.2
            F.mirrored(F.fan, {
                beat = beat, from = { 3, y }, angle = 180, count = F.by(1, 2, 2, 3), spread = 8, speed = 5,
                bullet = obj_horn_bullet,
            })
        end
    end)
    F.jabs(from, to, F.by(false, 16, 8, 4), {
        count = F.by(1, 2, 3), speed = 4.5, slowest = 3.8, bullet = obj_horn_bullet,
    })
end

local function thrash(from, to)
    F.each(from, to - 4, 4, function(beat, i)
        F.glide { beat = beat, beats = 2, to = { F.side(i) * 1.3, 7.5 } }
        F.sway {
            beat = beat, beats = 4, step = F.by(2, 1, 0.5), swing = F.side(i) * 20, count = F.by(5, 5, 6, 8),
            spread = 130, speed = 4.5,
            bullet = F.level == 4 and i % 4 == 3 and obj_void_knife_bullet or obj_red_knife_bullet,
        }
    end)
    F.glide { beat = to - 4, beats = 2 }
end

F.score(song, {
    glimmer = glimmer,
    descent = F.layers(bubbles, glimmer),
    chorus = F.named("The Best Part, Kept for You", "とっておきの場面", F.layers(undertow, glimmer)),
    still = still,
    jaws = F.named("Those Aren't Footlights", "それは照明じゃない", jaws),
    swallowed = F.layers(undertow, bubbles),
    thrash = F.named("Off the Hook", "針を振りほどけ", F.layers(thrash, jaws)),
    deep = F.layers(undertow, jaws),
    ending = F.bow,
})
