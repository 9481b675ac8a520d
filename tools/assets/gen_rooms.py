"""The waiting room: wall tiles, the doorway, the door's nine frames and the room's layout data."""
from pathlib import Path

from art import room
from art.out import json_job, sprite_jobs


def jobs(root: Path):
    out = []
    for i in range(room.TILES):
        out += sprite_jobs(f"Game/ChoiseCharacter/Room/{i}", lambda i=i: room.tile_pic(room.room_pic(), i))
    out += sprite_jobs("Game/ChoiseCharacter/Door/Inside", room.door_inside_pic)
    for f in range(9):
        out += sprite_jobs(f"Game/ChoiseCharacter/Door/{f}", lambda f=f: room.door_pic(f))
    out.append(json_job("Game/ChoiseCharacter/room.json", room.room_data))
    return out
