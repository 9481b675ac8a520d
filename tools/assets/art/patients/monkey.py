from .look import Look

LOOK = Look(fur="#8b5a3c", light="#f3cfa6", head=(0.56, 0.52), jowl=0.05, ears="side", ear_pos=(0.58, 0.04),
            ear_size=0.17, muzzle=(0.36, 0.27, -0.22), nose="nostrils", nose_y=-0.06, nose_size=0.6,
            nose_col="#6b3f28", eyes=(0.2, 0.12), cheeks=True, mouth=(0.8, 0.46), mouth_y=-0.36, jaw=0,
            tail="curl", speed=1.7)


def on_head(p, L):
    # the heart-shaped face
    for side in (-1, 1):
        p.ellipse(side * 0.18, 0.12, 0.2, 0.2, L.light, False)
    p.ellipse(0, -0.2, 0.38, 0.28, L.light, False)
    p.smooth([(-0.12, 0.5), (0.0, 0.62), (0.1, 0.5), (0.0, 0.45)], L.fur, tension=0.6)
