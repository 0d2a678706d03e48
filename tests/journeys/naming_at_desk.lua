-- A new player at a desk names themself with the keyboard alone: Return goes on to the name box, and a quick typist's
-- name, typed while that Return is still down, lands in it. A cast member's name is refused, with the reason beside
-- OK in either language, even with a blank in front of it; a blank name says why too, tapped or entered.
local expect = require("support.expect")
local menus = require("support.menus")
local story = require("support.story")

menus.skip_opening()
tap("Start")
story.arrive()
story.read_until(function()
    return story.line():find("What do we call", 1, true) and get("RevealableTextPrinterPanel.RevealProgress") == 1
end)
wait(0.3)

key("Return", true)
wait_until(function() return get("VariableInputPanel.visible") end, 2)
enter("Se")
enter("ra")
key("Return", false)
expect.equal(get("NameField/TextField.text"), "Sera", "what the box took")
expect.equal(text("Refusal"), "“Sera” is one of the cast. Choose another name.", "the reason for the refusal")

for _ = 1, 4 do key("Backspace") end
expect.equal(text("Refusal"), "", "no reason before OK is tried")
key("Return")
expect.equal(text("Refusal"), "Type a name first.", "the reason for a blank name")
enter(" Sera")
key("Return")
assert(get("VariableInputPanel.visible"), "' Sera' was taken")
expect.equal(text("Refusal"), "“Sera” is one of the cast. Choose another name.", "the reason for ' Sera'")
screenshot("refused.en.png")
set("Engine.locale", "ja")
expect.equal(text("Refusal"), "「Sera」は登場人物の名前です。別の名前にしてください。", "the reason in Japanese")
screenshot("refused.ja.png")
set("Engine.locale", "en")

for _ = 1, 5 do key("Backspace") end
expect.equal(text("Refusal"), "", "no reason for a blank name before OK is tried again")
tap("Submit")
expect.equal(text("Refusal"), "Type a name first.", "the reason for a blank name, OK tapped while dimmed")
tap("NameField")
enter("Mika")
expect.equal(text("Refusal"), "", "the reason once the name is fine")
key("Return")
expect.equal(get("SaveManager.save.Username"), "Mika")
