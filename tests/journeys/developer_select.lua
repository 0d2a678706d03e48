-- arguments: --scene SongSelect --data charts
-- Charts from the data folder.
local expect = require("support.expect")
local menus = require("support.menus")
local wheel = require("support.song_select")

local folder = get("Engine.dataFolder") .. "/"
local function read(path)
    local file = assert(io.open(path, "rb"))
    local bytes = file:read("*a")
    file:close()
    return bytes
end
local function write(name, bytes)
    local file = assert(io.open(folder .. name, "wb"))
    file:write(bytes)
    file:close()
end
local function chart(title)
    return (read("../../assets/songs/syntax/chart.txt"):gsub("`title:[^\n]*", "`title:" .. title))
end

menus.arrive("SongSelect")
expect.equal(wheel.song(), "poler", "the song of an empty folder")
-- Once, not five times, with a word on where charts go.
expect.shown("EmptyFolderNote")
assert(text("EmptyFolderNote/Text"):find(get("Engine.dataFolder"), 1, true), "the note does not name the data folder")
for _, entry in ipairs({"Entry0", "Entry1", "Entry3", "Entry4"}) do expect.hidden(entry) end
menus.screenshots("empty")

write("a.txt", chart("Alpha"))
write("a.ogg", read("../../assets/songs/syntax/audio.ogg"))
write("a3.ogg", read("../../assets/songs/true/audio.ogg"))
write("broken.txt", chart("Broken"):gsub("`chartrating:", "`chartrating:x"))
write("cursedlog.txt", chart("Log"))
write("starts.txt", chart("Starts"))
write("starts.wav", "not audio")
write("0.gmd", chart("Omega"))
tap("Reload")
expect.hidden("EmptyFolderNote")
for entry, title in ipairs({"Starts", "Omega", "Alpha", "broken.txt", "Starts"}) do
    expect.equal(text("Entry" .. entry - 1 .. "/Text"), title)
end
expect.equal(get("GameState.CurrentSongData.Boss"), "bosses/default")

-- A chart that does not load is listed by its file, with the line to mend, and refuses to start.
tap("Down")
expect.shown("Entry2/Error")
expect.hidden("Entry1/Error")
expect.equal(text("Entry2/Error/Text"), "Does not load: line 12")
menus.screenshots("broken_entry")
tap("Start")
expect.shown("LoadErrorPopup")
expect.equal(text("LoadErrorPopup/Place"), "broken.txt, line 12")
expect.equal(text("LoadErrorPopup/Problem"), "'x2' is not a finite number")
expect.equal(get("SongSelect.sceneTransition"), false)
menus.screenshots("broken_popup")
set("Engine.locale", "ja")
expect.equal(text("LoadErrorPopup/Place") .. text("LoadErrorPopup/Problem"), "broken.txt の 12行目「x2」は有限の数ではありません")
set("Engine.locale", "en")
tap("LoadErrorPopup/Close")
expect.hidden("LoadErrorPopup")

tap("Down")
expect.equal(get("GameState.CurrentSongData.Boss"), "bosses/starts")
expect.equal(get("Screen/AudioSource.clip"), "songs/poler/audio")

tap("OVERLOAD")
tap("Up")
expect.equal(get("Screen/AudioSource.clip"), nil, "the preview of a chart that does not load")
tap("Up")
expect.equal(get("Screen/AudioSource.clip"), folder .. "a3.ogg")
tap("Up")
expect.equal(wheel.song(), "0.gmd")
tap("Down")
tap("EASY")

for _, case in ipairs({{"800", "500"}, {"-12.7", "-13"}, {"nan", "-13"}, {"5", "5"}}) do
    tap("OffsetField")
    for _ = 1, 4 do key("Backspace") end
    enter(case[1])
    key("Return")
    expect.equal(text("OffsetField/Label"), case[2])
end
expect.near(get("SaveManager.save.settings.GlobalOffset"), -0.045, 1e-6)
tap("Autoplay")
tap("Invulnerable")
menus.screenshots("developer")

tap("Start")
menus.arrive("RhythmGame")
wait_until(function() return get("GameState.VerseScore.0") > 0 end, 30)
expect.equal(get("GameState.CurrentSong.title"), "Alpha")
expect.equal(get("GameState.uglySongSelect"), true)
