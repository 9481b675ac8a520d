from .look import Look

LOOK = Look(fur="#6cbf4f", light="#d8ee9a", dark="#3f8a35", head=(0.68, 0.46), jowl=0.06, ears="none",
            muzzle=(0, 0, 0), nose="nostrils", nose_y=0.02, nose_size=0.8, nose_col="#3f8a35",
            eyes=(0.26, 0.34), cheeks=True, mouth=(0.98, 0.46), mouth_y=-0.3, jaw=1, jaw_col="#8ed06c",
            teeth={"back": "Canine", "front": "Canine"}, tail="none", speed=1.2)


def behind_head(p, L):
    # eye bumps on top of the head
    for side in (-1, 1):
        p.circle(side * L.eyes[0], L.eyes[1], 0.17, L.fur)


def on_head(p, L):
    for x, y in ((-0.4, 0.05), (0.4, 0.05), (-0.12, 0.22), (0.12, 0.22)):
        p.circle(x, y, 0.035, L.dark, False)


def on_body(p, L):
    rx, ry = L.body
    for y in (0.3, 0.0, -0.3):
        p.line([(-rx * 0.45, y * ry), (rx * 0.45, y * ry)], sw=0.01, opacity=0.4)


def tail(p, L):
    # thick tapering tail with little spikes
    p.smooth([(0, 0.12), (0.3, 0.1), (0.55, 0.22), (0.62, 0.3), (0.5, 0.06), (0.25, -0.1), (0, -0.1)], L.fur,
             tension=0.5)
    for x, y in ((0.2, 0.13), (0.36, 0.16), (0.5, 0.24)):
        p.smooth([(x - 0.04, y - 0.02), (x, y + 0.06), (x + 0.04, y - 0.01)], L.dark, tension=0.3)
