"""Sound synthesis, levels, clip files and voice lines for gen_sound.py."""
