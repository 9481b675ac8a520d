from .look import Look

LOOK = Look(fur="#3d3b4f", light="#5e5b75", head=(0.6, 0.52), jowl=0.12, ears="pointed", ear_pos=(0.38, 0.38),
            ear_size=0.17, inner_ear="#e88aa0", muzzle=(0.32, 0.24, -0.2), nose="cat", nose_col="#f08aa0",
            nose_y=-0.06, eyes=(0.23, 0.13), iris="#c5dd4a", teeth={"side": "Canine"}, limbs="paws",
            tail="long", speed=1.6)


def on_face(p, L, features):
    for side in (-1, 1):
        for dy, ang in ((0.0, 0.04), (-0.04, -0.02)):
            p.line([(side * 0.18, -0.12 + dy), (side * 0.46, -0.08 + dy + ang * 3)], stroke="#d9d6ea", sw=0.01)
