-- arguments: --settings links.yaml
-- Only the links that the settings fill have buttons.
local expect = require("support.expect")
local menus = require("support.menus")

menus.skip_opening()
tap("LinksButton")
menus.screenshots("links")
expect.hidden("Buttons/Community")
expect.hidden("Buttons/Policy")
for _, page in ipairs({"News", "Videos", "Licence"}) do
    tap("Buttons/" .. page)
    expect.equal(get("Browser.lastUrl"), "http://localhost/" .. page:lower())
end
