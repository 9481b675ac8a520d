"""The treatment room, chair and table, sparks, balloons, the fade, the corner
buttons, the app icon and the scan pictures."""
from pathlib import Path

from art import effects, props, scan, ui
from art.out import json_job, sprite_jobs
from art.patients import all_patients


def jobs(root: Path):
    out = sprite_jobs("Game/Game/Room", props.room_pic) + sprite_jobs("Game/Game/Chair", props.chair_pic)
    out += sprite_jobs("Game/Game/Table", props.table_pic)
    for kind in effects.SPARKS:
        out += sprite_jobs(f"Game/Game/Particle/{kind}", lambda k=kind: effects.spark_pic(k))
    for i in range(len(effects.BALLOONS)):
        out += sprite_jobs(f"Game/Game/Particle/Balloon/{i}", lambda i=i: effects.balloon_pic(i))
    out += [json_job("Game/Game/Particle/Burst.rig.json", effects.burst_rig),
            json_job("Game/Game/Particle/Burst.anim.json", effects.burst_anim),
            json_job("Game/Game/Particle/Balloons.rig.json", effects.balloons_rig),
            json_job("Game/Game/Particle/Balloons.anim.json", effects.balloons_anim)]
    out += sprite_jobs("Game/Other/Fade", effects.fade_pic)
    for name in ui.BUTTONS:
        out += sprite_jobs(f"Game/UI/Button/{name}", lambda n=name: ui.button_pic(n))
    out += sprite_jobs("App/icon", ui.icon_pic)
    out += sprite_jobs("Game/Problem/Scan/Spot", scan.spot_pic)
    for i, name, mod in all_patients():
        b = f"Game/Characters/{name}/Scan"
        out += sprite_jobs(b + "/Body", lambda L=mod.LOOK, m=mod: scan.body_pic(L, m))
        out += sprite_jobs(b + "/Head", lambda L=mod.LOOK, m=mod: scan.head_pic(L, m))
        out.append(json_job(b + ".json", lambda n=name, i=i: scan.scan_data(n, i)))
    return out
