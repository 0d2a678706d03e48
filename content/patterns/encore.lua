-- "The House Always Sings": cards are dealt, suits are shown, and the machine pays out.
local F = require("figures")
local song = require("sections.encore")

local SEVEN = { "####", "...#", "..#.", ".#..", ".#.." }

local function diamond(t)
    return math.cos(t) ^ 3 * 0.8, math.sin(t) ^ 3
end

local function club(t)
    local reach = 0.55 + 0.45 * math.abs(math.cos(1.5 * (t - math.pi / 2)))
    return reach * math.cos(t), reach * math.sin(t)
end

-- A hand to each seat round the table. From NORMAL on, the player has a seat.
local function deal(from, to)
    F.each(from, to - 2, F.by(2, 1), function(beat, i)
        F.fan {
            beat = beat, angle = -150 + i % 6 * 24, count = F.by(3, 3, 5, 7), spread = F.by(12, 12, 20, 28),
            speed = 4.5, bullet = obj_horn_bullet,
        }
    end)
    F.jabs(from, to, F.by(false, 16, 8, 4), { count = 2, slowest = 3.5, bullet = obj_horn_bullet })
end

local function roulette(from, to)
    F.each(from, to - 2, F.by(4, 2, 2, 1), function(beat, i)
        for colour, bullet in ipairs { obj_red_big_bullet, obj_blue_big_bullet } do
            F.wheel {
                beat = beat, at = { 0, 7.85 }, radius = 1.3, count = F.by(6, 6, 9),
                angle = i * 9 + colour * F.by(30, 30, 20), turn = 40, bullet = bullet,
            }
        end
    end)
end

local function suits(from, to)
    F.each(from, to - 2, 4, function(beat, i)
        self.play_animation(beat, "attack")
        F.trace {
            beat = beat, shape = i % 2 == 0 and diamond or club, count = F.by(20, 32, 44, 64), speed = 5.5,
            bullet = obj_red_big_bullet,
        }
    end)
end

-- Sevens fall on all three reels but one: find the reel that misses.
local function reels(from, to)
    F.each(from + 1, from + 17, F.by(8, 8, 4), function(beat, i)
        self.play_animation(beat, "shake")
        for reel = -1, 1 do
            if reel ~= F.side(i) then
                F.stamp {
                    beat = beat, at = { reel * 1.6, 9.6 }, rows = SEVEN, spacing = F.by(0.24, 0.3, 0.34), speed = 5,
                    threat = true, bullet = obj_red_bigger_bullet,
                }
            end
        end
    end)
    F.dash { beat = to - 9, side = 1, bpm = song.bpm, bullet = obj_horn_bullet }
    F.slashes(to - 6, 1.5, { { -0.9, 4, 150 }, { 0.9, 4, 0 }, { -0.7, 4.5, 180 } })
end

local function payout(from, to)
    F.each(from, to - 3, F.by(2, 1, 0.5), function(beat, i)
        F.fan {
            beat = beat, from = { 0, 6.9 }, angle = -90 + F.scatter(i) * 20, count = F.by(4, 4, 4, 6), spread = 130,
            speed = 3.5 + F.scatter(i + 1),
        }
    end)
end

F.score(song, {
    curtain = roulette,
    deal = deal,
    raise = F.layers(deal, roulette),
    chorus = F.named("Follow Suit", "マストフォロー", F.layers(suits, deal)),
    shuffle = F.named("Two Sevens and a Prayer", "セブンがふたつ、あとは運", reels),
    bluff = F.layers(roulette, payout),
    allin = F.named("All In", "オールイン", F.layers(suits, deal, roulette)),
    payout = F.named("Jackpot", "ジャックポット", F.layers(payout, suits)),
    ending = F.bow,
})
