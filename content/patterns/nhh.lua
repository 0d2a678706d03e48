-- The minigame song. The stage supplies most of the danger; the capsule machine throws the slash notes that the
-- stage dresses up, sets the quizzes, and fires only between the games.
local F = require("figures")
local song = require("sections.nhh")

-- Soccer: each note lies on a ball and points at where the goal will be.
local function kicks()
    local balls = F.by(
        { { 0, 5, 90 }, { 1.3, 5, 120 } },
        { { -1.25, 3.4, 90 }, { 1.3, 4.5, 135 } },
        { { 0, 4.5, 115 }, { 1.3, 4, 130 } },
        { { -1.4, 3.5, 90 }, { 1.4, 3.5, 110 } })
    self.slashnote(104, table.unpack(balls[1]))
    self.slashnote(112, table.unpack(balls[2]))
end

-- Slaps to the left and right in turn. An eighth of a beat more lead makes the hand come from below.
local function highFives(from, to, step)
    F.each(from, to, step, function(beat, i)
        local side, fromBelow = F.side(i), i % 4 < 2
        local y = (fromBelow and 4.1 or 4.7) + 0.3 * F.scatter(i)
        self.slashnote(beat, side * F.by(0.8, 1, 1.2), y, side > 0 and 0 or 180, fromBelow and 3.125 or 3)
    end)
end

local function quizzes()
    local japanese = self.current_locale() == "ja"
    local names = japanese and { "りんご", "バナナ", "ぶどう" } or { "Apple", "Banana", "Grape" }
    local colours = { "#ff8a94", "#ffe270", "#c9a8ff" }
    local digits, fruits, known, hidden = { 2, 3, 4, 5, 6, 7 }, {}, {}, {}
    for i, name in ipairs(names) do
        fruits[i] = {
            name = ("<color=%s>%s</color>"):format(colours[i], name),
            price = table.remove(digits, math.random(#digits)),
        }
        known[i], hidden[i] = fruits[i].name .. " " .. fruits[i].price, fruits[i].name .. " ?"
    end
    SetTodaysFruit(table.concat(known, "\n"))
    SetObfuscatedFruitString(table.concat(hidden, "\n"))

    for i, beat in ipairs(song.answers) do
        local a, b = fruits[i % 3 + 1], fruits[(i + math.random(2)) % 3 + 1]
        local question = F.by(
            { a.name, a.price },
            { a.name .. " + 1", a.price + 1 },
            { a.name .. " + " .. b.name, a.price + b.price },
            { a.name .. " × " .. b.name, a.price * b.price })
        local lowest, answers = math.max(question[2] - math.random(0, 3), 1), {}
        for answer = lowest, lowest + 3 do
            table.insert(answers, answer .. "," .. (answer == question[2] and 1 or 0))
        end
        ShowQuestionText(beat - 7.5, question[1] .. " = ?")
        SetAnswers(beat, table.concat(answers, ";"), 1)
        CheckAnswers(beat + 1, 1)
        if song.answers[i + 1] ~= beat + 8 then HideQuestionText(beat + 0.5) end
    end
end

local function fireworks(from, to)
    F.each(from, to, F.by(8, 4), function(beat, i)
        self.play_animation(beat - 2, "hop")
        F.firework { beat = beat, at = { F.side(i) * 1.6, 6.6 }, count = F.by(8, 10, 14, 18),
                     bullet = obj_blue_big_bullet }
    end)
end

-- In the rest that starts on `beat`: a handful of capsules for the avatar, then a few for the passing cat.
local function capsules(beat, catEnters)
    self.play_animation(beat, "attack")
    F.fan { beat = beat, aim = true, count = F.by(1, 3, 3, 5), spread = F.by(0, 60, 50, 80), speed = 4.5,
            bullet = obj_red_bigger_bullet }
    for _, after in ipairs { 1.5, 2, 4, 4.5 } do
        self.aimed(beat + catEnters + after, obj_boss, obj_hitbox_target3, 0, 6, obj_blue_big_bullet)
    end
end

F.patterns(function()
    fireworks(F.section(song, "theme"))
    kicks()
    highFives(153, 168, F.by(4, 2))
    quizzes()
    for _, beat in ipairs { 377, 425, 601, 770, 818 } do capsules(beat, 5) end
    for _, beat in ipairs { 473, 649, 866 } do capsules(beat, 3) end
    highFives(946, 973, F.by(4, 4, 2))
    fireworks(1012, 1024)
    self.slashnote(1035, 0, 6.5, 90)
    self.play_animation(1036, "spin")
end)
