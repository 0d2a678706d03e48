-- Steps that journeys through the results screen share.
local menus = require("support.menus")

local results = {}

-- Lets the song that is starting play itself, as far as its results.
function results.autoplay()
    menus.arrive("RhythmGame")
    set("GameState.autoplay", true)
    set("GameState.invuln", true)
    wait_until(function() return scene() == "EvalScene" end, 300)
    wait(2.5)
end

-- Cuts the song that is starting short, as if each verse had gone as `verse` says: its score, its tp of 100, its star
-- and the boss's health of 100. `others` are further values to set.
function results.stage(verse, others)
    menus.arrive("RhythmGame")
    local function each(value)
        local list = {}
        for i = 1, 5 do list[i] = type(value) == "table" and value[i] or value end
        return list
    end
    set("Boss.VerseEnd", {100, 200, 300, 400, 500})
    set("Boss.MaxVerseHealth", each(100))
    set("Boss.VerseHealth", each(verse.health))
    set("GameState.VerseScore", each(verse.score))
    set("GameState.VerseTP", each(verse.tp))
    set("GameState.MaxVerseTP", each(100))
    set("GameState.VerseStar", each(verse.star))
    for name, value in pairs(others or {}) do set(name, value) end
    call("Engine.LoadScene", "EvalScene")
    wait(2.5)
end

function results.show_loot()
    tap("GradePane/Next")
    wait(1.6)
end

return results
