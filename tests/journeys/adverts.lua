-- services
-- Earns the day's four silver coins, and nothing for an advert that is skipped or fails.
local expect = require("support.expect")
local menus = require("support.menus")
local services = require("support.services")
local wheel = require("support.song_select")

local RESET = 1677830400 -- 2023-03-03 08:00 UTC

local function showing() return call("AdService.IsShowing") end
local function silver() return get("Wardrobe.SilverCoinz") end

services.set_time(RESET - 3600)
wheel.open("Grace")
set("Wardrobe.wardrobeRecords.bronzeCoinz", 0)
tap("CoinButton")
tap("NoCoinzPopup/Close")
expect.equal(text("SilverAdCount"), "4/4 left today")
expect.equal(get("LowCheck/Button.interactable"), false)

tap("AdHelpButton")
menus.screenshots("help", function() call("CoinzAdControl.updateAdCoinzButton") end)
tap("SilverAdButton")
expect.hidden("AdHelp")
expect.equal(showing(), false, "an advert over the help")

tap("SilverAdButton")
wait(3)
menus.screenshots("advert")
expect.equal(get("Preview/AudioSource.volume"), 0, "the music under the advert")
assert(not pcall(tap, "PlayPane/Close"), "the advert let a touch through")
tap("Advert/Skip")
set("AdService.failAdverts", true)
tap("SilverAdButton")
set("AdService.failAdverts", false)
services.set_time("down")
tap("SilverAdButton")
expect.equal(text("SilverAdTimer"), "")
expect.equal(showing(), false)
expect.equal(silver(), 0)

services.set_time(RESET - 1800)
for earned = 1, 4 do
    tap("SilverAdButton")
    wait_until(function() return not showing() end, 20)
    expect.equal(silver(), earned)
end
expect.equal(text("CurrentCount"), "4")
tap("LowCheck")
expect.shown("SilverAdButton/Check")
tap("SilverAdButton")
expect.equal(showing(), false, "a fifth advert")
menus.screenshots("spent", function() call("CoinzAdControl.updateAdCoinzButton") end)
call("SaveManager.LoadData")
expect.equal(get("SaveManager.save.wardrobeRecords.silverCoinz"), 4)

services.set_time(RESET + 1)
wait(0.1)
expect.equal(get("Wardrobe.DailySilvers"), 4)
expect.shown("SilverAdButton/Price")
assert(text("SilverAdTimer"):match("^%(23:59:%d%d%)$"))
