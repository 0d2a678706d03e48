-- "Unmasked": one half laughs and the other weeps, until the understudy takes the spotlight for itself.
local F = require("figures")
local song = require("sections.true")

-- Laughter bursts from the left; tears run down the right.
local function twoFaces(from, to)
    F.each(from, to - 2, F.by(4, 2), function(beat, i)
        for laugh = 0, F.by(1, 1, 2) do
            F.fan {
                beat = beat + laugh / 2, from = { -0.5, 7.5 }, angle = -118 + i % 2 * 6, count = F.by(4, 5, 7, 10),
                spread = 76, bullet = obj_red_big_bullet,
            }
        end
        for tear = 0, F.by(0, 1, 2, 3) do
            local x = 1.6 + F.scatter(i * 3 + tear)
            F.line {
                beat = beat + 1, from = { x, 8.6 }, count = 4, speed = 5, slowest = 3.5, bullet = obj_blue_big_bullet,
            }
        end
    end)
    F.jabs(from, to, F.by(false, 16, 8, 4), {
        count = F.by(1, 1, 3), spread = 40, speed = 4.5, bullet = obj_horn_bullet,
    })
end

local function chevrons(from, to)
    F.each(from, to - 2, F.by(2, 2, 1), function(beat, i)
        F.mirrored(F.row, {
            beat = beat, from = { 0.7, 9.2 }, to = { 2.6, 10.2 }, count = F.by(3, 5, 6, 9), angle = -90 + F.side(i) * 7,
            speed = 6, bullet = obj_horn_bullet,
        })
    end)
end

local function searchlights(from, to)
    F.each(from + 2, to - 4, 8, function(beat)
        F.mirrored(F.beam, {
            beat = beat, beats = 4, from = { 2.4, 10 }, angle = -88, sweep = F.by(-9, -12, -15), width = 34,
        })
    end)
    self.play_animation(to - 2, "charge")
end

local function plumes(from, to)
    F.each(from, to - 2, 8, function(beat, i)
        self.play_animation(beat, "spin")
        for side, bullet in ipairs { obj_red_knife_bullet, obj_blue_big_bullet } do
            F.spiral {
                beat = beat, beats = 6, step = F.by(1.5, 1, 0.5), arms = F.by(4, 5, 5, 8), turn = F.side(i + side) * 9,
                speed = 3.5 + side * 0.6, bullet = bullet,
            }
        end
    end)
    F.jabs(from, to, F.by(false, false, 8, 4), { count = 4, speed = 5, slowest = 3.8, bullet = obj_horn_bullet })
end

local function backstage(from, to)
    F.slalom(from, from + 5, F.by(5, 3, 2), { bullet = obj_horn_bullet })
    F.slashes(to - 4, 1, { { 0, 4.4, 90 }, { 0.9, 4.2, -30 }, { -0.9, 4.2, 180 } })
    self.play_animation(to - 1, "shake")
    self.set_sprite(to, 1)
end

F.score(song, {
    riff = chevrons,
    verse = twoFaces,
    wings = F.layers(searchlights, chevrons),
    chorus = F.named("Comedy, Tragedy", "喜劇と悲劇", F.layers(twoFaces, searchlights)),
    backstage = F.named("Quick Change", "早替わり", backstage),
    riff2 = plumes,
    wings2 = F.layers(searchlights, chevrons),
    spotlight = F.named("I Know All the Lines", "台詞なら全部覚えてる", F.layers(plumes, searchlights)),
    bow = F.named("My Own Face", "これが素顔", F.layers(plumes, chevrons)),
    ending = F.bow,
})
