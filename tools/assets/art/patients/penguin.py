from .look import Look

BEAK = "#f7a233"
LOOK = Look(fur="#2f3a4d", light="#ffffff", head=(0.58, 0.55), jowl=0.05, ears="none", muzzle=(0, 0, 0),
            nose="none", eyes=(0.21, 0.14), mouth=(0.78, 0.46), mouth_y=-0.36, jaw_col=BEAK, jaw=2,
            body=(0.56, 0.56), limbs="flippers", paw_col=BEAK, leg_len=0.14, tail="none", speed=0.9)


def on_head(p, L):
    # the white face
    p.smooth([(0.0, 0.3), (0.2, 0.42), (0.44, 0.2), (0.44, -0.2), (0.2, -0.46), (-0.2, -0.46), (-0.44, -0.2),
              (-0.44, 0.2), (-0.2, 0.42)], "#ffffff", False, tension=0.6)


def on_face(p, L, features):
    # the orange beak over the mouth
    p.smooth([(-0.13, -0.02), (0.13, -0.02), (0.0, -0.16)], BEAK, tension=0.55)
    p.highlight(-0.03, -0.04, 0.04, 0.015, rot=0)
