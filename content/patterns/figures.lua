-- The figures that patterns are composed of. docs/patterns.md lists them and their keys.
local F = { level = 1 }

local HOME = { 0, 7.85 }
local DOCK = { 0, 3.18 }
local TOP = 10
local HALF_WIDTH = 2.7
-- How close to the dock a bullet that spares it may pass: clear of the avatar for all but the huge kinds.
local DOCK_CLEARANCE = 0.5
local WIDENING_BEATS = 0.4
local CARD_BEATS = 6
-- Glides and sweeps advance in steps this long, which is less than a frame at most tempos.
local FINE_STEP = 1 / 32
local UNITS_PER_SECOND = 0.66 -- at a speed of 1
local GOLDEN_RATIO = (math.sqrt(5) - 1) / 2

local glides = {}
local beamCount = 0

-- Structure

function F.patterns(create)
    for level, name in ipairs { "Easy", "Normal", "Hard", "Overload" } do
        _G["Create" .. name .. "Patterns"] = function()
            F.level = level
            create()
        end
    end
end

function F.by(...)
    return (select(math.min(F.level, select("#", ...)), ...))
end

function F.section(song, name)
    for _, section in ipairs(song.sections) do
        if section.name == name then return section.from, section.to end
    end
    error("the song has no section '" .. name .. "'", 2)
end

function F.each(from, to, step, action)
    for i = 0, math.ceil((to - from) / step - 1e-6) - 1 do
        action(from + i * step, i)
    end
end

function F.side(i)
    return i % 2 == 0 and 1 or -1
end

function F.scatter(i)
    return (i + 1) * GOLDEN_RATIO % 1 * 2 - 1
end

-- A copy of a figure's keys with some of them changed.
local function with(figure, changes)
    return setmetatable(changes, { __index = figure })
end

-- The boss

local function bossAt(beat)
    local latest
    for _, glide in ipairs(glides) do
        if glide.beat <= beat and (not latest or glide.beat >= latest.beat) then latest = glide end
    end
    if not latest then return HOME end
    local share = (1 - math.cos(math.pi * math.min((beat - latest.beat) / latest.beats, 1))) / 2
    local from, to = latest.from, latest.to
    return { from[1] + (to[1] - from[1]) * share, from[2] + (to[2] - from[2]) * share }
end

function F.glide(f)
    local beats = math.max(f.beats or 2, FINE_STEP)
    table.insert(glides, { beat = f.beat, beats = beats, from = bossAt(f.beat), to = f.to or HOME })
    F.each(f.beat + FINE_STEP, f.beat + beats + FINE_STEP, FINE_STEP, function(beat)
        self.set_position(beat, obj_boss, table.unpack(bossAt(beat)))
    end)
end

function F.card(beat, english, japanese)
    self.spellcard(beat, self.current_locale() == "ja" and japanese or english)
    self.spellcard_fade(beat + CARD_BEATS)
end

function F.white(beat, beats, from, to)
    F.each(beat, beat + beats, FINE_STEP, function(at)
        self.set_fade(at, from + (to - from) * (at - beat) / beats)
    end)
    self.set_fade(beat + beats, to)
end

-- Bullets

local function headingOf(f)
    return f.angle or (f.aim and 0 or -90)
end

local function crossesDock(from, angle)
    local dx, dy = DOCK[1] - from[1], DOCK[2] - from[2]
    local cos, sin = math.cos(math.rad(angle)), math.sin(math.rad(angle))
    return dx * cos + dy * sin > 0 and math.abs(dx * sin - dy * cos) < DOCK_CLEARANCE
end

function F.shot(f)
    local form = f.object and "_gameobject" or ""
    local bullet, angle, speed = f.object or f.bullet or obj_red_bullet, headingOf(f), f.speed or 4
    local from = f.from or bossAt(f.beat)
    if type(from) ~= "table" then
        if f.aim then
            self["aimed" .. form](f.beat, from, obj_hitbox, angle, speed, bullet)
        else
            self["shot" .. form](f.beat, from, angle, speed, bullet)
        end
    elseif f.aim then
        self["aimedfromxy" .. form](f.beat, obj_hitbox, from[1], from[2], angle, speed, bullet)
    elseif f.threat or not crossesDock(from, angle) then
        self["shotfromxy" .. form](f.beat, from[1], from[2], angle, speed, bullet)
    end
end

local function inGap(f, angle)
    for _, gap in ipairs(f.gaps or {}) do
        if InWedge(angle, gap, f.gapWidth or 30) then return true end
    end
    return false
end

-- A ring whose speed is multiplied by reach(degrees round from its first bullet).
local function shapedRing(f, reach)
    for i = 0, f.count - 1 do
        local round = i * 360 / f.count
        local angle = headingOf(f) + round
        if not inGap(f, angle) then F.shot(with(f, { angle = angle, speed = (f.speed or 4) * reach(round) })) end
    end
end

function F.ring(f)
    shapedRing(f, function() return 1 end)
end

function F.polygon(f)
    local half = 180 / f.sides
    shapedRing(f, function(round) return math.cos(math.rad(half)) / math.cos(math.rad(round % (2 * half) - half)) end)
end

function F.flower(f)
    shapedRing(f, function(round) return 1 - (f.depth or 0.3) * math.abs(math.sin(math.rad(round * f.petals / 2))) end)
end

-- Where the i-th of count lies between 0 and 1; a single one is at `alone`.
local function share(i, count, alone)
    return count > 1 and i / (count - 1) or alone
end

function F.fan(f)
    local count = f.count or 1
    for i = 0, count - 1 do
        F.shot(with(f, { angle = headingOf(f) + (f.spread or 0) * (share(i, count, 0.5) - 0.5) }))
    end
end

function F.line(f)
    local fastest = f.speed or 4
    for i = 0, f.count - 1 do
        F.shot(with(f, { speed = fastest + ((f.slowest or fastest / 2) - fastest) * share(i, f.count, 0) }))
    end
end

function F.spiral(f)
    F.each(f.beat, f.beat + f.beats, f.step or 0.25, function(beat, i)
        F.ring(with(f, { beat = beat, count = f.arms or 1, angle = headingOf(f) + i * (f.turn or 13) }))
    end)
end

function F.sway(f)
    F.each(f.beat, f.beat + f.beats, f.step or 0.25, function(beat)
        local swing = (f.swing or 30) * math.sin(2 * math.pi * (beat - f.beat) / (f.period or 8))
        F.fan(with(f, { beat = beat, angle = headingOf(f) + swing }))
    end)
end

function F.rain(f)
    F.each(f.beat, f.beat + f.beats, f.step or 0.5, function(beat, i)
        local from = { F.scatter(i + math.floor(f.beat)) * HALF_WIDTH, TOP }
        F.shot(with(f, { beat = beat, from = from, angle = -90 + (f.slant or 0) }))
    end)
end

function F.wall(f)
    F.each(-HALF_WIDTH, HALF_WIDTH + 0.01, f.spacing or 0.3, function(x)
        if math.abs(x - f.gap) > (f.gapWidth or 1.4) / 2 then F.shot(with(f, { from = { x, TOP }, threat = true })) end
    end)
end

function F.slalom(from, to, step, f)
    F.each(from, to, step, function(beat, i)
        local gap, gapWidth = F.side(i) * F.by(1.1, 1, 0.9, 0.8), F.by(1.8, 1.5, 1.3, 1.1)
        F.wall(with(f, { beat = beat, gap = gap, gapWidth = gapWidth, speed = 5 }))
    end)
end

function F.row(f)
    for i = 0, f.count - 1 do
        local along = share(i, f.count, 0)
        local from = { f.from[1] + (f.to[1] - f.from[1]) * along, f.from[2] + (f.to[2] - f.from[2]) * along }
        F.shot(with(f, { beat = f.beat + (f.beats or 0) * i / f.count, from = from }))
    end
end

function F.wheel(f)
    for i = 0, f.count - 1 do
        local round = headingOf(f) + i * 360 / f.count
        local from = { f.at[1] + f.radius * math.cos(math.rad(round)), f.at[2] + f.radius * math.sin(math.rad(round)) }
        F.shot(with(f, { beat = f.beat + (f.beats or 0) * i / f.count, from = from, angle = round + (f.turn or 0) }))
    end
end

function F.mirrored(figure, f)
    local image = { angle = 180 - headingOf(f) }
    for _, key in ipairs { "from", "to", "at" } do image[key] = f[key] and { -f[key][1], f[key][2] } end
    for _, key in ipairs { "turn", "swing", "sweep" } do image[key] = f[key] and -f[key] end
    figure(f)
    figure(with(f, image))
end

function F.firework(f)
    local shell, beats = f.shell or obj_red_bigger_bullet3, f.beats or 2
    self.shotxy(f.beat - beats, obj_boss, f.at[1], f.at[2], 0, beats, shell, true)
    self.destroy(f.beat, shell)
    F.ring(with(f, { from = f.at }))
end

function F.freeze(f)
    self.bulletmod(f.beat, 0, 0, f.bullet)
    self.bulletmod(f.beat + f.beats, f.turn or 0, f.speed or 4, f.bullet)
end

-- Lasers, signs and notes

function F.beam(f)
    beamCount = beamCount + 1
    local name, from, width, beats = "beam" .. beamCount, f.from or obj_boss, f.width or 40, f.beats or 1
    local arguments = type(from) == "table" and { from[1], from[2] } or { from }
    if f.aim then table.insert(arguments, obj_hitbox) end
    for _, value in ipairs { headingOf(f), width, true, name, f.void or false } do
        table.insert(arguments, value)
    end

    local command = (f.aim and "aimedlaser" or "laser") .. (type(from) == "table" and "fromxy" or "")
    self[command](f.beat - math.max(f.warn or 2, WIDENING_BEATS), table.unpack(arguments))
    self.laseron(f.beat - WIDENING_BEATS, name)
    if f.sweep then
        F.each(f.beat, f.beat + beats, FINE_STEP, function(beat)
            self.lasermod(beat, f.sweep * FINE_STEP / beats, name)
        end)
    end
    self.laseroff(f.beat + beats, true, name)
end

function F.pillar(f)
    F.beam(with(f, { from = { f.x, TOP }, angle = -90 }))
end

function F.warn(f)
    self.spawn(f.beat - (f.beats or 2), f.at[1], f.at[2], obj_warning_sign)
    self.destroy(f.beat, obj_warning_sign)
end

function F.slash(beat, x, y, angle)
    self.slashnote(beat, x, y, angle, F.by(4, 3, 2))
end

function F.slashes(beat, step, marks)
    for i, mark in ipairs(marks) do
        if i <= F.by(2, 3, #marks) then F.slash(beat + (i - 1) * step, table.unpack(mark)) end
    end
end

-- A column crosses the field towards `side`, and has just passed the dock on `beat`, when the dash note says go.
function F.dash(f)
    local speed, start, passed = 3.5, -3, 0.7
    local beat = f.beat - (passed - start) / (speed * UNITS_PER_SECOND) * f.bpm / 60
    local column = with(f, { beat = beat, angle = 90 - f.side * 90, speed = speed, threat = true })
    F.each(1.9, F.by(3.8, 6.5), 0.22, function(y) F.shot(with(column, { from = { f.side * start, y } })) end)
    self.dashnote(f.beat, f.side * 1.9, DOCK[2])
end

-- Pictures

function F.trace(f)
    for i = 0, f.count - 1 do
        local x, y = f.shape(2 * math.pi * i / f.count)
        local angle = math.deg(math.atan2(y, x)) + (f.turn or 0)
        F.shot(with(f, { angle = angle, speed = (f.speed or 4) * math.sqrt(x * x + y * y) }))
    end
end

function F.stamp(f)
    local spacing = f.spacing or 0.2
    for row, text in ipairs(f.rows) do
        for column in text:gmatch("()#") do
            local from = { f.at[1] + (column - (#text + 1) / 2) * spacing, f.at[2] + (#f.rows - row) * spacing }
            F.shot(with(f, { from = from }))
        end
    end
end

-- Whole songs

function F.jabs(from, to, every, f)
    if not every then return end
    F.each(from + every / 2, to - 2, every, function(beat)
        self.play_animation(beat, "attack")
        local figure = f.slowest and F.line or F.fan
        figure(with(f, { beat = beat, aim = true }))
    end)
end

function F.named(english, japanese, attack)
    return function(from, to)
        F.card(from, english, japanese)
        attack(from, to)
    end
end

function F.layers(...)
    local attacks = { ... }
    return function(from, to)
        for _, attack in ipairs(attacks) do attack(from, to) end
    end
end

function F.score(song, attacks)
    F.patterns(function()
        for _, section in ipairs(song.sections) do
            local attack = attacks[section.name] or error("no attack for the section '" .. section.name .. "'")
            attack(section.from, section.to)
        end
    end)
end

function F.bow(from)
    self.play_animation(from, "spin")
end

return F
