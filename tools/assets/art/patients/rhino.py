from .look import Look

HORN = "#f3e7cf"
LOOK = Look(fur="#9aa3ae", light="#c9cfd6", jowl=0.15, ears="pointed", ear_pos=(0.42, 0.44), ear_size=0.13,
            muzzle=(0.42, 0.3, -0.24), nose="nostrils", nose_y=-0.12, nose_col="#5d636b", eyes=(0.25, 0.14),
            jaw=1, teeth={"side": "Incisor"}, limbs="hooves", paw_col="#6c737c", tail="tuft",
            tail_col="#6c737c", speed=1.0)


def on_face(p, L, features):
    # big horn on the snout, a small one above it
    p.smooth([(-0.11, -0.04), (0.11, -0.04), (0.05, 0.2), (0.0, 0.36), (-0.05, 0.2)], HORN, tension=0.4)
    p.smooth([(-0.06, 0.3), (0.06, 0.3), (0.0, 0.44)], HORN, tension=0.4)
