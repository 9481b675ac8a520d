from .look import Look

SHELL = "#7a9a3c"
PLATE = "#a5c257"
LOOK = Look(fur="#9ccf63", light="#e8f0b2", head=(0.55, 0.5), jowl=0.0, ears="none", muzzle=(0.3, 0.22, -0.2),
            nose="nostrils", nose_y=-0.07, nose_size=0.6, nose_col="#5c8a33", eyes=(0.21, 0.12),
            mouth=(0.78, 0.42), mouth_y=-0.32, jaw=2, teeth={"side": "Incisor", "front": "Incisor"},
            body=(0.5, 0.5), limbs="paws", tail="short", speed=0.6)


def behind_body(p, L):
    # the shell behind the body, with its plates
    rx, ry = L.body
    p.ellipse(0, 0.02, rx * 1.35, ry * 1.15, SHELL)
    for x, y in ((-0.55, 0.35), (0.55, 0.35), (-0.68, -0.2), (0.68, -0.2), (0.0, 0.5)):
        p.ellipse(x * rx, y * ry, rx * 0.2, ry * 0.18, PLATE, False)


def on_body(p, L):
    # belly plates
    rx, ry = L.body
    p.line([(-rx * 0.5, -ry * 0.05), (rx * 0.5, -ry * 0.05)], sw=0.012, opacity=0.5)
    p.line([(0, ry * 0.45), (0, -ry * 0.7)], sw=0.012, opacity=0.5)
