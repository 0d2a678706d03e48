-- "Nobody's Name": questions in five. It takes a bow after three verses, and then shows its face.
local F = require("figures")
local song = require("sections.unknown")

local QUESTION = { ".###.", "#...#", "...#.", "..#..", ".....", "..#.." }

-- Rings that fade as they drift, and are plain again well before they arrive.
local function fog(from, to)
    F.each(from, to, 5, function(bar, i)
        F.ring { beat = bar, count = F.by(15, 20, 30, 40), angle = i * 7, speed = 3, bullet = obj_red_big_bullet2 }
        self.set_bulletfade(bar + 1, 0.35, obj_red_big_bullet2)
        self.set_bulletfade(bar + 3, 1, obj_red_big_bullet2)
    end)
end

local function questions(from, to)
    F.each(from, to - 3, F.by(5, 5, 2.5), function(beat, i)
        F.stamp {
            beat = beat, at = { F.side(i) * (1.6 + F.scatter(i) * 0.5), 9 }, rows = QUESTION,
            bullet = obj_blue_big_bullet,
        }
    end)
    F.jabs(from, to, F.by(false, 20, 10, 5), { count = F.by(1, 1, 3, 5), spread = 70, bullet = obj_horn_bullet })
end

-- It is never where it was: three beats of whispering, and two to slip away.
local function whispers(from, to)
    F.each(from, to - 5, 5, function(bar, i)
        F.glide { beat = bar + 3, beats = 2, to = { F.side(i) * 1.4, 7.6 + F.scatter(i) * 0.3 } }
        F.spiral {
            beat = bar, beats = 3, step = F.by(1, 1, 0.5), arms = F.by(5, 10, 10, 15), turn = F.side(i) * 8,
            bullet = obj_horn_bullet,
        }
    end)
    F.glide { beat = to - 5, beats = 3 }
end

local function farewell(from, to)
    F.slashes(from + 5, 1.5, { { 0.9, 4, 45 }, { -0.9, 4.2, 180 }, { 0.5, 4.5, 0 } })
    F.white(from + 9, 4, 0, 0.7)
    self.set_sprite(to - 1, 1)
    F.white(to - 1, 1, 0.7, 0)
end

local function lantern(from, to)
    F.each(from, to - 2, F.by(5, 2.5), function(beat, i)
        self.play_animation(beat, "attack")
        F.flower {
            beat = beat, petals = 5, depth = 0.45, count = F.by(25, 30, 45, 60), angle = 90 + i * 36, speed = 4.5,
        }
    end)
    F.each(from + 3, to - 5, 10, function(beat)
        F.mirrored(F.beam, {
            beat = beat, beats = 3, from = { 0.3, 7.85 }, angle = -35, sweep = F.by(-25, -35, -43), width = 30,
        })
    end)
end

F.score(song, {
    fog = fog,
    riddle = questions,
    whisper = whispers,
    chorus = F.named("Untitled", "無題", F.layers(fog, questions)),
    farewell = F.named("The End", "おしまい", farewell),
    unmasked = F.named("Don't Bow Yet", "お辞儀はまだ早い", lantern),
    named = F.layers(whispers, questions),
    lantern = F.named("Say My Name", "名前を呼んで", F.layers(lantern, questions)),
    ending = F.bow,
})
