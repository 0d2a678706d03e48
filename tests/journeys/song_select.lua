-- The song select without a network: the wheel, the panes, the locks, the help and the popups.
local expect = require("support.expect")
local select = require("support.song_select")

call("GameState.loadSettings")
set("SaveManager.save.Username", "Ada")
set("SaveManager.save.songRecords.poler0", {
    Grade = "S_PLUS", TPPercentage = 0.975, BestTotalScore = 1234567, BestOverflow = {0.5, 0.75, 0},
    BestVerseStar = {"GOLD", "SILVER", "CLEAR"}})
set("SaveManager.save.songRecords.on0", {Grade = "B"})
call("SaveManager.SaveData")
select.open("Grace")
expect.equal(select.song(), "poler")
expect.equal(text("Record/Score/Text"), "001234567")
expect.equal(text("Record/Overkill"), "+125%")
wait(1)
assert(get("Preview/AudioSource.volume") > 0, "the preview is silent")
select.pictures("select")

-- A tap chooses at once, and the glide that follows passes over the song between.
select.tap_entry(2)
for _ = 1, 20 do
    expect.equal(select.song(), "tokyo")
    wait(1 / 60)
end
select.settle()
select.drag(-80)
select.settle()
expect.equal(select.song(), "on")
select.drag(0, 30)
select.settle()
expect.equal(select.song(), "conflict", "the song four places on")

-- That one waits for the story.
select.pictures("locked")
tap("Play")
expect.equal(get("FancySongSelect.sceneTransition"), false)

-- The preferred difficulty outlasts the song, and too little power costs ranks.
select.tap_entry(-2)
select.settle()
tap("OVERLOAD")
expect.hidden("AngelButton")
expect.shown("DifficultyGuide")
select.tap_entry(-1)
select.settle()
expect.equal(get("GameState.CurrentDifficulty"), 3)
select.pictures("overload")
tap("Play")
expect.shown("FPopup")
select.pictures("rank_f")
select.drag(150)
expect.equal(select.song(), "tokyo", "the song behind a popup")
tap("FPopup/Cancel")
tap("EASY")

tap("WardrobeButton")
expect.equal(get("FancySongSelect.curHelpID"), 14)
select.pictures("wardrobe_closed")
tap("HelpButton")
for _, topic in ipairs({{"DifficultyHelp", 1}, {"LeaderboardButton", 3}, {"FolderButton", 4}, {"WardrobeButton", 5},
                        {"StoryButton", 6}, {"OptionsHelp", 7}, {"ModeHelp", 9}, {"StatsHelp", 10}, {"TitleHelp", 11},
                        {"AngelHelp", 15}}) do
    tap(topic[1])
    expect.equal(get("FancySongSelect.curHelpID"), topic[2], topic[1])
    select.pictures("help_" .. topic[2])
    tap("HelpPopup")
end
select.tap_entry(1)
expect.equal(get("FancySongSelect.curHelpID"), 0)
expect.equal(select.song(), "tokyo")
select.pictures("help_0")
tap("HelpButton")
expect.hidden("HelpPopup")

tap("LeaderboardButton")
select.pictures("leaderboard")
tap("LeaderboardPopup/Close")

-- Coinz cannot be spent offline.
tap("BoostButton")
select.pictures("boost")
tap("B2/Button")
tap("Play")
expect.equal(get("FancySongSelect.curHelpID"), 13)
expect.equal(get("Wardrobe.wardrobeRecords.bronzeCoinz"), 4)
select.pictures("offline")

-- A song beyond the first seven gets its highlight when the opening glide ends; repeated failures offer the angel.
set("GameState.CurrentSongData", "tutorial")
set("GameState.AngelChain", 2)
select.open("Grace")
expect.equal(select.song(), "tutorial")
expect.equal(get("SongWheel.selectedButtonIndex"), 3)
expect.equal(get("NORMAL/Button.interactable"), false)
expect.shown("AngelPopup")
select.pictures("angel")

-- The guidance holds the wheel still until the player has been to the folders.
set("SaveManager.save.Railroad", 1)
call("SaveManager.SaveData")
set("GameState.MusicVolume", 0)
call("GameState.saveSettings")
select.open("Sera")
select.drag(150)
expect.equal(select.song(), "lmw")
expect.shown("FolderGuide")
select.pictures("guide")

-- An event without a row of songs gives an empty wheel, which can still be left.
set("GameState.SelectedEvent", {mode = "recursive", id = 9})
select.open("Sera")
select.drag(150)
tap("Play")
expect.equal(get("FancySongSelect.sceneTransition"), false)
screenshot("empty.png")
tap("FolderButton")
expect.equal(get("FancySongSelect.sceneTransition"), true)
