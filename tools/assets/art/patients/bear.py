from .look import Look

LOOK = Look(fur="#c07a45", light="#f3d3a6", ears="round", ear_size=0.19, speed=1.1)
