from .look import Look

BLACK = "#2d2d38"
LOOK = Look(fur="#ffffff", light="#ffffff", dark=BLACK, head=(0.6, 0.54), jowl=0.15, ears="none",
            ear_pos=(0.44, 0.4), ear_size=0.18, inner_ear="#4a4a58", muzzle=(0.3, 0.22, -0.2), nose="round",
            nose_col=BLACK, eyes=(0.23, 0.12), limbs="paws", limb_col=BLACK, belly=False, tail="short",
            speed=0.9)


def behind_head(p, L):
    dx, dy = L.ear_pos
    for side in (-1, 1):
        p.circle(side * dx, dy, L.ear_size, BLACK)


def on_head(p, L):
    # the eye patches
    for side in (-1, 1):
        p.ellipse(side * (L.eyes[0] + 0.02), L.eyes[1] - 0.02, 0.15, 0.19, BLACK, False, rot=side * 35)


def on_body(p, L):
    # the dark shoulder band
    rx, ry = L.body
    p.smooth([(-rx * 0.9, ry * 0.45), (0, ry * 0.2), (rx * 0.9, ry * 0.45), (rx * 0.6, ry * 0.9), (0, ry * 1.0),
              (-rx * 0.6, ry * 0.9)], BLACK, False, tension=0.6)
