#pragma once

class Entity;
struct BuildState;
struct InputFrame;

// The build half of the player controller's frame: undo and redo, the rectangle drag, the
// turret shop and quick mount, turret aiming, and the current tool or the pencil. Sounds
// play where the cursor is.
void RunBuildTools(Entity& ship, BuildState& state, const InputFrame& input);
