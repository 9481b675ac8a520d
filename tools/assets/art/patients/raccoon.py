from .look import Look

MASK = "#3c3c48"
LOOK = Look(fur="#9a9aa8", light="#eeeef3", dark=MASK, head=(0.6, 0.52), jowl=0.2, ears="pointed",
            ear_pos=(0.4, 0.38), ear_size=0.16, inner_ear="#eeeef3", muzzle=(0.3, 0.22, -0.2), nose="round",
            nose_col=MASK, eyes=(0.23, 0.12), limbs="paws", paw_col=MASK, tail="ringed", speed=1.4)


def on_head(p, L):
    # white brows and the black mask across the eyes
    for side in (-1, 1):
        p.ellipse(side * 0.22, 0.3, 0.14, 0.06, L.light, False, rot=side * -12)
    p.smooth([(-0.5, 0.14), (-0.3, 0.26), (0.0, 0.16), (0.3, 0.26), (0.5, 0.14), (0.36, -0.04), (0.0, 0.02),
              (-0.36, -0.04)], MASK, False, tension=0.6)
