-- "Fetch the Sun": it only wants to play. Everything goes down from below its head, which is safe to pet.
local F = require("figures")
local song = require("sections.parhelion")

local PAW = { ".#.#.", "#...#", "..#..", ".###.", ".###." }
local MUZZLE = { 0, 7.4 }

local function barks(from, to)
    F.each(from, to, 4, function(bar)
        self.play_animation(bar, "attack")
        for bark = 0, F.by(0, 1, 1, 2) do
            F.fan {
                beat = bar + bark / 2, from = MUZZLE, count = F.by(10, 12, 18, 22), spread = 160,
                bullet = obj_blue_big_bullet,
            }
        end
    end)
end

-- The sun is thrown to one side and to the other, and bursts where it lands.
local function fetch(from, to)
    F.each(from + 2, to, F.by(4, 4, 2), function(beat, i)
        self.play_animation(beat - 1.5, "hop")
        F.firework {
            beat = beat, beats = 1.5, at = { F.side(i) * 1.8, 6.2 + F.scatter(i) * 0.5 }, count = F.by(14, 20, 24, 36),
            speed = 3, gaps = { 90 + F.side(i) * 35 }, gapWidth = 80, shell = obj_red_huge_bullet3,
            bullet = obj_red_big_bullet,
        }
    end)
    F.jabs(from, to, F.by(false, 16, 8, 4), {
        from = MUZZLE, count = F.by(1, 1, 3), spread = 50, bullet = obj_horn_bullet,
    })
end

local function wag(from, to)
    F.sway {
        beat = from, beats = to - from - 2, from = { 0.9, 7.1 }, step = F.by(0.5, 0.5, 0.25), swing = 50, period = 4,
        count = F.by(1, 2, 2, 4), spread = 36, bullet = obj_horn_bullet,
    }
end

local function paws(from, to)
    F.each(from, to - 2, F.by(4, 2, 2, 1), function(beat, i)
        F.stamp {
            beat = beat, at = { F.side(i) * (1.7 + F.scatter(i) * 0.4), 6.8 }, rows = PAW, spacing = 0.17, speed = 4.5,
        }
    end)
    F.jabs(from, to, F.by(false, false, 8), { from = MUZZLE, count = 1, bullet = obj_red_huge_bullet })
end

-- Snores drift down. Two strokes behind the ears wake it.
local function nap(from, to)
    self.set_sprite(from, 1)
    F.each(from + 1, from + 7, F.by(3, 2, 1), function(beat, i)
        F.stamp {
            beat = beat, at = { F.scatter(i + 1) * 1.2, 6.2 }, rows = { "####", "..#.", ".#..", "####" }, speed = 3.5,
            threat = true, bullet = obj_blue_big_bullet,
        }
    end)
    F.slashes(to - 4, 1, { { 0.8, 4.4, 0 }, { -0.8, 4.4, 180 }, { 0.8, 4.4, 0 } })
    self.set_sprite(to, 0)
end

F.score(song, {
    whistle = barks,
    fetch = fetch,
    fiddle = F.layers(wag, barks),
    chorus = F.named("Fetch!", "取ってこい!", F.layers(fetch, wag)),
    nap = F.named("Let Sleeping Dogs Lie", "寝た犬を起こすな", nap),
    zoomies = F.named("Muddy Paws", "どろんこ足あと", F.layers(paws, barks)),
    sundown = F.named("Who's a Good Sun?", "いい子はだあれ?", F.layers(fetch, paws)),
    home = wag,
    ending = F.bow,
})
