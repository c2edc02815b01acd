#pragma once

#include "engine/Json.h"

#include <string>

// "Configs/Options.json" in the save folder: the player's options, one key per option.
inline constexpr const char* OptionsFileName = "Configs/Options.json";

// Reads the options file into the option variables and applies them. A missing file is
// written with the values as they stand. A file that is not JSON, or a key of the wrong
// type or out of range, is reported in the trace and that option keeps its default; the
// file is then written back whole, so the next start reads a sound file.
void LoadOptions();

// Writes every option, in the file's key order. A write that fails (a read-only file or
// folder, a full disk) leaves the old file as it was, is reported once in the trace with the
// system's reason, and returns false; the game goes on and the next save tries again.
bool SaveOptions();

// The option variables as the file holds them.
Json OptionsJson();

// The effect flags, group volumes and camera turn the options ask for: decorative effects
// on or off by "VFX", the sound groups at the clamped volumes, every camera turning with the
// ship or not by "CameraFollow".
void ApplyOptions();
