"""The SDK screens' fonts for the scripts DejaVu lacks: Debian's Noto faces,
cut down to the characters the localisation table uses (fontTools' subsetter),
so that the shipped files stay small. Shaping data (GSUB, GPOS) is kept for
Arabic joining and Thai marks."""
from pathlib import Path

from build import Job

ROOT = Path(__file__).resolve().parents[2]
TABLE = ROOT / "resources/Tambro/Views/Languages/Localelanguage.txt"
# Texts of the screens that carry their own, beside the table.
OWN_TEXTS = [ROOT / "resources/Tambro/Views/Rate/RateTexts.json"]
TEXTS = [TABLE] + [p for p in OWN_TEXTS if p.exists()]
NOTO = Path("/usr/share/fonts/opentype/noto")
NOTO_TTF = Path("/usr/share/fonts/truetype/noto")

# resource name, source file, face in a collection, the code points it serves
FONTS = [
    ("NotoSansArabic", NOTO_TTF / "NotoSansArabic-Regular.ttf", 0,
     lambda c: 0x0600 <= c <= 0x06FF or 0x0750 <= c <= 0x077F or 0xFB50 <= c <= 0xFDFF or 0xFE70 <= c <= 0xFEFF),
    ("NotoSansThai", NOTO_TTF / "NotoSansThai-Regular.ttf", 0, lambda c: 0x0E00 <= c <= 0x0E7F),
    # One CJK face (simplified Chinese in the collection) also draws kana and Hangul.
    ("NotoSansCJK", NOTO / "NotoSansCJK-Regular.ttc", 2,
     lambda c: 0x3000 <= c <= 0x30FF or 0x3400 <= c <= 0x9FFF or 0xAC00 <= c <= 0xD7AF or 0xFF00 <= c <= 0xFFEF
     or 0x1100 <= c <= 0x11FF or 0x3130 <= c <= 0x318F),
]
# Spaces and punctuation a line of the script may hold.
COMMON = " .,!?:;()-\u060C\u061F\u00AB\u00BB"


def characters(serves) -> str:
    text = "".join(p.read_text(encoding="utf-8") for p in TEXTS)
    return "".join(sorted({ch for ch in text if serves(ord(ch))} | set(COMMON)))


def subset(source: Path, face: int, chars: str, out: Path):
    try:
        from fontTools import subset as fs
    except ImportError:  # a Python of its own (pyenv) beside Debian's python3-fonttools
        import sys
        sys.path.append("/usr/lib/python3/dist-packages")
        from fontTools import subset as fs
    from fontTools.ttLib import TTFont
    options = fs.Options()
    options.layout_features = ["*"]  # joining forms, marks, ligatures
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.hinting = False
    font = TTFont(str(source), fontNumber=face, lazy=False)
    sub = fs.Subsetter(options)
    sub.populate(text=chars)
    sub.subset(font)
    font.save(str(out))


def jobs(root: Path):
    out = []
    for name, source, face, serves in FONTS:
        chars = characters(serves)
        out.append(Job(f"Fonts/{name}.ttf", TEXTS + [source] if source.exists() else TEXTS,
                       lambda o, s=source, f=face, c=chars: subset(s, f, c, o), extra=chars))
    return out
