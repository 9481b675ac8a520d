package com.toothyzoo.dentist;

import org.libsdl.app.SDLActivity;

/** SDL's activity, loading the game's native libraries in link order. */
public class ToothyZooActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "main"};
    }
}
