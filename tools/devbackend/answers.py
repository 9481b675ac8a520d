"""The development backend's answers: edit these to try the game against other rules.

Every function returns a plain JSON value; the server encodes it (and gzips it when asked).
`base` is this server's own address, e.g. "http://127.0.0.1:8765".
"""

import json
import time

# Ad kinds (queue member "A") and ad networks (rule member "A").
BANNER, INTERSTITIAL, REWARD, GAME_TOP = 0, 1, 2, 3
CROSS_PROMOTION, TAMBRO_ADVERTISING, ADMOB, GAME_OFFERS = 0, 2, 3, 9
PRICE_HIGH = 2


def _block(name, size, title):
    return {"Y": "dev-" + name, "C": "/" + name, "S": "/%s/%s.png" % (size, name),
            "I": "/128x128/%s_icon.png" % name, "V": "/%s.mp4" % name,
            "T": title, "D": "A creative of the development backend"}


def _game(n, title, paid, best):
    return {"U": 400 + n, "A": GAME_OFFERS, "L": -1, "V": 0, "S": 0, "P": PRICE_HIGH,
            "T": title, "D": "Another game of ours", "I": "/256x256/game%d.png" % n,
            "C": "/game%d" % n, "Y": "dev-game%d" % n, "iP": paid, "iB": best}


def queues():
    """One queue per ad kind, like the stored default scenarios but with own-network creatives."""
    return [
        {"A": BANNER, "R": [
            {"U": 101, "A": CROSS_PROMOTION, "L": -1, "V": 0, "S": 38, "P": PRICE_HIGH,
             "B": [_block("banner_sun", "640x100", "Sunny Meadow"),
                   _block("banner_sea", "640x100", "Deep Blue Sea")]},
            {"U": 102, "A": ADMOB, "L": -1, "V": 0, "S": 38, "P": PRICE_HIGH}]},
        {"A": INTERSTITIAL, "R": [
            {"U": 201, "A": CROSS_PROMOTION, "L": -1, "V": 0, "S": 3, "P": PRICE_HIGH,
             "B": [_block("inter_zoo", "768x1024", "Zoo Day")]}]},
        {"A": REWARD, "R": [
            {"U": 301, "A": CROSS_PROMOTION, "L": -1, "V": 0, "S": 30, "P": PRICE_HIGH,
             "B": [_block("reward_train", "768x1024", "Little Train")]}]},
        {"A": GAME_TOP, "R": [_game(1, "Happy Farm", 0, 1), _game(2, "Space Kids", 1, 0),
                              _game(3, "Colour Fish", 0, 0)]},
    ]


def global_settings(base, kids_mode=1):
    return {"P": base + "/content/pic", "RD": base + "/content/click", "V": base + "/content/video",
            "SessionPeriod": 60, "K": kids_mode, "F": 0, "PV": "", "CR": 1,
            "Banner_IO_Screen_H": 100.0, "Banner_IO_Screen_W": 640.0, "Banner_Icon_H": 100.0,
            "Banner_Screen_H": 100.0, "Banner_Screen_W": 540.0,
            "Inter_Icon_H": 180.0, "Inter_Screen_H": 1024.0, "Inter_Screen_W": 768.0}


def reward(state):
    return {"I": False, "D": 20, "S": state.rewards, "N": 0}


def rate():
    return {"N": int(time.time()) + 3 * 24 * 3600, "Q": 7}


def init(base, state):
    return {"G": global_settings(base, state.kids_mode), "R": reward(state), "A": rate(), "Q": queues()}


def scenario(kind_text):
    """The queue of the asked kind; every queue for -99 (the kind "select")."""
    try:
        kind = int(kind_text)
    except (TypeError, ValueError):
        return {"Q": []}
    return {"Q": [q for q in queues() if kind == -99 or q["A"] == kind]}


def events(batch_text):
    """Accepts every record of the batch; a batch that is not a JSON array accepts none."""
    try:
        batch = json.loads(batch_text)
    except (TypeError, ValueError):
        return {"Result": 0}
    return {"Result": len(batch) if isinstance(batch, list) else 0}


def empty():
    return {}
