from .look import Look

LOOK = Look(fur="#d9995a", light="#f7dcb0", head=(0.56, 0.52), jowl=0.28, ears="small", ear_pos=(0.36, 0.42),
            ear_size=0.16, muzzle=(0.3, 0.22, -0.18), nose="round", nose_col="#b65a54", nose_size=0.8,
            nose_y=-0.04, eyes=(0.21, 0.14), mouth=(0.78, 0.44), mouth_y=-0.34, jaw=2,
            teeth={"side": "Incisor"}, body=(0.5, 0.5), tail="fluffy", tail_col="#b87a40", speed=1.5)


def on_head(p, L):
    # light eye rings
    for side in (-1, 1):
        p.ellipse(side * L.eyes[0], L.eyes[1], 0.14, 0.16, L.light, False)


def on_mouth_closed(p, L, top):
    # the two big front teeth
    for x in (-0.032, 0.032):
        p.rect(x - 0.03, top - 0.14, 0.06, 0.09, "#fffdf6", sw=0.01, r=0.015)
