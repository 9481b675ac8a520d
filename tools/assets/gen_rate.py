"""The rate dialog's art: its textures at the pixel sizes its sprites' densities
are made for, and its animal, a small bear drawn and rigged like the waiting
room's patients, with a looping wave ("Tambro/Views/Rate/Anime/anime")."""
import math
from pathlib import Path

from art.out import json_job, sprite_jobs
from art.patients import figure, module
from build import Job

OUT = "Tambro/Views/Rate/Textures"
ANIME = "Tambro/Views/Rate/Anime"
OUTLINE = "#5a3a2a"
GOLD, GOLD_EDGE = "#ffcf3a", "#e59a00"
GREEN, GREEN_EDGE = "#5cc94a", "#37962a"
ANIMAL = "Bear"
ANIMAL_SCALE = 0.5    # the waiting-room figure is too tall for the panel


def svg(w: int, h: int, body: str) -> str:
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'{body}</svg>\n')


def star_points(cx, cy, r_out, r_in, n=5, rot=-90.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return " ".join(pts)


def star() -> str:
    """A gold star, 80 x 80: 0.16 wide at 500 px/unit."""
    return svg(80, 80, f'<polygon points="{star_points(40, 43, 37, 16)}" fill="{GOLD}" stroke="{GOLD_EDGE}" '
                       f'stroke-width="4" stroke-linejoin="round"/>'
                       f'<polygon points="{star_points(36, 38, 12, 5)}" fill="#fff4c2"/>')


def star_sun() -> str:
    """Sun rays behind a star, 140 x 140, pale so that the turning does not flicker."""
    rays = ""
    for i in range(12):
        a = math.radians(i * 30)
        b = math.radians(i * 30 + 11)
        x1, y1 = 70 + 68 * math.cos(a), 70 + 68 * math.sin(a)
        x2, y2 = 70 + 68 * math.cos(b), 70 + 68 * math.sin(b)
        rays += f'<path d="M70 70L{x1:.2f} {y1:.2f}L{x2:.2f} {y2:.2f}Z" fill="#ffe68a" fill-opacity="0.75"/>'
    return svg(140, 140, rays + '<circle cx="70" cy="70" r="26" fill="#fff2b3" fill-opacity="0.8"/>')


def but_rate() -> str:
    """The rate button, 250 x 110: a green pill with a white star and an arrow to the store."""
    return svg(250, 110, f'<rect x="3" y="10" width="244" height="96" rx="46" fill="{GREEN_EDGE}"/>'
                         f'<rect x="3" y="3" width="244" height="96" rx="46" fill="{GREEN}"/>'
                         f'<rect x="26" y="12" width="198" height="26" rx="13" fill="#ffffff" fill-opacity="0.3"/>'
                         f'<polygon points="{star_points(92, 54, 30, 13)}" fill="#ffffff"/>'
                         '<path d="M142 54H186M170 36L188 54L170 72" stroke="#ffffff" stroke-width="11" '
                         'fill="none" stroke-linecap="round" stroke-linejoin="round"/>')


def but_closed() -> str:
    """The close button, 120 x 120: a red disc with a white cross."""
    return svg(120, 120, '<circle cx="60" cy="63" r="54" fill="#c8413a"/>'
                         '<circle cx="60" cy="58" r="54" fill="#ef5b52"/>'
                         '<path d="M40 38L80 78M80 38L40 78" stroke="#ffffff" stroke-width="14" '
                         'stroke-linecap="round"/>')


def like() -> str:
    """The like picture, 110 x 110: a thumb up in a heart-pink bubble."""
    thumb = ('<path d="M30 52H44V88H30Z" fill="#ffffff" stroke="#a33a5c" stroke-width="5" stroke-linejoin="round"/>'
             '<path d="M48 52L60 26Q64 18 70 24Q74 30 70 42L68 50H84Q92 52 90 60L84 84Q82 90 74 90H48Z" '
             'fill="#ffffff" stroke="#a33a5c" stroke-width="5" stroke-linejoin="round"/>')
    return svg(110, 110, '<circle cx="55" cy="57" r="52" fill="#d9507c"/>'
                         '<circle cx="55" cy="54" r="52" fill="#ff7aa3"/>' + thumb)


TEXTURES = {"star": star, "starSun": star_sun, "butRate": but_rate, "butClosed": but_closed, "like": like}


# -- the animal: the waiting room's figure of a patient, smaller, waving hello

def animal_parts(L, mod):
    parts = figure.waiting_parts(L, mod, ANIME + "/")
    body = next(p for p in parts if p.name == "Body")
    body.pos = (body.pos[0], body.pos[1] * ANIMAL_SCALE)
    return parts


def animal_rig(L, mod):
    rig = figure.rig_json(animal_parts(L, mod))
    for part in rig["parts"]:
        if part["name"] == "Body":   # the whole figure hangs under the body
            part["scale"] = [ANIMAL_SCALE, ANIMAL_SCALE]
    return rig


def animal_anim(L, mod):
    parts = animal_parts(L, mod)
    by = {p.name: p for p in parts}
    body_y, s = by["Body"].pos[1], ANIMAL_SCALE
    wave = figure.wave
    hello = figure._tracks(parts, [
        ("Body", "position.y", wave(1.6, body_y + 0.006, 0.006, 2, math.pi / 2)),
        ("Body", "scale.y", wave(1.6, s, 0.012 * s, 2)),
        ("ArmR", "rotation.z", wave(1.6, 140, 25, 2)),     # the raised arm waves
        ("ArmL", "rotation.z", wave(1.6, by["ArmL"].rot, 4)),
        ("Head", "rotation.z", wave(1.6, 0, 6)),
        ("Tail", "rotation.z", wave(1.6, 0, 18, 2))])
    return {"default": "Hello", "states": {"Hello": figure.state(1.6, hello)}, "triggers": {"Hello": "Hello"}}


def animal_jobs():
    mod = module(ANIMAL)
    L = mod.LOOK
    out = []
    for key, draw in figure.waiting_sprites(L, mod).items():
        out += sprite_jobs(f"{ANIME}/{key}", draw)
    out.append(json_job(f"{ANIME}/anime.rig.json", lambda: animal_rig(L, mod)))
    out.append(json_job(f"{ANIME}/anime.anim.json", lambda: animal_anim(L, mod)))
    return out


def jobs(root: Path):
    here = [Path(__file__)]
    out = [Job(f"{OUT}/{name}.svg", here, lambda o, d=draw: o.write_text(d())) for name, draw in TEXTURES.items()]
    return out + animal_jobs()
