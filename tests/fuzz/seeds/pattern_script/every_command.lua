-- A pattern script that uses every method of `self`, in each of its forms, and every global.
local KINDS = {
    "red_bullet", "red_knife_bullet", "red_big_bullet", "red_bigger_bullet", "red_huge_bullet", "red_bullet_bullet",
    "red_semihuge_bullet", "warning_bullet", "image_bullet", "bigimage_bullet", "horn_bullet", "void_bullet",
    "void_knife_bullet", "void_big_bullet", "void_bigger_bullet", "void_semihuge_bullet", "void_huge_bullet",
}

local function parade(beat)
    local types = { "obj_blue_bullet", "obj_blue_big_bullet", "obj_big_cat", "obj_left_cat", "obj_right_cat" }
    local templates = { "obj_big_cat_go", "obj_fake_note_go", "obj_fake_note_go2", "obj_fake_note_go3" }
    for _, set in ipairs { "", "2", "3" } do
        for _, kind in ipairs(KINDS) do
            table.insert(types, "obj_" .. kind .. set)
            table.insert(templates, "obj_" .. kind .. "_go" .. set)
        end
    end
    for i, name in ipairs(types) do
        self.shotfromxy(beat, i % 6 * 0.9 - 2.25, 4.5 + math.floor(i % 24 / 6), 90, 0.1, assert(_G[name], name), false)
        self.destroy(beat + 1, _G[name])
    end
    for i, name in ipairs(templates) do
        self.shotfromxy_gameobject(beat + 2, i % 6 * 0.9 - 2.25, 6, 90, 8, assert(_G[name], name), false)
    end
end

local function shots(beat)
    local bulk, object = obj_red_bullet, obj_red_bullet_go
    self.shotfromxy(beat - 1, 2, 8, 0, 0, obj_blue_bullet, false)
    for _, source in ipairs { obj_boss, obj_blue_bullet } do
        for suffix, tag in pairs { [""] = bulk, _gameobject = object } do
            self["aimed" .. suffix](beat, source, obj_hitbox, 40, 4, tag, false)
            self["aimedxy" .. suffix](beat, source, obj_hitbox_target, 2, 0, 4, tag, true)
            self["shot" .. suffix](beat, source, 0, 4, tag)
            self["shotxy" .. suffix](beat, source, 3, 6, 0, 4, tag, true)
            self["direct" .. suffix](beat, source, 20, 4, tag, false)
        end
        self:shotxy_gameobject_lock(beat, source, -2, 6, 0, 4, object, false)
    end
    self.aimed_inactive(beat, obj_boss, obj_hitbox_target2, 40, 4, object, false)
    self.shotxy_inactive_lock(beat, obj_boss, 2, 6, 0, 4, object, false)
    self.aimedfromxy(beat, obj_hitbox_target3, 2, 8, 180, 4, bulk, false)
    for _, name in ipairs { "xy_gameobject", "relativexy_gameobject", "relativexy_inactive", "relativex_gameobject",
        "relativey_gameobject" } do
        self["aimedfrom" .. name](beat, obj_center_target, 2, 3, 180, 4, object, false)
    end
    self.shotfromxy_note(beat, 2, 9, -90, 4, obj_fake_note_go, false)
    self.shotfromxy_inactive(beat, -2, 9, -90, 4, object, false)
    self.shot_gameobject(beat, obj_boss, 90, 4, GetBulletObject(obj_horn_bullet_go, 3), false)

    self.bulletmod(beat + 1, 10, 3, bulk)
    self.bulletmod(beat + 1, 10, 3, obj_blue_bullet, true)
    self.bulletmod_angle(beat + 1, obj_boss, 10, 1, 1, bulk)
    self.bulletmod_homing(beat + 1, obj_dock_target, 180, 3, bulk)
    self.movexy_gameobject(beat + 2, -2, 7, 0, 5, bulk)
    self.set_bulletfade(beat + 2, 0.5, bulk)
    self.set_activefade(beat + 2, 0.5, bulk)
    self.set_bulletfade_GO(beat + 2, 0.9)
    self.destroy(beat + 3, bulk)
end

local function lasers(beat)
    self.laser(beat, obj_boss, -60, 30, true, "all")
    self.laser(beat, obj_boss, -120, 60, true, "all", true)
    self.laserfromxy(beat, -2.4, 10, -90, 30, true, "all")
    self.shortlaser(beat, obj_boss, 0, 30, 60, true, "short")
    self.shortlaserfromxy(beat, -1, 5, 0, 20, 75, true, "short")
    self.aimedlaser(beat, obj_boss, obj_hitbox, 15, 10, true, "all")
    self.aimedlaserfromxy(beat, 2.5, 9, obj_hitbox, 30, 10, true, "all", true)
    self.laseron(beat, "all")
    self.laseron(beat, 0.5, "short")
    self.lasermod(beat + 1, 2, "all")
    self.lasermod_target(beat + 1, obj_center_target, 90, 1, "short")
    self.laseroff(beat + 3, true, "all")
    self.laseroff(beat + 3, true, "short")
    for i, marker in ipairs { obj_warning_sign, obj_tutorial_arrow, obj_tutorial_circle } do
        self.spawn(beat, i - 2, 6, marker)
        self.destroy(beat + 3, marker)
    end
end

local function notes(beat)
    self.dashnote(beat)
    self.dashnote(beat, 2)
    self.dashnote(beat, -2, 5)
    self.dashnote(beat, 2, 5, 1)
    self.slashnote(beat, -1, 5, 135)
    self.slashnote(beat + 1, 1, 5, 45, 2)
    self.fake_slashnote(beat, 0, 6, 90, 2)
end

local function effects(beat)
    self.set_position(beat, obj_hitbox_target, 1, 4)
    self.set_position(beat, obj_boss, obj_center_target)
    self.set_sprite(beat, 0)
    self.play_animation(beat, "spin")
    self.set_fade(beat, 0.1)
    self.set_scroll(beat, 1.5, false)
    self.set_transparency(beat, 0.5)
    self.spellcard(beat, self.current_locale() == "ja" and "全部入り" or "The Works")
    self.spellcard_fade(beat + 2)
    self.traceb(beat, "effects")
    self.screenshot(beat)
    SetMod(beat, "drunk", math.clamp(math.round(PI, 1), 0, 1))
    EaseMod(beat, 2, "zoom", math.mod(5, 3), Ease.OutQuad)
    ShowQuestionText(beat, "Ready?")
    SetAnswers(beat, ";;;", 1)
    CheckAnswers(beat + 1, 0)
    HideQuestionText(beat + 2)
    SetTodaysFruit("Quince")
    SetObfuscatedFruitString("Qu??ce")
end

function InitCommand()
    Test()
    Trace(InWedge(0, 0, 1))
end

function CreateEasyPatterns()
    parade(0)
    shots(6)
    lasers(10)
    notes(18)
    effects(20)
end

local ended = false
function UpdateCommand()
    if not ended and GetSongBeat() > 24 and GetSongTime() > 0 then
        self.end_song(26)
        ended = true
    end
end
