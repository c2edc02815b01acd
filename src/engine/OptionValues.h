#pragma once

// The player's options that other systems read; the options file and the pause menu keep
// them. mouseSensitivity and vSync live with the frame state, fullscreen with the window.
extern bool vfx;                    // "VFX": decorative screen effects allowed
extern float sfxVolume;             // "VolumeSFX", 0 to 1
extern float musicVolume;           // "VolumeMusic", 0 to 1
extern int colorBlindMode;          // "ColorblindMode": 0 off, 1 protanopia, 2 deuteranopia, 3 tritanopia
extern bool epilepsyMode;           // "EpilepsyMode": flashing effects suppressed
extern int uiScaleChoice;           // "UIScale": 0 Auto (from the monitor), else a percentage
extern bool cameraFollow;           // "CameraFollow": every camera turns the view with the player ship
extern float colorFilterIntensity;  // strength of the colour filter; for the run only, never saved
extern int stationBackgroundChoice; // the station backdrop: 0 default, 1 blank, 2 stars, 3 grid; for the run only
