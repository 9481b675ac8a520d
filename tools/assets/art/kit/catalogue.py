"""Plate, tray and progress bar."""
from art.kit import plate, progress


def sprites():
    return [plate.plate_sprite()]


def figures():
    return [plate.tray_figure(), progress.bar()]
