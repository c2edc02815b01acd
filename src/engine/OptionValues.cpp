/*
 * Gives the shared player options the values they hold until something assigns them.
 */
#include "engine/OptionValues.h"

bool vfx = true;
float sfxVolume = 1.0f;
float musicVolume = 1.0f;
int colorBlindMode = 0;
bool epilepsyMode = false;
bool cameraFollow = false;
int uiScaleChoice = 0;
float colorFilterIntensity = 0.5f;
int stationBackgroundChoice = 0;
