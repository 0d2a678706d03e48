-- Plays three verses by touch alone. Every figure is worked out by hand in the comments.
-- TEC A gives windows of 84, 136 and 184 ms. At ATK C and SPC B a perfect tap deals 100 / 0.725 = 137.93, an OK
-- 115 / 0.725 = 158.62, a RADIANT 87.5 / 0.725 = 120.69 and a SPARK 75 / 0.725 = 103.45.
local expect = require("support.expect")
local highway = require("support.highway")
local at, x, y = highway.at, highway.x, highway.y
local GOLD, SILVER, CLEAR = 1000, 100, 10

local function expect_verse(verse, wanted)
    expect.equal(highway.counts(verse), wanted.counts, "the judgments")
    for _, name in ipairs {"VerseScore", "VerseTP", "MaxVerseTP", "MaxVerseCombo", "VerseStar"} do
        expect.equal(get("GameState." .. name)[verse], wanted[name], name)
    end
end

highway.dress()
highway.play([[2,0,T  3,1,T  4,2,T,3,4  6,2,V  8,3,X  10,1,R
               13,0,T  14,3,T  16,2,L  18,0,^  20,1,T  22,2,U
               25,0,T  26,1,U  27,2,T  28,3,T  29,0,T  30,1,T  31,2,T  32,3,T  33,0,T]], {verseEnds = {12, 24, 100}})
expect.equal(get("Boss.MaxHealth"), 600, "six notes' worth of health")

-- Verse 1, without a fault. The hold changes fingers, and then moves a column to the right.
at(2) highway.tap(0)
at(3) highway.tap(1)
at(4) press(1, x(2), y)
at(5) release(1)
at(5, 30) press(2, x(2) + 10, y)
at(5.5) screenshot("hold.png")
at(7) move(2, x(3), y)
-- 3 x 137.93 + 158.62 = 572.41 of the 600 are gone.
expect.near(get("Boss.Health"), 27.59, 0.01, "the boss's health")
expect.equal(text("HUD/Health") .. text("HUD/HealthDecimals"), "-<mspace=7.0>04</mspace>.<mspace=4.0>60</mspace>")
at(8.3) release(2)
at(10, -30) highway.swipe(1, 20, 0)
expect_verse(1, {counts = "3 0 0 3 0", VerseScore = 6 * 1010, VerseTP = 6, MaxVerseTP = 6, MaxVerseCombo = 6, VerseStar = GOLD})

-- Verse 2: one tap late and one early, and a mine that is left alone. The fourth hit makes 541.38 of 500.
at(13, 105) highway.tap(0)
at(14, -168) highway.tap(3)
at(16, -80) highway.swipe(2, 20, 0)
expect.equal(highway.counts(2), "0 1 1 0 0", "after a swipe the wrong way, the judgments")
highway.swipe(2, -20, 0)
at(18, -30) highway.swipe(0, 0, 20)
at(20) highway.tap(1)
screenshot("hit.png")
at(23.5)
expect_verse(2, {counts = "1 1 1 2 0", VerseScore = 1000 + 500 + 3 * 1010, VerseTP = 3.5, MaxVerseTP = 5, MaxVerseCombo = 5,
                 VerseStar = SILVER})
expect.equal(get("Player.life"), 1000, "the life")

-- Verse 3: a mine (240 life, 4 TP), a tap let pass and one mashed (64 life and 1 TP each). Six hits make 827.59 of 800.
at(25) highway.tap(0)
at(26) highway.tap(1)
wait(0.05) screenshot("mine.png")
at(28, -212) highway.tap(3)
for i = 0, 4 do at(29 + i) highway.tap(i % 4) end
expect_verse(3, {counts = "6 0 0 0 2", VerseScore = 6 * 1010, VerseTP = 6 - 4 - 2, MaxVerseTP = 8, MaxVerseCombo = 5,
                 VerseStar = CLEAR})
expect.equal(get("Player.life"), 1000 - 240 - 2 * 64, "the life")
expect.equal(text("HUD/Verse"), "VERSE 3")
screenshot("stars.png")

wait_until(function() return scene() == "EvalScene" end, 100)
expect.equal(get("GameState.failedSong"), false, "failedSong")
