"""What one patient looks like: the parameters of the shared figure drawing.

Sizes are in the units of the treatment figure (world units at scale 1: the
head is about 1.2 wide); the waiting-room figure is the same drawing scaled
down. A patient module sets LOOK and may define drawing hooks (see draw.py)."""
from __future__ import annotations

from dataclasses import dataclass, field

from art_svg import shade


@dataclass
class Look:
    fur: str                       # main colour
    light: str                     # muzzle, belly, inner ears
    dark: str = ""                 # paws, pattern; default: darker fur
    head: tuple = (0.6, 0.55)      # head radii
    jowl: float = 0.1              # >0 widens the cheeks, <0 narrows the chin
    ears: str = "round"            # round, pointed, tall, small, side, none
    ear_pos: tuple = (0.43, 0.4)   # from the head centre (x mirrored)
    ear_size: float = 0.18
    ear_tilt: float = 0.0          # degrees outwards
    inner_ear: str = ""            # default: light
    muzzle: tuple = (0.35, 0.26, -0.2)  # rx, ry, centre y; rx 0 = no muzzle patch
    muzzle_col: str = ""           # default: light
    nose: str = "round"            # round, cat, nostrils, none
    nose_col: str = "#4a2f27"
    nose_y: float = -0.06
    nose_size: float = 1.0
    eyes: tuple = (0.23, 0.13)     # x distance from the middle, y
    eye_size: float = 1.0
    iris: str = ""                 # coloured iris around the pupil
    cheeks: bool = True            # pink blush
    mouth: tuple = (0.8, 0.5)      # open mouth: inside width, height
    mouth_y: float = -0.38         # open mouth centre
    jaw_col: str = ""              # rim around the open mouth; default: muzzle colour
    jaw: int = 0                   # jaw form (see teeth.py)
    teeth: dict = field(default_factory=dict)  # tooth picture by slot kind: back, side, front
    body: tuple = (0.52, 0.48)     # torso radii
    neck: float = 0.0              # a neck lifts the head above the torso
    stance: str = "biped"          # waiting-room figure: biped (upright) or quadruped (the module
                                   # then gives waiting_body and waiting_parts)
    belly: bool = True
    limbs: str = "paws"            # paws, hooves, flippers, none
    limb_col: str = ""             # default: fur
    paw_col: str = ""              # hands and feet; default: limb colour
    leg_len: float = 0.28
    arm_len: float = 0.4
    tail: str = "short"            # short, long, tuft, ringed, curl, fluffy, none
    tail_col: str = ""
    speed: float = 1.2             # room scroll speed while walking (world units / s)
    scan_spot: str = "Head"        # where the scan's hidden spot sits: Head or Body

    def __post_init__(self):
        self.dark = self.dark or shade(self.fur, 0.6)
        self.inner_ear = self.inner_ear or self.light
        self.muzzle_col = self.muzzle_col or self.light
        self.jaw_col = self.jaw_col or self.muzzle_col
        self.limb_col = self.limb_col or self.fur
        self.paw_col = self.paw_col or self.limb_col
        self.tail_col = self.tail_col or self.fur
