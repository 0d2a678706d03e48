-- "Dewey Decimal Bossa": books come off the shelves in order, and pages turn to the clave.
local F = require("figures")
local song = require("sections.bst")

local CLAVE = { 0, 1.5, 3, 5, 6.5 }

local function shelves(from, to)
    F.each(from, to - 2, F.by(2, 2, 1), function(beat, i)
        for book = 0, F.by(0, 1, 1, 3) do
            local x = F.side(i) * (2.5 - (math.floor(i / 2) + book) % 5 * 0.38)
            F.row {
                beat = beat, from = { x, 9.6 }, to = { x, 10.2 + F.scatter(i + book) * 0.2 }, count = 4, speed = 3.5,
                bullet = obj_blue_big_bullet,
            }
        end
    end)
end

local function pages(from, to)
    F.each(from, to, 8, function(bar, i)
        for turn, beat in ipairs(CLAVE) do
            F.fan {
                beat = bar + beat, angle = -90 + F.side(i) * (turn - 3) * 26, count = F.by(3, 5, 8, 12),
                spread = F.by(30, 44, 60, 76), speed = 3.2, bullet = obj_horn_bullet,
            }
        end
    end)
    F.jabs(from, to, F.by(false, false, 8, 4), { count = 3, speed = 3.8, slowest = 3, bullet = obj_red_big_bullet })
end

-- Two eyes of rings, which the owl hushes to a standstill.
local function stare(from, to)
    F.each(from, to - 4, 8, function(bar, i)
        F.each(bar, bar + 4, F.by(4, 2, 2, 1), function(beat, ring)
            F.mirrored(F.ring, {
                beat = beat, from = { 0.3, 8.35 }, count = F.by(10, 12, 18, 20), angle = i * 7 + ring * 5, speed = 3,
                bullet = obj_red_bullet2,
            })
        end)
        self.play_animation(bar + 4, "charge")
        F.freeze { beat = bar + 4.5, beats = 1.5, speed = 3.5, bullet = obj_red_bullet2 }
    end)
end

local function hush(from, to)
    F.warn { beat = from + 4, at = { 0, 4.2 }, beats = 3 }
    F.stamp {
        beat = from + 1, at = { 0, 9.4 },
        rows = { ".###.#..#.#..#", "##...####.####", "..##.#..#.#..#", "###..#..#.#..#" },
        spacing = F.by(0.17, 0.22, 0.27, 0.3), speed = 4.5, threat = true, bullet = obj_red_big_bullet,
    }
    F.slashes(to - 5, 1.5, { { -0.8, 4, 150 }, { 0.8, 4, 0 }, { -0.6, 4.4, 180 } })
end

F.score(song, {
    shelves = shelves,
    index = pages,
    chorus = F.named("Over the Spectacles", "眼鏡ごしのひと睨み", F.layers(stare, shelves)),
    hush = F.named("Quiet, Please", "館内ではお静かに", hush),
    footnote = F.layers(pages, shelves),
    ["return"] = F.named("Overdue Notice", "延滞のお知らせ", F.layers(stare, pages)),
    ending = F.bow,
})
