-- Plays the minigame stage with fingers. Levels run from 1 (EASY) to 4 (OVERLOAD).
local expect = require("support.expect")
local highway = require("support.highway")
local stage = { LEVELS = { "EASY", "NORMAL", "HARD", "OVERLOAD" } }

local FRAME = 1 / 60
local STEERING_FINGER = 8
local PAD_Y = 80
local PAD_X = { L = 70, D = 200, U = 340, A = 340, R = 470 }
local PAD_FINGER = { L = 0, D = 1, U = 2, A = 2, R = 3 }

function stage.beat() return get("GameState.CurrentBeat") end

function stage.till(beat)
    wait_until(function() return stage.beat() >= beat end, 400)
end

--- The same, whatever hits the avatar meanwhile. It keeps no burst, which a hit would set off to play the notes for it.
function stage.survive(beat)
    wait_until(function()
        set("Player.life", 1000)
        set("Player.heldBursts", 0)
        return stage.beat() >= beat
    end, 400)
end

--- Opens the song with the chart's notes playing themselves, under a challenge if one is given.
function stage.start(level, challenge)
    call("GameState.Reset")
    set("GameState.CurrentChallenge", challenge and { ID = challenge })
    set("GameState.CurrentSongData", "nhh")
    set("GameState.CurrentDifficulty", stage.LEVELS[level])
    set("GameState.autoplay", true)
    call("Engine.LoadScene", "RhythmGame")
    wait(0.1)
end

function stage.jump(beat)
    stage.till(0.5)
    call("GameState.SetCurrentBeat", beat)
    set("GameManager/AudioSource.time", get("GameState.CurrentTime"))
    wait(0.1)
end

--- Runs `fn` and returns how many hits it cost the avatar, who has no burst to save it and life to spare.
function stage.hitsDuring(fn)
    set("Player.heldBursts", 0)
    set("Player.life", 1000)
    local before = get("GameState.DanmakuHits")
    fn()
    return get("GameState.DanmakuHits") - before
end

--- Follows words such as "72.25:RA": from that beat, hold just Right and Action. Also Left, Up and Down; "-" is none.
function stage.follow(plan, lastBeat)
    local held = {}
    local function hold(letters)
        for letter in pairs(held) do
            if not letters:find(letter) then release(PAD_FINGER[letter]) held[letter] = nil end
        end
        for letter in letters:gmatch("%u") do
            if not held[letter] then press(PAD_FINGER[letter], PAD_X[letter], PAD_Y) held[letter] = true end
        end
    end
    for beat, letters in plan:gmatch("([%d.]+):(%S+)") do
        stage.till(tonumber(beat))
        hold(letters)
    end
    stage.till(lastBeat)
    hold("-")
end

--- Sweeps the avatar through a world point, on `beat` and at an angle in degrees.
function stage.sweep(beat, x, y, angle)
    local function at(pixels)
        return STEERING_FINGER, 270 + 100 * x + pixels * math.cos(math.rad(angle)),
            100 * y + pixels * math.sin(math.rad(angle))
    end
    stage.till(beat - 1.5)
    press(at(-105))
    stage.till(beat - 0.15)
    for pixels = -90, 45, 15 do
        move(at(pixels))
        wait(FRAME)
    end
    release(STEERING_FINGER)
end

--- Taps the chart's notes between two beats, but for a quiz's wrong answers.
function stage.tapNotes(from, to)
    for _, note in ipairs(get("GameState.CurrentChart.noteData")) do
        if note.fBeat > from and note.fBeat < to and note.isCorrect ~= 0 then
            local time = note.fTime - get("GameState.GlobalOffset")
            wait_until(function() return get("GameState.CurrentTime") + FRAME >= time end, 60)
            highway.tap(note.iCol)
        end
    end
end

--- The boss's slash notes between two beats, as the arguments of a sweep.
function stage.slashes(from, to)
    local slashes = {}
    for _, event in ipairs(get("VerixDanmakuBase.danmakuEvents")) do
        local beat = event.fBeat + event.beatOffset
        if event.beatOffset > 0 and beat > from and beat < to then
            table.insert(slashes, { beat, event.offset[1], event.offset[2], event.angle })
        end
    end
    return slashes
end

local function byPlans(lastBeat, plans)
    return function(level) stage.follow(plans[level], lastBeat) end
end

local KICKS = {
    { { 0, 5, 90 }, { 1.3, 5, 120 } },
    { { -1.25, 3.4, 90 }, { 1.3, 4.5, 135 } },
    { { 0, 4.5, 115 }, { 1.3, 4, 130 } },
    { { -1.4, 3.5, 90 }, { 1.4, 3.5, 108 } },
}

--- Each game from a beat before it appears to one after it is over, with a way to get through it unhurt.
stage.games = {
    { name = "grab", from = 67, to = 89.2, graded = true, win = byPlans(87, {
        "72.25:R 74.75:A 77:L 77.5:LA 78.5:- 82:LA",
        "72.25:RA 78.75:L 79.75:LA 82:-",
        "72.25:R 73.25:RA 74.25:L 75.75:LA 76:- 80:LA 82.75:R",
        "72.25:LA 74.75:R 75.5:RA 78.75:L 80.5:- 83.25:LA",
    }) },
    { name = "soccer", from = 91, to = 115.2, graded = true, win = function(level)
        stage.sweep(104, table.unpack(KICKS[level][1]))
        stage.sweep(112, table.unpack(KICKS[level][2]))
    end },
    { name = "coin", from = 171, to = 209.2, graded = true, win = byPlans(207, {
        "177.5:U 181.5:RD 183.5:U",
        "177.5:R 179.5:RD 181.5:LD",
        "177.5:U 181:RD 194:LU 199:R",
        "177.5:RU 181.5:L 186.5:RD 195.5:LU 199:D",
    }) },
    { name = "fishing", from = 242, to = 279.2, graded = true, win = byPlans(275, {
        "247:A", "260.5:A", "249:A 250:- 254:A", "250.5:A",
    }) },
    { name = "goats", from = 723, to = 770.2, graded = true, win = byPlans(769, {
        "729.5:LU 752.5:RD 755.5:-",
        "729.5:L 737:R 752:L 763.5:LU 764:L",
        "729.5:D 750.5:RU 761.5:L",
        "729.5:LU 737.5:RU 750:RD 758.5:LD",
    }) },
    { name = "finale1", from = 894, to = 940, win = byPlans(940, {
        "900.5:A 905:R 908.5:A 919:R 920.25:RA 924.75:-",
        "900.5:R 904:A 912.25:R 913.5:RA 917.5:- 922.75:RA 925.25:- 929:RA 931.25:- 932.5:RA",
        "900.5:R 902.5:RA 904.75:- 914.25:RA 916.5:- 916.75:RA 920:- 926.5:RA 928.75:- 929:RA",
        "900.5:R 902:RA 906.75:- 913.75:RA 916.5:- 919:RA 922:- 924.5:RA 927:- 927.5:RA 930.25:L 930.5:A 932.25:R " ..
        "932.5:RA 935.5:- 937:A",
    }) },
    { name = "finale2", from = 973, to = 1006, win = byPlans(1006, {
        "978.5:U 991.5:D 1002.5:U",
        "978.5:U 985.5:D 995.5:U",
        "978.5:U 985.5:D 1001:U",
        "981.5:U 989:D 990:U 999.5:D 1002:U",
    }) },
}
for _, game in ipairs(stage.games) do stage.games[game.name] = game end

local function expectGrade(game, level, correct)
    if not game.graded then return end
    local what = ("the grade of %s on %s"):format(game.name, stage.LEVELS[level])
    expect.equal(get("StageHud/Grade/Mawaru_Sprite.curFrame"), correct and 1 or 0, what)
end

--- Plays a game that is about to begin, and expects to win it.
function stage.win(game, level)
    local hits = stage.hitsDuring(function()
        game.win(level)
        stage.till(game.to)
    end)
    expect.equal(hits, 0, ("the hits in %s on %s"):format(game.name, stage.LEVELS[level]))
    expectGrade(game, level, true)
end

--- Leaves it alone, and expects to pay: once, or in the first finale for every hit.
function stage.neglect(game, level)
    local hits = stage.hitsDuring(function() stage.survive(game.to) end)
    if game.name == "finale1" then hits = math.min(hits, 1) end
    expect.equal(hits, 1, ("the hits for neglecting %s on %s"):format(game.name, stage.LEVELS[level]))
    expectGrade(game, level, false)
end

return stage
