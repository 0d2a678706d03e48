-- Steps that journeys through the results screen share.
local menus = require("support.menus")

local results = {}

-- Lets the song that is starting play itself, as far as its results.
function results.autoplay()
    set("GameState.autoplay", true)
    set("GameState.invuln", true)
    menus.arrive("RhythmGame")
    wait_until(function() return scene() == "EvalScene" end, 300)
    wait(2.5)
end

-- Cuts the song that is starting short, as if it had had these verses. Each has a score, a tp of 100, a star and the
-- boss's health of 100. `others` are further values to set.
function results.stage(verses, others)
    menus.arrive("RhythmGame")
    local ends, full, health = {}, {}, {}
    for i, verse in ipairs(verses) do
        ends[i], full[i], health[i] = 100 * i, 100, verse.health
        for field, value in pairs({VerseScore = verse.score, VerseTP = verse.tp, MaxVerseTP = 100, VerseStar = verse.star}) do
            set(("GameState.%s.%d"):format(field, i - 1), value)
        end
    end
    set("Boss.VerseEnd", ends)
    set("Boss.MaxVerseHealth", full)
    set("Boss.VerseHealth", health)
    for name, value in pairs(others or {}) do set(name, value) end
    call("Engine.LoadScene", "EvalScene")
    wait(2.5)
end

function results.show_loot()
    tap("GradePane/Next")
    wait(1.6)
end

return results
