"""Every song's banner."""
from typing import NamedTuple


class Banner(NamedTuple):
    top: str  # the sky's colours
    bottom: str
    accent: str  # the colour of the motifs and of the light behind the boss
    motifs: str  # names from motifs.py, from back to front
    zoom: float = 0.66
    drop: float = 0  # pixels by which the boss is lowered, to bring its face into the window


BANNERS = {
    # Grace
    "poler": Banner("#3a0d3a", "#a82a52", "#ffd84a", "spotlights confetti"),
    "on": Banner("#1c0a4a", "#8a1c8a", "#ff8ad8", "tiles spotlights stars"),
    "tokyo": Banner("#1a1450", "#e0588a", "#ffd98a", "moon skyline"),
    "sprig": Banner("#1a5a52", "#b8d86a", "#e8ffb0", "rays hills leaves"),
    "whatcat": Banner("#141838", "#3a3468", "#8aa0ff", "bricks moon notes", 0.72),
    "conflict": Banner("#5a0c3a", "#0c5a66", "#ffe65a", "rays meters", 0.68, 20),
    "sulyvahn": Banner("#12061e", "#5a1030", "#ff7a5a", "arches embers"),
    "gxx": Banner("#0a0838", "#4a2aa8", "#9ae8ff", "rings stars"),
    "annihilator": Banner("#2a0c0c", "#a83a14", "#ffb04a", "shelves embers", drop=-4),
    "cot": Banner("#2a0c4a", "#a82a4a", "#ffc8a0", "skyline embers", 0.6, 6),
    "tutorial": Banner("#0d2f3a", "#1f7a62", "#b8ffcf", "rings notes", drop=-6),

    # Sera
    "lmw": Banner("#2a2450", "#b8705a", "#ffd8a0", "meters notes", 0.7, 4),
    "human": Banner("#12083a", "#8a1c7a", "#5af0ff", "stars grid"),
    "fuse": Banner("#1e0610", "#8a1420", "#ffb84a", "spotlights embers"),
    "ikasu": Banner("#ffb86a", "#1c8ab8", "#e0fbff", "clouds waves", drop=-4),
    "lvl99": Banner("#1c3aa8", "#5ab8f0", "#c8ffb0", "tiles hills"),
    "rise": Banner("#f0a8c8", "#1c2c8a", "#ffffff", "rays clouds"),
    "lions": Banner("#6a0c24", "#c8283a", "#fff0d4", "tent confetti"),
    "upload": Banner("#06203a", "#0c6a7a", "#3ae8b0", "grid bubbles"),
    "syntax": Banner("#04121f", "#0d3a52", "#52ffc8", "tiles"),

    # Zadadu
    "brt": Banner("#2a0a1e", "#8c1f2f", "#ffb84a", "rings meters"),
    "halloween": Banner("#140a2e", "#4a1f6a", "#9cf07a", "moon arches"),
    "ember": Banner("#1e0a24", "#7a2a24", "#ffb84a", "skyline embers", drop=12),
    "recrudescence": Banner("#140f1e", "#4a2030", "#ff6a5c", "bricks embers"),
    "unknown": Banner("#0a0c24", "#2a3a5c", "#9ff0e6", "skyline clouds", drop=10),
    "parhelion": Banner("#1f5ab8", "#5fc88a", "#fff3b0", "rays clouds hills", drop=12),
    "valkyrius": Banner("#0a1440", "#1f6a7a", "#8fffe0", "stars spotlights clouds", drop=10),
    "tape": Banner("#24103f", "#b03a6a", "#ffb13d", "stars grid"),
    "wolf": Banner("#0b0c2c", "#4a2a6a", "#dfe6f2", "stars hills"),

    # Hakuno
    "fuli": Banner("#141a52", "#4a5ab0", "#bfe0ff", "stars waves", drop=-10),
    "harajuc": Banner("#7a3fb8", "#ff8fb8", "#fff3b0", "tent confetti", drop=-2),
    "bst": Banner("#1e1424", "#5c3a2c", "#ffcf8a", "shelves", drop=12),
    "margin": Banner("#4a2c3a", "#b8845c", "#fff0c8", "spotlights notes"),
    "1nput": Banner("#0f2a30", "#2a6a62", "#ffe2a0", "rays tiles"),
    "nulctrl": Banner("#0f0828", "#4a1470", "#3df0e0", "grid spotlights", drop=6),
    "diagram": Banner("#0a2052", "#1a4a9a", "#bfe6ff", "tiles rings", drop=10),
    "lure": Banner("#030818", "#0a3048", "#7df5e8", "spotlights bubbles", drop=6),
    "images": Banner("#2a1424", "#8a4a44", "#ffd9a0", "bricks stars"),

    # Joker
    "encore": Banner("#06281e", "#14704a", "#ffd84a", "rays confetti"),
    "true": Banner("#16063a", "#7a1470", "#3de0ff", "grid stars"),
    "mirror": Banner("#1a1444", "#5a52a0", "#dff3ff", "arches stars", drop=2),
    "quicksilver": Banner("#141a34", "#6a1f24", "#ff9a5c", "rays embers", drop=14),
    "insomnia": Banner("#070520", "#5a2a7a", "#ffd84a", "stars skyline", drop=12),
    "prowl": Banner("#101a44", "#2f5a8a", "#ffe9a8", "moon skyline"),
}
