-- Professor Comet's six questions for each difficulty. The right answer comes first; the script deals the columns.
-- An answer has to fit on a note, and holds no comma or semicolon.
local function numbers(english, japanese, ...)
    return { en = { english }, ja = { japanese }, answers = { ... } }
end

local function sum(text, ...)
    return numbers(text, text, ...)
end

local function words(english, englishAnswers, japanese, japaneseAnswers)
    return { en = { english, answers = englishAnswers }, ja = { japanese, answers = japaneseAnswers } }
end

return {
    {
        sum("2 + 3 = ?", 5, 4, 6, 7),
        words("Which one is a star?", { "Sun", "Moon", "Mars", "Earth" }, "恒星はどれ？", { "太陽", "月", "火星", "地球" }),
        sum("9 - 6 = ?", 3, 2, 4, 15),
        numbers("How many play\nin a trio?", "トリオは何人？", 3, 4, 2, 5),
        sum("4 × 2 = ?", 8, 6, 2, 16),
        words("Which planet\nis red?", { "Mars", "Venus", "Earth", "Saturn" }, "赤い惑星は？", { "火星", "金星", "地球", "土星" }),
    },
    {
        sum("7 + 8 = ?", 15, 14, 16, 13),
        numbers("How many planets\ncircle the Sun?", "太陽系の惑星は\nいくつ？", 8, 7, 10, 12),
        sum("6 × 7 = ?", 42, 36, 48, 49),
        numbers("How many strings\nhas a violin?", "バイオリンの弦は\n何本？", 4, 5, 6, 3),
        sum("2, 4, 8, 16, ?", 32, 24, 20, 64),
        words("The largest planet?", { "Jupiter", "Saturn", "Earth", "Venus" }, "最大の惑星は？", { "木星", "土星", "地球", "金星" }),
    },
    {
        sum("13 × 4 = ?", 52, 42, 54, 48),
        numbers("Semitones\nin an octave?", "1オクターブは\n半音いくつ？", 12, 8, 7, 13),
        sum("3 + 4 × 5 = ?", 23, 35, 27, 60),
        numbers("Which is prime?", "素数はどれ？", 29, 27, 21, 33),
        sum("1, 1, 2, 3, 5, 8, ?", 13, 11, 12, 16),
        numbers("Keys on a piano?", "ピアノの鍵盤の数は？", 88, 76, 96, 64),
    },
    {
        sum("17 × 6 - 9 = ?", 93, 83, 103, 91),
        numbers("Which is prime?", "素数はどれ？", 97, 91, 87, 57),
        sum("144 ÷ 8 + 7 = ?", 25, 23, 19, 27),
        numbers("Sixteenth notes in\nthree bars of 3/4?", "3/4拍子の3小節に\n16分音符はいくつ？", 36, 48, 27, 32),
        sum("2, 6, 12, 20, 30, ?", 42, 40, 44, 36),
        numbers("Seconds for 90 beats\nat 120 BPM?", "BPM120で\n90拍は何秒？", 45, 40, 60, 75),
    },
}
