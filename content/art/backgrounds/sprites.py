"""The story's backgrounds. Characters and the dialogue box cover the lower half, so the interest is kept high."""
from . import beyond, city, mall, theatre

SCENES = {
    "office": theatre.office,
    "officelounge": theatre.green_room,
    "officelocker": theatre.locker_room,
    "officestage": theatre.stage,
    "archive": theatre.archive,
    "street": city.street,
    "harbor": city.harbor,
    "marquee": lambda: city.marquee(morning=False),
    "dawn": lambda: city.marquee(morning=True),
    "rooftop": lambda: city.rooftop(morning=False),
    "sunrise": lambda: city.rooftop(morning=True),
    "mall": mall.atrium,
    "mallfood": mall.food_court,
    "mallarcade": mall.arcade,
    "flies": beyond.flies,
    "void": beyond.void,
}


def sprites():
    for name, paint in SCENES.items():
        yield f"backgrounds/{name}", paint().svg()
