from .look import Look

HORN = "#f6ecd6"
LOOK = Look(fur="#8c4f2e", light="#f4c4b4", head=(0.58, 0.55), jowl=0.08, ears="tall", ear_pos=(0.55, 0.18),
            ear_size=0.14, ear_tilt=70, muzzle=(0.44, 0.3, -0.24), nose="nostrils", nose_y=-0.12,
            nose_col="#b86f62", eyes=(0.23, 0.15), jaw=1, teeth={"side": "Incisor"}, limbs="hooves",
            paw_col="#3b2418", tail="tuft", tail_col="#3b2418", speed=1.3)


def behind_head(p, L):
    # curved horns
    for side in (-1, 1):
        p.smooth([(side * 0.3, 0.34), (side * 0.56, 0.44), (side * 0.7, 0.66), (side * 0.62, 0.7),
                  (side * 0.48, 0.54), (side * 0.26, 0.48)], HORN, tension=0.5)


def on_head(p, L):
    # curly forelock
    for x in (-0.1, 0.0, 0.1):
        p.circle(x, 0.48, 0.07, "#6e3a20", False)
