-- "Pop Quiz Planet": three rounds of two questions, with comets and prizes in between.
local F = require("figures")
local questions = require("gxx_questions")
local song = require("sections.gxx")

local COLUMNS = 4
local READING_BEATS = 10
local READING_SCROLL = 0.45 -- the answers come down slowly enough to be read
local QUESTION_MARK = { ".###.", "#...#", "...#.", "..#..", ".....", "..#.." }

local function ask(number)
    local beat, question = song.answers[number], questions[F.level][number]
    local wording = self.current_locale() == "ja" and question.ja or question.en
    local rightColumn = math.floor((F.scatter(number + 7 * F.level) + 1) * COLUMNS / 2)
    local entries = {}
    for i, answer in ipairs(wording.answers or question.answers) do
        entries[(rightColumn + i - 1) % COLUMNS + 1] = answer .. (i == 1 and ",1" or ",0")
    end
    ShowQuestionText(beat - READING_BEATS, wording[1])
    SetAnswers(beat, table.concat(entries, ";"), 1)
    CheckAnswers(beat + 1, 1)
    HideQuestionText(beat + 1)
    self.play_animation(beat + 1, "hop")
end

-- The clock ticks in the margins, clear of the question, and there is a buzzer to hit between the two.
local function round(number)
    return function(from, to)
        EaseMod(from, 2, "scrollspeedmult", READING_SCROLL, Ease.OutQuad)
        EaseMod(to - 3.5, 1.5, "scrollspeedmult", 1, Ease.InOutQuad)
        ask(2 * number - 1)
        ask(2 * number)
        F.each(from, to - 6, F.by(2, 1), function(beat, i)
            F.shot { beat = beat, from = { F.side(i) * 2.6, 9.6 }, bullet = obj_blue_big_bullet }
        end)
        F.slashes(from + 16, 2, { { F.side(number) * 0.8, 3.9, 90 }, { -F.side(number) * 0.8, 3.9, 270 } })
    end
end

local function questionMarks(from, to)
    F.each(from, to - 4, F.by(4, 4, 2), function(beat, i)
        F.stamp {
            beat = beat, at = { F.side(i) * 1.7, 9.4 }, rows = QUESTION_MARK, speed = 4.5, bullet = obj_blue_big_bullet,
        }
    end)
end

local function comets(from, to)
    F.each(from, to - 4, F.by(4, 2, 2, 1), function(beat, i)
        local start, angle = { F.side(i) * 2.8, 9.6 }, -90 - F.side(i) * (24 + 20 * F.scatter(i))
        F.shot { beat = beat, from = start, angle = angle, speed = 5.5, bullet = obj_red_semihuge_bullet }
        F.line {
            beat = beat, from = start, angle = angle, count = F.by(4, 6, 8), speed = 5, slowest = 3.2,
            bullet = obj_horn_bullet,
        }
    end)
    F.jabs(from, to - 2, F.by(false, 16, 8, 4), { count = F.by(1, 1, 3, 5), spread = 70, bullet = obj_red_big_bullet })
end

local function ellipse(radians)
    return math.cos(radians), 0.55 * math.sin(radians)
end

local function orbits(from, to)
    F.each(from, to - 6, F.by(4, 2), function(beat, i)
        self.play_animation(beat, "attack")
        F.trace {
            beat = beat, shape = ellipse, turn = 30 + i * 40, count = F.by(18, 20, 30, 42), speed = 5.5,
            bullet = i % 2 == 0 and obj_horn_bullet or obj_blue_big_bullet,
        }
    end)
    F.jabs(from, to - 2, F.by(false, 16, 8, 4), { count = 3, speed = 5, slowest = 3.5, bullet = obj_red_bigger_bullet })
end

F.score(song, {
    fanfare = orbits,
    welcome = function(from, to)
        questionMarks(from, to)
        F.jabs(from, to - 2, F.by(false, false, 8, 4), { count = 3, spread = 36, bullet = obj_horn_bullet })
    end,
    round1 = F.named("Round One: Tap the Answer", "第1問・正解をタップ", round(1)),
    chorus = F.named("A Word from Our Planets", "ここで惑星からのお知らせ", orbits),
    round2 = F.named("Round Two", "第2ラウンド", round(2)),
    bonus = F.named("Meteor Bonus", "流星ボーナス", comets),
    round3 = F.named("The Final Round", "最終ラウンド", round(3)),
    jackpot = F.named("Astronomical Jackpot", "天文学的大当たり", F.layers(orbits, questionMarks)),
    ending = F.bow,
})
