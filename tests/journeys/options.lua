-- Changes the options, calibrates and edits the profile. The next launch finds it all kept.
local expect = require("support.expect")
local menus = require("support.menus")

menus.enter_free_play()
tap("OptionsButton")
assert(not pcall(tap, "Folders/Grace"), "the panel let a touch through")

tap("ScrollSpeed/More")
expect.equal(text("ScrollSpeed/Value"), "1.1x")
tap("ScrollMode/Second")
menus.hold("ScrollSpeed/More", 1.3)
expect.near(get("GameState.ScrollSpeedBPM"), 120 + 1 + 33.7, 2, "the speed after a hold")
set("GameState.ScrollSpeedBPM", 150)
menus.hold("HitVolume/Less", 2)
expect.equal(text("HitVolume/Value"), "0%")
menus.screenshots("game")

tap("StoryTab")
tap("TextSpeed/Third")
menus.screenshots("story")
tap("AdvancedTab")
tap("Buffer/Third")
tap("Regrab/Second")
menus.screenshots("advanced")
tap("GameTab")

local function tap_sixteen_beats(lateness)
    for beat = 0, 15 do
        wait_until(function() return get("Calibration.beat") >= beat + lateness - 1 / 60 end, 7)
        press(0, 270, 300)
        wait(0.02)
        if beat == 1 then screenshot("calibration.png") end
        release(0)
    end
    wait(0.6)
end

tap("Calibrate")
menus.screenshots("calibrating", function() wait(1.9) end)
expect.equal(get("FolderSelect.music.volume"), 0, "the music during calibration")
set("Engine.locale", "ja")
tap_sixteen_beats(0.3)
screenshot("calibrated.ja.png")
set("Engine.locale", "en")
tap("REDO")
tap_sixteen_beats(0.1)
screenshot("calibrated.en.png")
tap("CONFIRM")
expect.near(get("GameState.GlobalOffset"), -0.1, 0.02, "the offset")
wait(1)
tap("OptionsScreen/Close")

tap("Header/Profile")
-- The header row lengthens the panel by its own height, and the body keeps its place under the panel's top.
expect.equal(get("ProfilePopup/Panel/Image.size")[2], 610)
expect.equal(get("ProfilePopup/Body/Object.at")[2], 55)
tap("JokerName")
for _ = 1, #"Tester" do key("Backspace") end
enter("gRACE")
tap("Username")
enter("2")
tap("Titles/Content/Patron")
assert(not get("Titles/Content/First Step/Button.interactable"), "a locked title can be pressed")
tap("HeaderPane/Previous")
tap("RatingPane/Ura")
expect.equal(get("SaveManager.save.JokerName"), "Tester", "a reserved name")
menus.screenshots("profile")
press(0, 450, 500)
for x = 430, 90, -20 do
    wait(0.02)
    move(0, x, 500)
end
release(0)
wait(1)
assert(get("Titles/ScrollView.offset") > 300, "the titles did not scroll")
expect.equal(text("Header/Profile/TitlePlate/Text"), "Patron")
tap("ProfilePopup/Body/Close")
