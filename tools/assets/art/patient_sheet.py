"""Contact sheets: rigs put together from their drawings, for looking at the art."""
from __future__ import annotations

import math

from art_svg import PPU, f

from . import teeth
from .patients import NAMES, figure, module


def _mul(m, n):
    a, b, c, d, e, g = m
    a2, b2, c2, d2, e2, g2 = n
    return (a * a2 + c * b2, b * a2 + d * b2, a * c2 + c * d2, b * c2 + d * d2, a * e2 + c * g2 + e, b * e2 + d * g2 + g)


def _local(pos, rot, sx=1.0, sy=1.0):
    r = math.radians(-rot)     # SVG y points down
    c, s = math.cos(r), math.sin(r)
    return (c * sx, s * sx, -s * sy, c * sy, pos[0] * PPU, -pos[1] * PPU)


def rig_svg(parts, sprites, at, scale=1.0, extra=()):
    """parts: figure.Part list; sprites: resource path -> draw(); extra: (parent part, pic, pos, rot, sx, sy, order)."""
    root = _mul((1, 0, 0, 1, at[0] * PPU, -at[1] * PPU), (scale, 0, 0, scale, 0, 0))
    world = {}
    items = []
    for p in parts:
        parent = world[p.parent.split("/")[-1]] if p.parent else root
        world[p.name] = _mul(parent, _local(p.pos, p.rot))
        if p.sprite:
            pic = sprites[p.sprite]()[0]
            items.append((p.order, world[p.name], pic))
    for parent, pic, pos, rot, sx, sy, order in extra:
        items.append((order, _mul(world[parent], _local(pos, rot, sx, sy)), pic))
    out = []
    for _, m, pic in sorted(items, key=lambda i: i[0]):
        body = "\n".join(s.xml for s in pic.shapes)
        out.append(f'<g transform="matrix({" ".join(f(v) for v in m)})">{body}</g>')
    return out


def patient_items(name, at, open_mouth=True):
    """Both figures of a patient side by side: waiting figure left, treatment figure right."""
    mod = module(name)
    L = mod.LOOK
    wbase = f"Game/Characters/{name}/Walk/"
    gbase = f"Game/Characters/{name}/Game/"
    ws = {wbase + k: v for k, v in figure.waiting_sprites(L, mod).items()}
    gs = {gbase + k: v for k, v in figure.game_sprites(L, mod).items()}
    wparts = figure.waiting_parts(L, mod, wbase)
    gparts = figure.game_parts(L, mod, gbase)
    extra = []
    if open_mouth:
        for p in gparts:
            if p.name == "Mouth":
                p.sprite = gbase + "MouthOpen"
        for t in teeth.layout(L):
            pic = teeth.tooth_pic(t["sprite"].rsplit("/", 1)[1])
            extra.append(("MouthAnchor", pic, t["pos"], t["rot"], -1 if t["flipX"] else 1,
                          -1 if t["flipY"] else 1, 10))
    out = rig_svg(wparts, ws, (at[0] - 0.55, at[1] - 0.75))
    out += rig_svg(gparts, gs, (at[0] + 0.45, at[1] - 0.05), 0.5, extra)
    return out


def mouths_sheet(names=None, cols=5):
    """Every treatment figure with its mouth open and the teeth in, at the size of the game."""
    names = names or NAMES
    cw, ch = 1.6, 1.7
    rows = (len(names) + cols - 1) // cols
    W, H = cols * cw, rows * ch
    body = [f'<rect x="0" y="0" width="{f(W * PPU)}" height="{f(H * PPU)}" fill="#e4f6f1"/>']
    for i, n in enumerate(names):
        mod = module(n)
        L = mod.LOOK
        gbase = f"Game/Characters/{n}/Game/"
        gs = {gbase + k: v for k, v in figure.game_sprites(L, mod).items()}
        parts = figure.game_parts(L, mod, gbase)
        for p in parts:
            if p.name == "Mouth":
                p.sprite = gbase + "MouthOpen"
        extra = [("MouthAnchor", teeth.tooth_pic(t["sprite"].rsplit("/", 1)[1]), t["pos"], t["rot"],
                  -1 if t["flipX"] else 1, -1 if t["flipY"] else 1, 10) for t in teeth.layout(L)]
        from .patient_data import poses
        pose = poses(L, mod)[1]
        cx = (i % cols) * cw + cw / 2
        cy = -((i // cols) * ch + ch / 2)
        body += rig_svg(parts, gs, (cx, cy + pose["posY"] * 0.8), pose["scale"] * 0.8, extra)
    return _svg(W, H, 0, 0, body, 110)


def patients_sheet(names=None, cols=5):
    names = names or NAMES
    cw, ch = 2.2, 1.9
    rows = (len(names) + cols - 1) // cols
    cols = min(cols, len(names))
    W, H = cols * cw, rows * ch
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(W * PPU / 2)}" height="{f(H * PPU / 2)}" '
           f'viewBox="0 0 {f(W * PPU)} {f(H * PPU)}">',
           f'<rect x="0" y="0" width="{f(W * PPU)}" height="{f(H * PPU)}" fill="#fdf3e1"/>']
    for i, n in enumerate(names):
        cx = (i % cols) * cw + cw / 2
        cy = -((i // cols) * ch + ch / 2)
        out += patient_items(n, (cx, cy), open_mouth=i % 2 == 0 or len(names) == 1)
    out.append("</svg>\n")
    return "\n".join(out)


def _svg(W, H, x0, y1, body, px_per_unit=180):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(W * px_per_unit)}" height="{f(H * px_per_unit)}" '
            f'viewBox="{f(x0 * PPU)} {f(-y1 * PPU)} {f(W * PPU)} {f(H * PPU)}">\n' + "\n".join(body) + "\n</svg>\n")


def _door_xml(room, frame):
    """The doorway with the leaf's frame over it, as the game draws them."""
    return "\n".join(s.xml for pic in (room.door_inside_pic()[0], room.door_pic(frame)[0]) for s in pic.shapes)


def room_sheet(door_frame=8):
    """The whole waiting room with two patients of every group and the door."""
    from . import room
    full = room.room_pic()
    body = ["\n".join(s.xml for s in full.shapes)]
    body.append(f'<g transform="translate({f(room.DOOR_X * PPU)},{f(-room.DOOR_Y * PPU)})">'
                + _door_xml(room, door_frame) + "</g>")
    for g in room.room_data()["groups"]:
        for place, name in zip(g["places"], g["patients"][:2]):
            mod = module(name)
            wbase = f"Game/Characters/{name}/Walk/"
            ws = {wbase + k: v for k, v in figure.waiting_sprites(mod.LOOK, mod).items()}
            parts = figure.waiting_parts(mod.LOOK, mod, wbase)
            body += rig_svg(parts, ws, (g["pos"][0] + place[0], g["pos"][1] + place[1]))
    return _svg(room.WIDTH, 2.0, 0, 1.0, body, 90)


def door_sheet():
    from . import room
    body = []
    for i in range(9):
        body.append(f'<g transform="translate({f((0.4 + i * 0.75) * PPU)},{f(0.6 * PPU)})">'
                    + _door_xml(room, i) + "</g>")
    return _svg(6.8, 1.4, 0, 0.8, ['<rect x="0" y="-288" width="2448" height="504" fill="#ffe6b3"/>'] + body, 120)


def _place(pic, x, y, scale=1.0):
    return (f'<g transform="translate({f(x * PPU)},{f(-y * PPU)}) scale({f(scale)})">'
            + "\n".join(s.xml for s in pic.shapes) + "</g>")


def props_sheet():
    """Treatment room with chair, table and a seated patient; buttons, icon, effects, teeth, scans."""
    from . import effects, props, scan, ui
    from .patient_data import poses
    lay = props.treatment_layout()
    body = [_place(props.room_pic()[0], 2.3, -1.0)]
    ch, tb = lay["chair"]["poses"][1], lay["table"]["poses"][1]
    body.append(_place(props.chair_pic()[0], 2.3, -1.0 + ch["posY"], ch["scale"]))
    body.append(_place(props.table_pic()[0], 2.3 + lay["table"]["x"], -1.0 + tb["posY"], tb["scale"]))
    mod = module("Lion")
    L = mod.LOOK
    gbase = "Game/Characters/Lion/Game/"
    gs = {gbase + k: v for k, v in figure.game_sprites(L, mod).items()}
    pose = poses(L, mod)[1]
    gparts = figure.game_parts(L, mod, gbase)
    for p in gparts:
        if p.name == "Mouth":
            p.sprite = gbase + "MouthOpen"
    extra = [("MouthAnchor", teeth.tooth_pic(t["sprite"].rsplit("/", 1)[1]), t["pos"], t["rot"],
              -1 if t["flipX"] else 1, -1 if t["flipY"] else 1, 10) for t in teeth.layout(L)]
    body += rig_svg(gparts, gs, (2.3, -1.0 + pose["posY"]), pose["scale"], extra)
    x = 5.0
    for name in ui.BUTTONS:
        body.append(_place(ui.button_pic(name)[0], x, -0.3, 1.5))
        x += 0.5
    body.append(_place(ui.icon_pic()[0], 5.5, -1.1, 0.8))
    x = 4.9
    for k in effects.SPARKS:
        body.append(_place(effects.spark_pic(k)[0], x, -1.8, 1.5))
        x += 0.3
    for i in range(len(effects.BALLOONS)):
        body.append(_place(effects.balloon_pic(i)[0], 6.2 + i * 0.3, -0.6))
    x = 6.2
    for n in teeth.PICTURES:
        body.append(_place(teeth.tooth_pic(n), x, -1.3, 2))
        body.append(_place(teeth.hint_pic(n), x, -1.8, 2))
        x += 0.35
    for i, n in enumerate(("Bear", "Croco", "Penguin")):
        m = module(n)
        b, _ = scan.body_pic(m.LOOK, m)
        h, _ = scan.head_pic(m.LOOK, m)
        cx = 7.6 + i * 0.75
        body.append(f'<rect x="{f((cx - 0.35) * PPU)}" y="{f(0.1 * PPU)}" width="{f(0.7 * PPU)}" '
                    f'height="{f(1.2 * PPU)}" fill="#0f2a4a"/>')
        sd = scan.scan_data(n, i)
        hp, k = sd["headPos"], 0.7
        body.append(_place(b, cx, -1.0, k))
        body.append(_place(h, cx + hp[0] * k, -1.0 + hp[1] * k, k))
        sx, sy = (cx, -1.0) if sd["spotParent"] == "Body" else (cx + hp[0] * k, -1.0 + hp[1] * k)
        body.append(_place(scan.spot_pic()[0], sx + sd["spot"][0] * k, sy + sd["spot"][1] * k, k * scan.SCAN_K))
    return _svg(9.9, 2.0, 0, 0.0, ['<rect x="0" y="0" width="3564" height="720" fill="#fdf3e1"/>'] + body, 150)


def _sample(keys, t):
    if t <= keys[0][0]:
        return keys[0][1]
    for (t0, v0), (t1, v1) in zip(keys, keys[1:]):
        if t <= t1:
            return v0 + (v1 - v0) * (t - t0) / (t1 - t0 or 1)
    return keys[-1][1]


def posed(parts, anim, state, t):
    """The parts as an animator state would show them at time t (rotation and position tracks)."""
    import copy
    out = copy.deepcopy(parts)
    by = {p.name: p for p in out}
    for tr in anim["states"][state]["tracks"]:
        p = by.get(tr["target"].split("/")[-1])
        if not p or "keys" not in tr:
            continue
        v = _sample(tr["keys"], t)
        if tr["property"] == "rotation.z":
            p.rot = v
        elif tr["property"] == "position.x":
            p.pos = (v, p.pos[1])
        elif tr["property"] == "position.y":
            p.pos = (p.pos[0], v)
    return out


def poses_sheet(names):
    """Each waiting figure in Idle, Walk (two moments), Work and Happy."""
    body = []
    moments = [("Idle", 0.5), ("Walk", 0.15), ("Walk", 0.45), ("Work", 0.125), ("Happy", 0.25)]
    for row, name in enumerate(names):
        mod = module(name)
        wbase = f"Game/Characters/{name}/Walk/"
        ws = {wbase + k: v for k, v in figure.waiting_sprites(mod.LOOK, mod).items()}
        parts = figure.waiting_parts(mod.LOOK, mod, wbase)
        anim = figure.waiting_anim(mod.LOOK, mod, parts)
        for col, (state, t) in enumerate(moments):
            body += rig_svg(posed(parts, anim, state, t), ws, (0.5 + col, -(row + 1) * 1.0 + 0.05))
    return _svg(len(moments), len(names) * 1.0, 0, 0, body, 150)


def scans_sheet(names=None, cols=10):
    """Every patient's scan picture with its hidden spot."""
    from . import scan
    names = names or NAMES
    cw, ch = 0.9, 1.2
    rows = (len(names) + cols - 1) // cols
    W, H = cols * cw, rows * ch
    body = [f'<rect x="0" y="0" width="{f(W * PPU)}" height="{f(H * PPU)}" fill="#0f2a4a"/>']
    for i, n in enumerate(names):
        m = module(n)
        b, _ = scan.body_pic(m.LOOK, m)
        h, _ = scan.head_pic(m.LOOK, m)
        sd = scan.scan_data(n, i)
        cx = (i % cols) * cw + cw / 2
        cy = -((i // cols) * ch + ch * 0.7)
        hp = sd["headPos"]
        body.append(_place(b, cx, cy))
        body.append(_place(h, cx + hp[0], cy + hp[1]))
        sx, sy = (cx, cy) if sd["spotParent"] == "Body" else (cx + hp[0], cy + hp[1])
        body.append(_place(scan.spot_pic()[0], sx + sd["spot"][0], sy + sd["spot"][1], scan.SCAN_K))
    return _svg(W, H, 0, 0, body, 150)
