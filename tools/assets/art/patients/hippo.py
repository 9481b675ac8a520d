from .look import Look

LOOK = Look(fur="#a58bc4", light="#efc9db", head=(0.62, 0.52), jowl=0.32, ears="small", ear_pos=(0.34, 0.46),
            ear_size=0.16, inner_ear="#efc9db", muzzle=(0.52, 0.32, -0.22), muzzle_col="#c3acd8",
            nose="nostrils", nose_y=-0.06, nose_size=1.2, nose_col="#6e5690", eyes=(0.22, 0.2),
            mouth=(0.94, 0.5), mouth_y=-0.4, jaw=1, jaw_col="#c3acd8", body=(0.58, 0.5), tail="short",
            speed=0.8)
