-- Plays small charts of a journey's own, against a boss that does only what it is told.
local highway = {}

local FRAME = 1 / 60
local tempo = 120

-- The middle of a column's button, in pixels.
function highway.x(column) return 72 + 132 * column end
highway.y = 80

-- `notes` is "beat,column,kind[,links]" items, apart by white space. Options: bpm, quiz, verseEnds, and `patterns`,
-- which is Lua for the boss to run.
function highway.play(notes, options)
    options = options or {}
    tempo = options.bpm or 120
    local lines = {"`title:Exercise", "`artist:Nobody", "//CHART - ez", "`chartrating:3.5", options.quiz and "`brainshower" or "",
                   "`bpms:", "0," .. tempo, "//end bpms", "`notes:"}
    for head, links in notes:gmatch("([%d.]+,%d,[^,%s])(%S*)") do lines[#lines + 1] = head .. ",0," .. links end
    lines[#lines + 1] = "//end notes\n//END CHART\n"

    call("GameState.Reset")
    set("GameState.CurrentSongData", "poler")
    set("GameState.CurrentSongData.FileData", table.concat(lines, "\n"))
    set("GameState.CurrentSongData.Boss", "bosses/default")
    local script = get("Engine.dataFolder") .. "/exercise.lua"
    assert(io.open(script, "w")):write("function CreateEasyPatterns() ", options.patterns or "", " end"):close()
    set("GameState.CurrentSongData.BulletAddress", script)
    set("GameState.CurrentDifficulty", "EASY")
    call("Engine.LoadScene", "RhythmGame")
    wait(FRAME)
    if options.verseEnds then
        set("Boss.VerseEnd", options.verseEnds)
        call("GameManager.CalculateBossHP")
    end
end

-- Sera's stage outfit has HP C, ATK C, SPC B and TEC A, and nothing that forgives a miss.
function highway.dress()
    call("Wardrobe.loadOutfitData")
    call("Wardrobe.setTempOutfit", "Sera", "Stage")
end

-- Waits so that what is done next lands `ms` after the beat, and less than a frame later than that.
function highway.at(beat, ms)
    local time = beat * 60 / tempo - get("GameState.GlobalOffset") + (ms or 0) / 1000
    wait_until(function() return get("GameState.CurrentTime") + FRAME >= time end, 60)
end

function highway.tap(column)
    press(0, highway.x(column), highway.y)
    wait(2 * FRAME)
    release(0)
    wait(FRAME)
end

function highway.swipe(column, dx, dy)
    press(0, highway.x(column), highway.y)
    wait(FRAME)
    move(0, highway.x(column) + dx, highway.y + dy)
    wait(FRAME)
    release(0)
    wait(FRAME)
end

-- The judgments of a verse (from 1) as "S_RADIANT RADIANT SPARK OK MISS".
function highway.counts(verse)
    local counts = get("GameState.JudgmentCounts")[verse or 1]
    local shown = {}
    for i, value in ipairs {1000, 100, 10, 10000, 0} do shown[i] = counts[value] or counts[tostring(value)] end
    return table.concat(shown, " ")
end

return highway
