-- A first launch: the opening and its skip rules, the language, the credits, and where the press leads.
local expect = require("support.expect")
local menus = require("support.menus")

wait(0.5)
tap("Start")
assert(not get("TitleScreen.openingTransition"), "the warm-up was skipped")
wait(2)
screenshot("opening.png")
-- A skip while the video still fades in fades it out from full brightness.
wait_until(function() return get("TitleScreen.cursedPreheatCheck") and get("VideoPlayer.time") > 1.1 end, 5)
local function brightness() return get("Opening/VideoPlayer.color")[4] end
assert(brightness() < 0.9, "the video has faded in already")
tap("Start")
wait(0.001)
assert(brightness() > 0.95, "the fade-out starts from " .. brightness())
wait_until(menus.title_is_shown, 2)
assert(get("TitleMusic/AudioSource.isPlaying"))
expect.equal(get("SaveManager.save.Locale"), "en")
screenshot("title.en.png")

tap("Language")
tap("Language")
expect.equal(get("Engine.locale"), "ja", "the language after two quick taps")
screenshot("title.ja.png")

tap("LinksButton")
expect.shown("Credits")
expect.hidden("Links/Buttons/News")
menus.screenshots("credits")
-- Without settings, the privacy policy and the licence terms are the game's own pages, in the language in use.
for _, language in ipairs({"ja", "en"}) do
    set("Engine.locale", language)
    for button, page in pairs({Policy = "privacy", Licence = "licence"}) do
        tap("Links/Buttons/" .. button)
        local address = get("Browser.lastUrl")
        assert(address:match("^file:///.+/pages/" .. page .. "%." .. language .. "%.html$"), address)
        local file = assert(io.open(address:sub(8), "r"), "no page at " .. address)
        assert(file:read("*a"):find("<h1>"), "the page has no heading")
        file:close()
    end
end
tap("LinksButton")

tap("Start")
assert(get("GameState.FirstBoot"), "a player without a name is not led to the prologue")
menus.arrive("ExampleStorySelect")
