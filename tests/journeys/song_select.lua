-- The song select without a network: the wheel, the panes, the locks, the help and the popups.
local expect = require("support.expect")
local menus = require("support.menus")
local wheel = require("support.song_select")

call("GameState.loadSettings")
set("SaveManager.save.Username", "Ada")
set("SaveManager.save.songRecords.poler0", {
    Grade = "S_PLUS", TPPercentage = 0.975, BestTotalScore = 1234567, BestOverflow = {0.5, 0.75, 0},
    BestVerseStar = {"GOLD", "SILVER", "CLEAR"}})
set("SaveManager.save.songRecords.on0", {Grade = "B"})
call("SaveManager.SaveData")
wheel.open("Grace")
expect.equal(wheel.song(), "poler")
expect.equal(text("Record/Score/Text"), "001234567")
expect.equal(text("Record/Overkill"), "+125%")
wait(1)
assert(get("Preview/AudioSource.volume") > 0, "the preview is silent")
menus.screenshots("select")

-- A tap chooses at once, and the glide that follows passes over the song between.
wheel.tap_entry(2)
for _ = 1, 20 do
    expect.equal(wheel.song(), "tokyo")
    wait(1 / 60)
end
wheel.settle()
wheel.drag(-80)
wheel.settle()
expect.equal(wheel.song(), "on")
wheel.drag(0, 30)
wheel.settle()
expect.equal(wheel.song(), "conflict", "the song four places on")

-- That one waits for the story, and PLAY says so in the words of the lock.
expect.hidden("Play/Label")
expect.equal(text("Play/Locked/Text"), "Unlock in Story Mode")
menus.screenshots("locked")
tap("Play")
expect.equal(get("FancySongSelect.sceneTransition"), false)

-- The preferred difficulty outlasts the song, and too little power costs ranks.
wheel.tap_entry(-2)
wheel.settle()
expect.hidden("Play/Locked")
expect.shown("Play/Label")
-- The difficulty notice shows even while the guidance points at the folders.
local railroad = get("SaveManager.save.Railroad")
set("SaveManager.save.Railroad", 1)
tap("OVERLOAD")
expect.hidden("AngelButton")
expect.shown("DifficultyGuide")
set("SaveManager.save.Railroad", railroad)
wheel.tap_entry(-1)
wheel.settle()
expect.equal(get("GameState.CurrentDifficulty"), 3)
menus.screenshots("overload")
tap("Play")
expect.shown("FPopup")
menus.screenshots("rank_f")
wheel.drag(150)
expect.equal(wheel.song(), "whatcat", "the wheel turns behind the rank-F warning")
tap("FPopup/Cancel")
wheel.drag(-150)
expect.equal(wheel.song(), "tokyo")
tap("EASY")

tap("WardrobeButton")
expect.equal(get("FancySongSelect.curHelpID"), 14)
menus.screenshots("wardrobe_closed")
tap("HelpButton")
for _, topic in ipairs({{"DifficultyHelp", 1}, {"LeaderboardButton", 3}, {"FolderButton", 4}, {"WardrobeButton", 5},
                        {"StoryButton", 6}, {"OptionsHelp", 7}, {"ModeHelp", 9}, {"StatsHelp", 10}, {"TitleHelp", 11},
                        {"AngelHelp", 15}}) do
    tap(topic[1])
    expect.equal(get("FancySongSelect.curHelpID"), topic[2], topic[1])
    menus.screenshots("help_" .. topic[2])
    tap("HelpPopup")
end
wheel.tap_entry(1)
expect.equal(get("FancySongSelect.curHelpID"), 0)
expect.equal(wheel.song(), "tokyo")
menus.screenshots("help_0")
tap("HelpButton")
expect.hidden("HelpPopup")

tap("LeaderboardButton")
menus.screenshots("leaderboard")
tap("LeaderboardPopup/Close")

-- Coinz cannot be spent offline.
tap("BoostButton")
menus.screenshots("boost", function()
    call("FancySongSelect.toggleBoostPopup")
    call("FancySongSelect.toggleBoostPopup")
end)
tap("B2/Button")
tap("Play")
expect.equal(get("FancySongSelect.curHelpID"), 13)
expect.equal(get("Wardrobe.wardrobeRecords.bronzeCoinz"), 4)
menus.screenshots("offline")

-- A song beyond the first seven gets its highlight when the opening glide ends; repeated failures offer the angel.
set("GameState.CurrentSongData", "tutorial")
set("GameState.AngelChain", 2)
wheel.open("Grace")
expect.equal(wheel.song(), "tutorial")
expect.equal(get("SongWheel.selectedButtonIndex"), 3)
expect.equal(get("NORMAL/Button.interactable"), false)
expect.shown("AngelPopup")
menus.screenshots("angel")

-- The guidance holds the wheel still until the player has been to the folders.
set("SaveManager.save.Railroad", 1)
call("SaveManager.SaveData")
set("GameState.MusicVolume", 0)
call("GameState.saveSettings")
wheel.open("Sera")
wheel.drag(150)
expect.equal(wheel.song(), "lmw")
expect.shown("FolderGuide")
menus.screenshots("guide")

-- An event without a row of songs gives an empty wheel, which can still be left.
set("GameState.SelectedEvent", {mode = "recursive", id = 9})
wheel.open("Sera")
wheel.drag(150)
tap("Play")
expect.equal(get("FancySongSelect.sceneTransition"), false)
screenshot("empty.png")
tap("FolderButton")
expect.equal(get("FancySongSelect.sceneTransition"), true)
