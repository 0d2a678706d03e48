-- services
-- arguments: versefall://open?yes,2,no,1,0
local expect = require("support.expect")
local services = require("support.services")

local APRIL_FIRST = 1680343200 -- 2023-04-01 10:00 UTC

-- A second launch hands its link to this game and exits.
local function open(link)
    assert(os.execute(("../../versefall --data data '%s'"):format(link)))
    wait(0.3)
end

local function open_arcade(mode, age, records)
    local function hex(text) return (text:gsub(".", function(c) return ("%02x"):format(c:byte()) end)) end
    local vector, plain = "a sixteen vector", ("cabinet;%d;%s"):format(APRIL_FIRST - age, records)
    local file = assert(io.open("plain", "wb"))
    file:write(plain, ("\0"):rep(-#plain % 16))
    file:close()
    local command = "openssl enc -aes-128-cbc -nopad -a -A -in plain -K %s -iv %s"
    local cipher = io.popen(command:format(hex(services.arcade_key), hex(vector))):read("*l")
    open(("versefall://open?tambrel-%s:%s%s"):format(mode, vector, cipher))
end

local function dismiss(popup)
    screenshot(popup .. ".png")
    tap(popup .. "/Close")
end

local function arcade(key) return get("SaveManager.save.brelRecords." .. key) end

services.set_time(APRIL_FIRST)
wait(1.5)
call("Engine.LoadScene", "FolderSelect")
wait(1.5)

-- The launch link carries two outfits over.
dismiss("CarryOverPopup")
expect.equal(call("Wardrobe.getOutfitByName", "Sera", "Reminiscence").unlocked, true)
expect.equal(call("Wardrobe.getOutfitByName", "Hakuno", "Reminiscence").unlocked, false)
expect.equal(call("Wardrobe.getItems", "GraceChip"), 11)
expect.equal(get("SaveManager.save.QZTCourage"), "2")

-- A birthday link works on its day, once.
open(("versefall://open?event:%x"):format(3142023))
expect.hidden("BirthdayPopup")
open(("versefall://open?event:0x%X"):format(4012023))
set("Engine.locale", "ja")
dismiss("BirthdayPopup")
expect.equal(call("Wardrobe.eventBuffActive", "Grace"), true)
open(("versefall://open?event:%x"):format(4012023))
expect.hidden("BirthdayPopup")

-- Arcade scores merge into the best of each; stale and broken payloads leave nothing.
open_arcade("freeplay", 400, "old;S;1;0;0")
open_arcade("freeplay", 0, "half;S;1;0;0;broken;S;many;0;0")
expect.hidden("ArcadePopup")
expect.equal(next(get("SaveManager.save.brelRecords")), nil)

set("SaveManager.save.Username", "Ada")
set("SaveManager.save.authToken", "token")
open_arcade("freeplay", 200, "song;S;500;2;2;song;AA;900;2;5;song;F;900;2;7")
dismiss("ArcadePopup")
expect.equal(arcade("song2").Score, 900)
expect.equal(arcade("song2").Style, 5)
expect.equal(arcade("song2").Grade, 3000)
open_arcade("course", 0, "night;SS;700;1")
wait_until(function() return arcade("song2").Uploaded and arcade("coursenight").Uploaded end, 10)
