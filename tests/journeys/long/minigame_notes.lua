-- The games that are played on notes (high fives, quizzes and the castle) are won by touch on every difficulty, and
-- lost when left alone.
local expect = require("support.expect")
local stage = require("support.minigame")

local HIT, MISSED = 0, 1

local function stateOf(table, beat)
    for key, state in pairs(get("GameManager." .. table)) do
        if tonumber(key) == beat then return state end
    end
end

local function highFives(from, to)
    return function(played)
        for _, slash in ipairs(stage.slashes(from, to)) do
            if played then stage.sweep(table.unpack(slash)) end
            wait_until(function() return stateOf("slashNoteStateDict", slash[1]) end, 10)
            expect.equal(stateOf("slashNoteStateDict", slash[1]), played and HIT or MISSED, "the hand of " .. slash[1])
            set("Player.life", 1000)
        end
    end
end

local function quiz(answers)
    return function(played)
        for _, beat in ipairs(answers) do
            stage.till(beat - 2)
            local hits = stage.hitsDuring(function()
                if played then stage.tapNotes(beat - 1, beat + 1) end
                stage.till(beat + 2)
            end)
            expect.equal(hits, played and 0 or 1, "the hits for the question of " .. beat)
        end
    end
end

local function castle(played)
    if played then stage.tapNotes(489, 553) end
    stage.survive(552)
    for _, note in ipairs(get("GameState.CurrentChart.noteData")) do
        if note.fBeat > 489 and note.fBeat < 553 then
            expect.equal(stateOf("tapNoteStateDict", note.fBeat), played and HIT or MISSED, "the rock of " .. note.fBeat)
        end
    end
    expect.equal(get("Mawaru.rocksAlive"), 0, "the rocks in flight")
    assert(get("Mawaru.castleEnded"), "the princess did not come out")
end

local GAMES = {
    { from = 150, play = highFives(151, 169) },
    { from = 290, play = quiz { 297, 305, 313 } },
    { from = 486, play = castle },
    { from = 666, play = quiz { 673, 681, 689 } },
    { from = 943, play = highFives(941, 978) },
}

for level in ipairs(stage.LEVELS) do
    for _, played in ipairs { true, false } do
        stage.start(level)
        for _, game in ipairs(GAMES) do
            set("GameManager.autoplay", true)
            stage.jump(game.from - 8)
            stage.survive(game.from)
            set("GameManager.autoplay", false)
            game.play(played)
        end
    end
end
