-- Plays the catalogue's songs from end to end. SONGS="poler on" in the environment keeps a run to those.
local player = require("support.player")
local songs = {}

local DIFFICULTIES = { "EASY", "NORMAL", "HARD", "OVERLOAD" }
-- Its lessons wait for the player, so it has a journey of its own.
local LESSONS = "tutorial"
local MISS, NO_STAR = 0, 0
local AMPLE_LIFE = 100000

local function codes_in(folder)
    local wanted, codes = os.getenv("SONGS"), {}
    for _, code in ipairs(call("Lookout.Catalogue")[folder .. "SongData"]) do
        local chosen = not wanted or (" " .. wanted .. " "):find(" " .. code .. " ", 1, true)
        if chosen and code ~= LESSONS then codes[#codes + 1] = code end
    end
    return codes
end

function songs.start(code, difficulty, autoplay)
    call("Wardrobe.loadOutfitData")
    call("Wardrobe.setTempOutfit", "Grace", "Stage")
    call("GameState.Reset")
    set("GameState.CurrentSongData", code)
    set("GameState.CurrentDifficulty", difficulty)
    set("GameState.autoplay", autoplay)
    set("GameState.invuln", autoplay)
    call("Engine.LoadScene", "RhythmGame")
    wait(0.1)
end

local function is_over() return get("GameManager.goToEval") or get("GameState.gameover") or get("Player.life") <= 0 end

local function misses()
    local total = 0
    for _, counts in ipairs(get("GameState.JudgmentCounts")) do
        total = total + (counts[MISS] or counts[tostring(MISS)])
    end
    return total
end

local function check_autoplay(code, level)
    songs.start(code, DIFFICULTIES[level], true)
    local verses = (get("Boss.VerseCountOverrides") or {})[level] or #get("Boss.VerseEnd")
    -- Nobody dodges, and invulnerability is no help against what is void.
    wait_until(function()
        set("Player.life", AMPLE_LIFE)
        return is_over()
    end, 500)
    assert(get("VerixDanmakuBase.error") == "", get("VerixDanmakuBase.error"))
    assert(misses() == 0, misses() .. " notes were missed")
    assert(get("GameState.CurrentVerse") + 1 == verses, "it ended in the wrong verse")
    for verse = 1, verses do
        assert(get("GameState.VerseStar")[verse] > NO_STAR, "verse " .. verse .. " was not cleared")
    end
end

local function check_by_touch(code)
    songs.start(code, "EASY", false)
    player.play_until(is_over)
    print(("%s: %d hits taken, %d notes missed"):format(code, get("GameState.DanmakuHits"), misses()))
    assert(get("Player.life") > 0, ("the player fell at beat %.1f"):format(get("GameState.CurrentBeat")))
end

-- Every song gets its turn before the first failure is raised.
local function check_all(folder, levels, check)
    local failures = {}
    for _, code in ipairs(codes_in(folder)) do
        for level = 1, levels do
            local passed, reason = pcall(check, code, level)
            if not passed then failures[#failures + 1] = ("%s %s: %s"):format(code, DIFFICULTIES[level], reason) end
        end
    end
    assert(#failures == 0, "\n" .. table.concat(failures, "\n"))
end

function songs.autoplay(folder) check_all(folder, #DIFFICULTIES, check_autoplay) end

function songs.survive(folder) check_all(folder, 1, check_by_touch) end

return songs
