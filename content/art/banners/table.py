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
    "tutorial": Banner("#0d2f3a", "#1f7a62", "#b8ffcf", "rings notes", drop=-6),

    # Sera
    "syntax": Banner("#04121f", "#0d3a52", "#52ffc8", "tiles"),

    # Zadadu
    "wolf": Banner("#0b0c2c", "#4a2a6a", "#dfe6f2", "stars hills"),

    # Hakuno

    # Joker
    "prowl": Banner("#101a44", "#2f5a8a", "#ffe9a8", "moon skyline"),
}
