"""Every tool, by its class name."""
from art.tools import brushes, handpieces, syringe, grippers, lights, gel, bottles, small

MODULES = [brushes, handpieces, syringe, grippers, lights, gel, bottles, small]


def figures():
    return [make() for m in MODULES for make in m.FIGURES]
