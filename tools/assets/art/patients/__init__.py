"""The 19 patients, in E_Character order. Each has a module of its own name
(lower case) with LOOK and optional drawing hooks."""
import importlib

NAMES = ["Bear", "Camel", "Horse", "Penguin", "Rhino", "Snake", "Turtle", "Bull", "Panther", "Suslik",
         "Walrus", "Panda", "Raccoon", "Tiger", "Zebra", "Croco", "Hippo", "Lion", "Monkey"]


def module(name):
    return importlib.import_module(f"{__name__}.{name.lower()}")


def all_patients():
    return [(i, n, module(n)) for i, n in enumerate(NAMES)]
