-- How abilities and challenges change what hits and misses come to.
local expect = require("support.expect")
local highway = require("support.highway")

-- Each plays two taps, the given milliseconds late, or not at all. Sera's outfit loses 64 life to a note.
local CASES = {
    {ability = "Precision", late = {110, 110}, counts = "1 1 0 0 0", life = 1000},
    {ability = "Denial", late = {}, counts = "0 0 1 0 1", life = 936},
    {ability = "Perfectionism", late = {0, 110}, counts = "1 1 0 0 0", life = 968},
    {challenge = "Counter", late = {110, 160}, counts = "0 1 1 0 0", life = 936},
    {challenge = "Ascension", late = {0, 110}, counts = "1 1 0 0 0", life = 936},
    {challenge = "Imprecision", late = {0, 45}, counts = "1 1 0 0 0", life = 1000},
    {challenge = "Memory", late = {0, 0}, counts = "2 0 0 0 0", life = 1000},
    -- Her burst fires by itself for the first, and lasts over the second.
    {character = "Grace", late = {}, counts = "2 0 0 0 0", life = 1000},
}

highway.dress()
for number, case in ipairs(CASES) do
    call("Wardrobe.setTempOutfit", case.character or "Sera", "Stage")
    set("Wardrobe.wardrobeRecords.wardrobe." .. get("Wardrobe.tempOutfitID") .. ".ability", case.ability or "Composure")
    set("GameState.CurrentChallenge", case.challenge and {ID = case.challenge})
    highway.play("1,0,T  2,1,T")
    for beat, late in ipairs(case.late) do
        highway.at(beat, late)
        highway.tap(beat - 1)
    end
    highway.at(3)
    expect.equal(highway.counts(), case.counts, "in case " .. number .. ", the judgments")
    expect.equal(get("Player.life"), case.life, "in case " .. number .. ", the life")
end
