-- "Wrecking Ballad": a few tears, and then the ball swings from wall to wall and the masonry follows.
local F = require("figures")
local song = require("sections.annihilator")

local FURIOUS, TENDER = 0, 1
local BPM = 172 -- once the ballad is over
local SWING_BEATS = 4

local function ballad(from, to)
    self.set_sprite(from - 8, TENDER)
    F.each(from, to - 2, F.by(1, 0.5), function(beat, i)
        local angle = -90 + F.side(i) * (22 + 12 * F.scatter(i))
        F.shot { beat = beat, from = { F.side(i) * 0.5, 7.5 }, angle = angle, speed = 3, bullet = obj_blue_big_bullet }
    end)
    self.play_animation(to - 2, "charge")
    self.set_sprite(to, FURIOUS)
end

-- Every swing ends in a wall, which comes apart.
local function swing(from, to)
    F.each(from, to - 2 * SWING_BEATS, SWING_BEATS, function(start, i)
        local side, impact = F.side(i), start + SWING_BEATS
        F.glide { beat = start, beats = SWING_BEATS, to = { side * 1.7, 7.7 } }
        self.play_animation(impact, "shake")
        for layer = 0, F.by(0, 1, 1, 2) do
            F.fan {
                beat = impact, from = { side * 2.6, 7.6 }, angle = -90 - side * (42 + layer * 4), spread = 84,
                count = F.by(7, 7, 10, 12), speed = 4 + layer, threat = F.level == 4 and layer == 0,
                bullet = obj_horn_bullet,
            }
        end
    end)
    F.glide { beat = to - SWING_BEATS, beats = SWING_BEATS }
    F.jabs(from, to, F.by(false, 16, 8), {
        count = F.by(1, 1, 3), spread = 36, speed = 4.5, bullet = obj_red_bigger_bullet,
    })
end

local function masonry(from, to)
    local chunk = F.by({ "##", ".##" }, { "###", ".###" }, { "###.", ".###", "###." })
    F.each(from, to - 4, F.by(4, 2, 2, 1), function(beat, i)
        local at = { F.side(i) * (1.7 + 0.7 * F.scatter(i)), 9.6 }
        F.stamp { beat = beat, at = at, rows = chunk, spacing = 0.26, speed = 5.5, bullet = obj_horn_bullet }
    end)
    F.jabs(from, to, F.by(false, 16, 8, 4), {
        count = F.by(1, 1, 1, 2), speed = 5, slowest = 4, bullet = obj_red_semihuge_bullet,
    })
end

local function shockwaves(from, to)
    F.each(from, to - 4, F.by(8, 4), function(beat, i)
        self.play_animation(beat, "attack")
        for wave = 0, F.by(1, 1, 2, 3) do
            F.ring {
                beat = beat + wave / 2, count = F.by(16, 20, 26, 30), angle = i * 5, speed = 5,
                bullet = obj_red_big_bullet,
            }
        end
    end)
    F.jabs(from, to, F.by(false, 16, 8, 4), { speed = 5, bullet = obj_red_huge_bullet })
end

-- It looks at what it has done. The ceiling gives way, and the last wall leans over.
local function rubble(from, to)
    self.set_sprite(from, TENDER)
    F.each(from + 1, from + 10, F.by(9, 4.5, 3, 2.25), function(beat, i)
        F.wall {
            beat = beat, gap = F.side(i) * F.by(1.1, 0.9, 0.7), gapWidth = F.by(1.8, 1.5, 1.2), speed = 5,
            bullet = obj_horn_bullet,
        }
    end)
    F.dash { beat = from + 21, side = -1, bpm = BPM, bullet = obj_horn_bullet }
    F.slashes(from + 25, F.by(3, 2, 1.5), { { 0.8, 4, 315 }, { -0.8, 4, 135 }, { 0.8, 3.6, 340 }, { -0.8, 4.3, 160 } })
    self.set_sprite(to, FURIOUS)
end

local function jackhammer(from, to)
    F.each(from, to - 4, 8, function(beat, i)
        self.play_animation(beat, "spin")
        F.spiral {
            beat = beat, beats = 6, step = F.by(1, 0.5, 0.5, 0.25), arms = F.by(4, 4, 7), turn = F.side(i) * 7,
            speed = 5.5,
            bullet = obj_red_knife_bullet,
        }
    end)
    F.jabs(from, to, F.by(false, 16, 8, 4), { count = 5, speed = 6, slowest = 4, bullet = obj_horn_bullet })
end

F.score(song, {
    ballad = ballad,
    demolition = F.named("Notice of Demolition", "解体のお知らせ", swing),
    verse = masonry,
    chorus = F.named("Load-Bearing Chorus", "大黒柱のサビ", shockwaves),
    rubble = F.named("What Have I Done", "なんてことを", rubble),
    solo = jackhammer,
    verse2 = masonry,
    finale = F.named("Bring the House Down", "満場総崩れ", function(from, to)
        swing(from, to)
        F.rain { beat = from, beats = to - from, step = F.by(2, 1, 0.5), speed = 5, bullet = obj_red_big_bullet }
    end),
    collapse = shockwaves,
    ending = function(from) self.set_sprite(from, TENDER) end,
})
