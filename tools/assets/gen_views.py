"""The SDK views' textures: white shapes (the code tints them) at the pixel
sizes their sprites' densities are made for, in the game's rounded style."""
from pathlib import Path

from build import Job

OUT = "Tambro/Views/Textures"
WHITE = "#ffffff"


def svg(w: int, h: int, body: str) -> str:
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'{body}</svg>\n')


def rect(size: int, radius: int) -> str:
    return svg(size, size, f'<rect x="0" y="0" width="{size}" height="{size}" rx="{radius}" fill="{WHITE}"/>')


def cross(cx: float, cy: float, r: float, width: float, colour: str) -> str:
    return (f'<path d="M{cx - r} {cy - r}L{cx + r} {cy + r}M{cx + r} {cy - r}L{cx - r} {cy + r}" '
            f'stroke="{colour}" stroke-width="{width}" stroke-linecap="round" fill="none"/>')


def closed_bg() -> str:
    return svg(100, 100, f'<circle cx="50" cy="50" r="48" fill="{WHITE}" fill-opacity="0.85"/>')


def closed_icon() -> str:
    return svg(100, 100, cross(50, 50, 20, 12, WHITE))


def closed_full() -> str:
    return svg(100, 100, f'<circle cx="50" cy="50" r="48" fill="{WHITE}"/>' + cross(50, 50, 19, 11, "#7a86b8"))


def music() -> str:
    note = ('<path d="M38 22L82 12V66" stroke="#ffffff" stroke-width="9" fill="none" stroke-linejoin="round"/>'
            '<path d="M38 22V76" stroke="#ffffff" stroke-width="9"/>'
            '<ellipse cx="28" cy="78" rx="14" ry="11" fill="#ffffff"/>'
            '<ellipse cx="72" cy="68" rx="14" ry="11" fill="#ffffff"/>')
    return svg(100, 100, note)


def sound() -> str:
    body = ('<path d="M14 38H32L56 18V82L32 62H14Z" fill="#ffffff" stroke="#ffffff" stroke-width="4" '
            'stroke-linejoin="round"/>'
            '<path d="M68 34Q78 50 68 66M78 24Q94 50 78 76" stroke="#ffffff" stroke-width="7" fill="none" '
            'stroke-linecap="round"/>')
    return svg(100, 100, body)


def badge(colour: str, rim: str, mark: str = "", w: int = 46, h: int = 46, cx: float = 23, cy: float = 23) -> str:
    """A round sticker on the corner of a game's icon, coloured (nothing tints it), 42 px across: at
    500 / 400 px per unit it stays inside the card's rounded corner."""
    return svg(w, h, f'<circle cx="{cx}" cy="{cy}" r="21" fill="#ffffff"/>'
                     f'<circle cx="{cx}" cy="{cy}" r="17.5" fill="{colour}" stroke="{rim}" stroke-width="2"/>' + mark)


def paid_badge() -> str:
    """A coin the list writes its sign on. The sign stands 0.012 left of and 0.007 below the badge's
    centre, which is 5.4 and 3.1 px here at the two densities' mean: the coin is drawn around it."""
    return badge("#ffb829", "#e0940a", w=58, h=52, cx=29 - 5.4, cy=26 + 3.1)


def number_button(face: str, edge: str) -> str:
    """A parental-gate button: a rounded face over its darker edge, with a soft highlight; 0.5 x 0.42 at 420 px/unit."""
    return svg(210, 176, f'<rect x="4" y="10" width="202" height="164" rx="40" fill="{edge}"/>'
                         f'<rect x="4" y="2" width="202" height="160" rx="40" fill="{face}"/>'
                         f'<rect x="24" y="14" width="162" height="44" rx="22" fill="#ffffff" fill-opacity="0.3"/>')


def game_top_bg() -> str:
    """The game top's tab: it stands on the screen's bottom edge, so only its top corners are round.
    It is placed a little past the screen's side, so 16 px each side stay clear."""
    tab = "M20 250V46Q20 6 60 6H220Q260 6 260 46V250Z"
    return svg(280, 250, f'<path d="{tab}" fill="#ffffff" stroke="#7fb2f0" stroke-width="8"/>')


TEXTURES = {
    "rect_180_angle_0": lambda: rect(180, 0),
    "rect_180_angle_34": lambda: rect(180, 34),
    "closed_bg": closed_bg,
    "closed_icon": closed_icon,
    "closed_full": closed_full,
    "switchBg": lambda: svg(200, 100, f'<rect x="2" y="2" width="196" height="96" rx="48" fill="{WHITE}"/>'),
    "switchPoint": lambda: svg(90, 90, f'<circle cx="45" cy="45" r="42" fill="{WHITE}"/>'),
    "music": music,
    "sound": sound,
    "butYellow": lambda: number_button("#ffc928", "#d99a00"),
    "butPink": lambda: number_button("#ff7bac", "#d44a80"),
    "butGreen": lambda: number_button("#6cd35a", "#3e9f31"),
    "gameTopBg": game_top_bg,
}


# The own network's ad views: the network's mark, the install buttons and the
# rating star, coloured (nothing tints them), at the pixel sizes of the corners
# their sprites are cut from.
AD_GREEN, AD_GREEN_EDGE, AD_GOLD, AD_MARK = "#3cb54a", "#2a8a36", "#ffc31f", "#5b6bb5"


def ad_mark() -> str:
    """228 x 40: a rounded badge with a play sign and three dots."""
    return svg(228, 40, f'<rect x="1" y="1" width="226" height="38" rx="19" fill="{AD_MARK}"/>'
                        f'<path d="M18 10L38 20L18 30Z" fill="#ffffff"/>'
                        + "".join(f'<circle cx="{70 + 40 * i}" cy="20" r="9" fill="#ffffff" fill-opacity="0.9"/>'
                                  for i in range(4)))


def ad_install_square() -> str:
    """256 x 256: a green rounded square with a white arrow down to a tray."""
    return svg(256, 256, f'<rect x="8" y="14" width="240" height="236" rx="56" fill="{AD_GREEN_EDGE}"/>'
                         f'<rect x="8" y="6" width="240" height="232" rx="56" fill="{AD_GREEN}"/>'
                         '<path d="M128 52V150M84 110L128 154L172 110" stroke="#ffffff" stroke-width="24" '
                         'stroke-linecap="round" stroke-linejoin="round" fill="none"/>'
                         '<path d="M72 186H184" stroke="#ffffff" stroke-width="22" stroke-linecap="round"/>')


def ad_install_wide() -> str:
    """300 x 100: a green pill under the install text."""
    return svg(300, 100, f'<rect x="4" y="10" width="292" height="86" rx="43" fill="{AD_GREEN_EDGE}"/>'
                         f'<rect x="4" y="4" width="292" height="86" rx="43" fill="{AD_GREEN}"/>'
                         '<rect x="30" y="12" width="240" height="24" rx="12" fill="#ffffff" fill-opacity="0.25"/>')


def ad_star() -> str:
    """110 x 100: a gold star with a darker rim."""
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = 50 if i % 2 == 0 else 21
        pts.append(f"{55 + r * math.cos(a):.2f},{54 + r * math.sin(a):.2f}")
    return svg(110, 100, f'<polygon points="{" ".join(pts)}" fill="{AD_GOLD}" stroke="#e09a00" '
                         'stroke-width="4" stroke-linejoin="round"/>')


TEXTURES.update({
    "vivuriDev": ad_mark,
    "bannerInstall": ad_install_square,
    "interInstallPortrait": ad_install_wide,
    "interStar": ad_star,
})

# The game list's badges.
TEXTURES.update({
    "isPayedGame": paid_badge,
    "isBestGame": lambda: badge("#ee5473", "#c93656", star(23, 24, 12.5, "#ffffff")),
})


# Flags of the table's languages, 120 x 80. A language of many countries gets
# a sign that names no single country of it.
FW, FH = 120, 80
RED, WHITE_F, BLUE, GREEN, YELLOW, BLACK = "#d52b1e", "#ffffff", "#0039a6", "#009a44", "#ffcd00", "#202020"


def stripes(colours, vertical=False, weights=None):
    weights = weights or [1] * len(colours)
    total, at, body = sum(weights), 0.0, ""
    for c, w in zip(colours, weights):
        size = (FW if vertical else FH) * w / total
        body += (f'<rect x="{at:.2f}" y="0" width="{size + 0.5:.2f}" height="{FH}" fill="{c}"/>' if vertical
                 else f'<rect x="0" y="{at:.2f}" width="{FW}" height="{size + 0.5:.2f}" fill="{c}"/>')
        at += size
    return body


def star(cx, cy, r, colour):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.4
        pts.append(f"{cx + rr * math.cos(a):.2f},{cy + rr * math.sin(a):.2f}")
    return f'<polygon points="{" ".join(pts)}" fill="{colour}"/>'


def nordic(field, outer, inner=None):
    body = f'<rect width="{FW}" height="{FH}" fill="{field}"/>'
    body += f'<rect x="30" y="0" width="20" height="{FH}" fill="{outer}"/><rect x="0" y="30" width="{FW}" height="20" fill="{outer}"/>'
    if inner:
        body += f'<rect x="35" y="0" width="10" height="{FH}" fill="{inner}"/><rect x="0" y="35" width="{FW}" height="10" fill="{inner}"/>'
    return body


FLAGS = {
    "0_af": lambda: f'<rect width="{FW}" height="{FH}" fill="{GREEN}"/><path d="M0 0L50 40L0 80Z" fill="{YELLOW}"/>'
                    f'<path d="M0 10L38 40L0 70Z" fill="{BLACK}"/>',
    "1_ar": lambda: stripes([GREEN, WHITE_F, BLACK]) + f'<path d="M0 0L40 40L0 80Z" fill="{RED}"/>',
    "7_cs": lambda: stripes([WHITE_F, RED]) + f'<path d="M0 0L60 40L0 80Z" fill="{BLUE}"/>',
    "10_en": lambda: f'<rect width="{FW}" height="{FH}" fill="#012169"/>'
                     f'<path d="M0 0L120 80M120 0L0 80" stroke="{WHITE_F}" stroke-width="16"/>'
                     f'<path d="M0 0L120 80M120 0L0 80" stroke="#c8102e" stroke-width="6"/>'
                     f'<path d="M60 0V80M0 40H120" stroke="{WHITE_F}" stroke-width="24"/>'
                     f'<path d="M60 0V80M0 40H120" stroke="#c8102e" stroke-width="14"/>',
    "14_fr": lambda: stripes(["#0055a4", WHITE_F, "#ef4135"], vertical=True),
    "15_de": lambda: stripes([BLACK, "#dd0000", "#ffce00"]),
    "16_el": lambda: stripes(["#0d5eaf", WHITE_F] * 4 + ["#0d5eaf"]) +
                     f'<rect width="44" height="44" fill="#0d5eaf"/><rect x="17" y="0" width="10" height="44" fill="{WHITE_F}"/>'
                     f'<rect x="0" y="17" width="44" height="10" fill="{WHITE_F}"/>',
    "20_id": lambda: stripes([RED, WHITE_F]),
    "21_it": lambda: stripes(["#009246", WHITE_F, "#ce2b37"], vertical=True),
    "22_ja": lambda: f'<rect width="{FW}" height="{FH}" fill="{WHITE_F}"/><circle cx="60" cy="40" r="24" fill="#bc002d"/>',
    "23_ko": lambda: f'<rect width="{FW}" height="{FH}" fill="{WHITE_F}"/><circle cx="60" cy="40" r="22" fill="#0047a0"/>'
                     f'<path d="M38 40A22 22 0 0 1 82 40A11 11 0 0 1 60 40A11 11 0 0 0 38 40Z" fill="#cd2e3a"/>',
    "26_no": lambda: nordic("#ba0c2f", WHITE_F, "#00205b"),
    "27_pl": lambda: stripes([WHITE_F, "#dc143c"]),
    "28_pt": lambda: stripes(["#006600", "#ff0000"], vertical=True, weights=[2, 3]) +
                     f'<circle cx="48" cy="40" r="16" fill="{YELLOW}"/>',
    "30_ru": lambda: stripes([WHITE_F, "#0039a6", "#d52b1e"]),
    "34_es": lambda: stripes(["#aa151b", "#f1bf00", "#aa151b"], weights=[1, 2, 1]),
    "36_th": lambda: stripes(["#a51931", WHITE_F, "#2d2a4a", WHITE_F, "#a51931"], weights=[1, 1, 2, 1, 1]),
    "37_tr": lambda: f'<rect width="{FW}" height="{FH}" fill="#e30a17"/><circle cx="46" cy="40" r="20" fill="{WHITE_F}"/>'
                     f'<circle cx="51" cy="40" r="16" fill="#e30a17"/>' + star(76, 40, 10, WHITE_F),
    "38_uk": lambda: stripes(["#0057b7", "#ffd700"]),
    "40_zh": lambda: f'<rect width="{FW}" height="{FH}" fill="#de2910"/>' + star(24, 22, 14, "#ffde00"),
    "41_zh": lambda: f'<rect width="{FW}" height="{FH}" fill="#8b1a1a"/>'
                     f'<rect x="8" y="8" width="104" height="64" rx="8" fill="none" stroke="#e8b84a" stroke-width="5"/>'
                     + star(60, 40, 18, "#e8b84a"),
}


def flag(draw) -> str:
    clip = f'<clipPath id="c"><rect width="{FW}" height="{FH}" rx="10"/></clipPath>'
    return svg(FW, FH, f'<defs>{clip}</defs><g clip-path="url(#c)">{draw()}</g>')


def jobs(root: Path):
    here = [Path(__file__)]
    out = [Job(f"{OUT}/{name}.svg", here, lambda o, d=draw: o.write_text(d())) for name, draw in TEXTURES.items()]
    out += [Job(f"Tambro/Views/Languages/iconFlag/{name}.svg", here, lambda o, d=draw: o.write_text(flag(d)))
            for name, draw in FLAGS.items()]
    return out
