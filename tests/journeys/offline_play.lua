-- A player without a network: free play and practice work, the preview behaves, and every way out leads somewhere.
local expect = require("support.expect")
local menus = require("support.menus")
local wheel = require("support.song_select")

local function preview_is_heard() return get("Preview/AudioSource.isPlaying") and get("Preview/AudioSource.volume") > 0 end
local function arrive_at_wheel()
    menus.arrive("FancySongSelect")
    wheel.settle()
end

menus.enter_free_play()
tap("Folders/Grace")
arrive_at_wheel()
expect.equal(get("FancySongSelect.songData")[1], wheel.song())
wait_until(preview_is_heard, 1)

call("Engine.Pause", true)
wait(1)
assert(not preview_is_heard(), "the preview plays in the background")
call("Engine.Pause", false)
wait_until(preview_is_heard, 1)

tap("OptionsButton")
tap("Calibrate")
wait(1.5)
assert(not preview_is_heard(), "the preview plays over the calibration")
tap("Calibration/Content/Close")
wait_until(preview_is_heard, 1)
wait(1)
tap("OptionsScreen/Close")

-- A challenge needs a coin, which is refused with a reason and not taken.
tap("challenge")
tap("Play")
expect.equal(get("FancySongSelect.curHelpID"), 13)
expect.equal(get("Wardrobe.BronzeCoinz"), 4)
menus.screenshots("refused")
tap("HelpPopup")

-- A practice run ends in white, from which the wheel fades back in.
set("GameState.autoplay", true)
tap("practice")
tap("Play")
tap("V3Button")
tap("PracticePane/Start")
menus.arrive("RhythmGame")
wait_until(function() return scene() == "FancySongSelect" end, 120)
assert(get("PracticeFade/Image.enabled"), "the white is gone at once")
wait_until(function() return not get("PracticeFade/Image.enabled") end, 1)
arrive_at_wheel()

set("SaveManager.save.RailroadOutfit", 4)
call("SaveManager.SaveData")
tap("WardrobeButton")
menus.arrive("OutfitSelect")
wheel.open("Grace")
tap("StoryButton")
menus.arrive("ExampleStorySelect")

wheel.open("Grace")
tap("standard")
tap("Play")
menus.arrive("RhythmGame")
