"""Every outfit's palette, cut, accessories and pose, by character and by the folder name that the game uses."""
from typing import NamedTuple, Optional

from .pen import WHITE
from .people import Pose


class Look(NamedTuple):
    """`colours` are those of the coat, its lining, the trim, the leather, the top and the skirt or trousers."""
    colours: str
    top: str
    bottom: str
    coat: Optional[str]
    sleeves: str
    head: tuple
    pose: Pose
    back: tuple = ()
    scarf: bool = False
    socks: Optional[float] = None  # where they begin, from 0 at the hip to 1 at the ankle
    pale_socks: bool = False
    shoes: str = "boots"
    gloves: Optional[str] = None

    main = property(lambda self: self.colours.split()[0])
    second = property(lambda self: self.colours.split()[1])
    trim = property(lambda self: self.colours.split()[2])
    dark = property(lambda self: self.colours.split()[3])
    inner = property(lambda self: self.colours.split()[4])
    lower = property(lambda self: self.colours.split()[5])
    sleeve_colour = property(lambda self: self.inner if self.coat in (None, "cape") else self.main)
    sock_colour = property(lambda self: WHITE if self.pale_socks else self.dark)
    shoe_colour = property(lambda self: self.main if self.shoes == "sneakers" else self.dark)


MINT = "#8ff0d4 #fbf8ff #ff7fb8 #33405e #33405e #fbf8ff"
MOON = "#2f44a8 #9fc4ff #ffe9a0 #262a66 #3a55c8 #3a55c8"
BLAZE = "#ff7043 #ffe0a8 #fff3d6 #34305c #fbf8ff #34305c"
DRIP = "#d9f03c #34384a #58ffb0 #34384a #34384a #4b5068"
SEPIA = "#c9a27a #f6e7cd {0} #6b4c42 #fff6e6 #8a6655"

LOOKS = {
    ("Grace", "Stage"): Look(
        "#f8f8ff #35c878 #ffd45e #2b3a56 #2b3a56 #2fb870", "tee", "pleats", "cropped", "long", ("sprig", "star"),
        Pose("sing microphone", "offer", "step", "bright", -3, 6), socks=0.33),
    ("Grace", "Attitude Mint"): Look(
        MINT, "tee", "shorts", "cropped", "wide", ("sprig", "shades"),
        Pose("hip", "peace", "wide", "wink", 3, -7), socks=0.62, pale_socks=True, shoes="sneakers"),
    ("Grace", "Summer Breeze"): Look(
        "#fff4c2 #b8f5d0 #ff9a6a #d9955c #fbf8ff #fbf8ff", "bodice", "dress", None, "puff", ("straw hat",),
        Pose("hang", "wave", "step", "joy", -3, 5), shoes="sandals"),
    ("Grace", "Reminiscence"): Look(
        SEPIA.format("#4fb878"), "blouse", "pleats", "cropped", "long", ("sprig", "ribbon"),
        Pose("heart", "carry microphone", "shy", "calm", 2, -5), socks=0.6, pale_socks=True, shoes="sneakers"),
    ("Grace", "Blue Moon"): Look(
        MOON, "bodice", "dress", None, "puff", ("sprig", "crescent"),
        Pose("sing microphone", "wave", "crossed", "tender", -2, 7), ("moon",), socks=0, pale_socks=True, gloves=WHITE),
    ("Grace", "Divine Judgment"): Look(
        "#ffe9a8 #ffe08a #f2b632 #b98a3e #fbf8ff #fbf8ff", "bodice", "gown", None, "wide", ("halo",),
        Pose("heart", "lift sword", "poised", "sly", 0, -3), ("angel wings",)),
    ("Sera", "Stage"): Look(
        "#e9eefc #3d8cf0 #ffb84a #2a3160 #2f3c7a #2a3160", "knit", "pleats", "long", "long", ("headphones",),
        Pose("listen", "carry detonator", "poised", "cool", 2, -5), socks=0),
    ("Sera", "Blue Moon"): Look(
        MOON, "bodice", "gown", None, "puff", ("crescent",),
        Pose("offer", "heart", "poised", "calm", -2, 5), ("moon",), gloves=WHITE),
    ("Sera", "Summer Splash"): Look(
        "#6fe0f5 #fbf8ff #ff7f8e #2f6fb8 #fbf8ff #2f6fb8", "tee", "shorts", "cropped", "puff", ("goggles",),
        Pose("sing pop", "hip", "crossed", "wink", 3, -5), ("swim ring",), shoes="sandals"),
    ("Sera", "Reminiscence"): Look(
        SEPIA.format("#4a90e0"), "blouse", "pleats", "long", "long", ("beret",),
        Pose("hug book", "hang", "shy", "calm", -1, 4), socks=0, shoes="sneakers"),
    ("Sera", "Attitude Mint"): Look(
        MINT, "knit", "trousers", "cropped", "wide", ("headphones", "shades"),
        Pose("point", "hip", "wide", "sly", -3, 5), shoes="sneakers"),
    ("Sera", "Dragon Maiden"): Look(
        "#27407e #e8566a #ffcf5e #232a58 #fbf8ff #2f56b0", "bodice", "gown", None, "wide", ("horns",),
        Pose("offer flame", "hip", "poised", "sly", 2, -4), ("dragon wings", "dragon tail")),
    ("Zadadu", "Stage"): Look(
        "#e23c4c #3a2c4a #ffc247 #3a2c4a #fbf8ff #4a3a62", "tee", "shorts", "cropped", "long", ("horned cap",),
        Pose("hip", "cheer", "wide", "bold", -3, 5), scarf=True),
    ("Zadadu", "Crimson Heat"): Look(
        "#b81f3c #ff9a3c #ff8a2e #34223c #34223c #34223c", "knit", "trousers", "long", "long", ("horns",),
        Pose("offer flame", "hip", "wide", "sly", 3, -6), ("flames",), gloves="#5a4468"),
    ("Zadadu", "Summer Blaze"): Look(
        BLAZE, "tee", "shorts", "festival", "wide", ("headband",),
        Pose("cheer fan", "hip", "step", "joy", 3, -6), shoes="sandals"),
    ("Zadadu", "Reminiscence"): Look(
        SEPIA.format("#e8605a"), "blouse", "shorts", "cropped", "long", ("peaked cap",),
        Pose("hang", "peace", "wide", "wink", -2, 6), scarf=True, socks=0.66, pale_socks=True, shoes="sneakers"),
    ("Zadadu", "No Name"): Look(
        "#5c5c74 #e6e6f2 #fbf8ff #2c2c40 #2c2c40 #3c3c52", "tee", "trousers", "hoodie", "long", ("peaked cap",),
        Pose("sing microphone", "hang", "wide", "sly", 2, -4), shoes="sneakers"),
    ("Zadadu", "Nuclear Drip"): Look(
        DRIP, "tee", "trousers", "long", "wide", ("horns", "goggles"),
        Pose("peace", "offer flame", "wide", "bold", -2, 5), ("flames",), shoes="sneakers"),
    ("Hakuno", "Stage"): Look(
        "#aeb9dc #56639e #58c9c0 #4a5286 #fbf8ff #e6eafa", "blouse", "dress", "cape", "long", ("glasses", "quill"),
        Pose("hug book", "offer friend", "shy", "calm", 1, -6), ("flock",), socks=0),
    ("Hakuno", "Stray Cat"): Look(
        "#f2b66e #fff3e0 #ff8fa8 #7a5a56 #fff3e0 #7a5a56", "tee", "shorts", "hoodie", "wide", ("glasses", "cat ears"),
        Pose("sing", "cheer", "step", "bright", -3, 8), ("cat tail",), socks=0.62, pale_socks=True, shoes="sneakers"),
    ("Hakuno", "Summer Stray"): Look(
        "#a8e6ff #fbf8ff #ffd45e #e0b48a #8fd8f5 #8fd8f5", "bodice", "dress", None, "puff",
        ("glasses", "cat ears", "flower"), Pose("hang", "sing pop", "shy", "joy", 2, -7), ("cat tail", "flock"),
        shoes="sandals"),
    ("Hakuno", "Reminiscence"): Look(
        SEPIA.format("#6fb8b0"), "blouse", "dress", "cape", "long", ("glasses", "beret"),
        Pose("wave", "hug book", "poised", "tender", -1, 5), socks=0, pale_socks=True),
    ("Hakuno", "Beatdown"): Look(
        "#ff5f8f #fbf8ff #ffe14a #3a3050 #3a3050 #3a3050", "tee", "pleats", "cropped", "long", ("glasses", "headband"),
        Pose("hip", "lift mallet", "wide", "sly", -3, 4), socks=0.36, shoes="sneakers", gloves="#ff8fb0"),
    ("Hakuno", "Black Cat Blaster"): Look(
        "#463a6e #ff9a3c #ff9a3c #3a3060 #fbf8ff #54468a", "blouse", "dress", "cape", "wide", ("glasses", "witch hat"),
        Pose("lift wand", "peace", "step", "wink", 2, -5), ("cat tail",), socks=0),
    ("Hitori", "Stage"): Look(
        "#5a44a8 #d8c4ff #ffb86a #3c3068 #3c3068 #3c3068", "knit", "pleats", "hoodie", "wide", ("hood",),
        Pose("dangle lantern", "heart", "shy", "quiet", 1, 5), socks=0),
    ("Hitori", "Black Heart"): Look(
        "#352c50 #a83c78 #ff5fa8 #2a2240 #453a68 #3c3260", "bodice", "dress", "cape", "wide", ("hood", "heart pin"),
        Pose("heart", "carry lantern", "crossed", "tender", -2, -5), ("flames",), socks=0),
    ("Hitori", "Summer Blaze"): Look(
        BLAZE.replace("#ff7043", "#8f6ae8"), "tee", "shorts", "festival", "wide", ("flower",),
        Pose("hang", "lift sparkler", "shy", "calm", -1, 6), shoes="sandals"),
    ("Hitori", "Nuclear Drip"): Look(
        DRIP, "tee", "trousers", "hoodie", "wide", ("hood", "goggles"), Pose("heart", "offer flame", "shy", "quiet"),
        shoes="sneakers"),
    ("Joker", "Stage"): Look(
        "#553c9c #d8367e #ffd84a #3a2c66 #c8952e #f4f0ff", "waistcoat", "trousers", "tails", "long",
        ("mask", "top hat"), Pose("carry cane", "lift cards", "crossed", "cool", 2, 5), shoes="shoes", gloves=WHITE),
}

# The second portraits that the wardrobe swaps to: the pose, then the face point and the scale that the screens expect.
ALTERNATES = {
    ("Grace", "Stage"): (Pose("point", "sing microphone", "wide", "wink", 3, -7), (485, 227), 0.98),
    ("Sera", "Stage"): (Pose("hip", "lift detonator", "crossed", "sly", -2, 5), (488, 193), 1),
    ("Zadadu", "Stage"): (Pose("peace", "peace", "step", "joy", 3, -7), (530, 192), 1),
    ("Hakuno", "Stage"): (Pose("wave", "hug book", "step", "joy", -2, 7), (515, 192), 1),
    ("Hakuno", "Stray Cat"): (Pose("peace", "sing", "shy", "wink", 2, -8), (385, 278), 1.6),
}
# Zadadu's outfits as Hitori wears them; the table has no line for these. The face point and the scale.
BORROWED = {("Hitori", "Summer Blaze"): ((432, 129), 1), ("Hitori", "Nuclear Drip"): ((500, 200), 1)}
