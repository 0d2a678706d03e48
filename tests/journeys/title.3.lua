-- arguments: --settings links.yaml
-- Only the links that the settings fill have buttons, and the two pages that the game ships.
local expect = require("support.expect")
local menus = require("support.menus")

menus.skip_opening()
tap("LinksButton")
menus.screenshots("links")
expect.hidden("Buttons/Community")
for _, page in ipairs({"News", "Videos", "Licence"}) do
    tap("Buttons/" .. page)
    expect.equal(get("Browser.lastUrl"), "http://localhost/" .. page:lower())
end
tap("Buttons/Policy")
assert(get("Browser.lastUrl"):match("^file://.+/pages/privacy%.%a%a%.html$"), "the privacy policy is the game's own")
