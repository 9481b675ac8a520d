"""Every problem picture, by its problem class."""
from art.problems import on_teeth, in_mouth, repairs

MODULES = [on_teeth, in_mouth, repairs]


def sprites():
    out = [s for m in MODULES for s in m.SPRITES]
    for fig in figures():
        out += fig.sprites()
    return out


def single_sprites():
    return [s for m in MODULES for s in m.SPRITES]


def figures():
    return [make() for m in MODULES for make in m.FIGURES]
