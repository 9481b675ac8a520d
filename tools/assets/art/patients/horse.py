from .look import Look

MANE = "#5b3420"
LOOK = Look(fur="#bd6e3d", light="#f0c9a0", head=(0.5, 0.62), jowl=-0.1, ears="tall", ear_pos=(0.3, 0.5),
            ear_size=0.17, ear_tilt=12, muzzle=(0.42, 0.3, -0.28), nose="nostrils", nose_y=-0.13,
            nose_col="#6b3a22", eyes=(0.22, 0.16), mouth=(0.78, 0.46), mouth_y=-0.42, jaw=1,
            teeth={"side": "Incisor"}, limbs="hooves", paw_col="#4a2c1c", tail="fluffy", tail_col=MANE, speed=1.4)


def behind_head(p, L):
    # mane falling behind the head on both sides
    p.smooth([(-0.2, 0.62), (0.2, 0.64), (0.5, 0.3), (0.56, -0.2), (0.4, -0.1), (0.0, 0.3), (-0.4, -0.1),
              (-0.56, -0.2), (-0.5, 0.3)], MANE, tension=0.55)


def on_head(p, L):
    # white blaze and the forelock
    p.smooth([(-0.06, 0.3), (0.06, 0.3), (0.09, -0.02), (0.0, -0.08), (-0.09, -0.02)], "#fff6ea", False)
    p.smooth([(-0.2, 0.58), (0.0, 0.68), (0.2, 0.58), (0.12, 0.38), (0.0, 0.46), (-0.12, 0.36)], MANE,
             tension=0.6)
