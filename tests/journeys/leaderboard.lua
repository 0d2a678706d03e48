-- services
-- Uploads stored scores, at first in vain, and finds them among others' on the leaderboard.
local expect = require("support.expect")
local menus = require("support.menus")
local online = require("support.online")
local services = require("support.services")
local wheel = require("support.song_select")

local function store(name, title, score, style)
    set("SaveManager.save.Username", name)
    set("SaveManager.save.songRecords", {poler0 = {BestTotalScore = score}, odd = {BestTotalScore = 1}})
    set("SaveManager.save.brelRecords", {allegro0 = {Score = score, Style = style}, course9 = {Score = 7, Style = 7}})
    set("SaveManager.save.scoresUploaded", false)
    set("Wardrobe.Title", title)
    call("Wardrobe.saveWardrobeData")
end

local function show(control)
    tap(control)
    wait_until(function() return not get("LeaderboardPane/Notice/Object.visible") or
                                 text("LeaderboardPane/Notice") ~= "Loading..." end, 10)
end

local function row(number) return text("Row" .. number .. "/Name") .. " " .. text("Row" .. number .. "/Score") end

menus.enter_free_play()
store("O'Brien", "Patron", 987654, 12)
tap("OptionsButton")
for _, mode in ipairs({"down", "rubbish"}) do
    services.set_host(mode)
    online.use("Upload", "Score upload failed, please try again later.")
    expect.equal(get("SaveManager.save.scoresUploaded") or get("SaveManager.save.songRecords.poler0.Uploaded"), false)
end
services.set_host("up")
online.use("Upload", "Scores uploaded.")
call("SaveManager.LoadData")
for _, mark in ipairs({"scoresUploaded", "songRecords.poler0.Uploaded", "brelRecords.course9.Uploaded"}) do
    expect.equal(get("SaveManager.save." .. mark), true, mark)
end

for place, rival in ipairs({{"Smith, J., 1", "Star Chaser", 10}, {"<b>Bold</b>", "Conqueror Lv.12", 17},
                            {"x'); DROP TABLE QMtest;--", "Lv. Black", 0}, {"Pip", "Initiate", 99}, {"Sixth", "Title", 2}}) do
    store(rival[1], rival[2], 900000 - 111111 * place, rival[3])
    set("SaveManager.save.authToken", "rival" .. place)
    online.use("Upload", "Scores uploaded.")
end
tap("OptionsScreen/Close")

wheel.open("Grace")
wheel.choose("poler")
services.set_host("rubbish")
show("LeaderboardButton")
expect.hidden("Row1")
menus.screenshots("empty")
tap("LeaderboardPopup/Close")
services.set_host("up")
show("LeaderboardButton")
expect.equal(row(1), "O'Brien 00987654")
expect.equal(row(2), "Smith, J., 1 00788889")
expect.equal(text("Row2/Plate/Text"), "Star Chaser")
expect.equal(row(5), "Pip 00455556")
menus.screenshots("main")

-- The reply for a board that has been left already is dropped.
show("Harder")
call("LeaderboardPane.DecreaseDifficulty")
call("LeaderboardPane.IncreaseDifficulty")
for _ = 1, 30 do
    wait(1 / 60)
    expect.hidden("Row1")
end
for _ = 1, 3 do show("Harder") end
expect.equal(text("DifficultySelector/Name"), "OVERLOAD")

show("LeaderboardPane/BX")
expect.equal(text("SongTitle"), "Allegro Con Fuoco")
expect.equal(row(1) .. " " .. text("Row1/Style"), "O'Brien 00987654 PARRY")
expect.hidden("Row1/Plate")
menus.screenshots("arcade")
show("Harder")
show("PreviousSong")
expect.equal(text("SongTitle"), "Ultimate Course")
expect.hidden("DifficultySelector")
expect.equal(text("Row1/Score") .. text("Row1/Style"), "00000007")
show("LeaderboardPane/Sera")
expect.shown("DifficultySelector")
tap("LeaderboardPopup/Close")

-- The Joker's songs have no board: the pane names the song and leads on only through the tabs, and a board seen
-- from there is not left standing when the popup opens again.
wheel.open("Joker")
wheel.choose("prowl")
show("LeaderboardButton")
expect.equal(text("SongTitle"), "Small Paws, Big Shadow")
expect.equal(text("LeaderboardPane/Notice"), "This song has no leaderboard.\nChoose a folder above to see others.")
for _, path in ipairs({"DifficultySelector", "NextSong", "Row1"}) do expect.hidden(path) end
menus.screenshots("unlisted")
show("LeaderboardPane/Grace")
expect.shown("NextSong")
expect.equal(text("SongTitle"), "Curtain Up!")
expect.shown("Row1")
tap("LeaderboardPopup/Close")
show("LeaderboardButton")
expect.equal(text("SongTitle"), "Small Paws, Big Shadow")
expect.hidden("Row1")
