#pragma once

// Which GL context the renderer's names belong to. The game makes one context, but a test or
// a benchmark may start it twice in one process, and a name made in the first context means
// nothing, or something else, in the second. What keeps GL names remembers the context it
// made them in and makes them again in a later one.
unsigned CurrentGlContext();
// Called once a newly made context is current.
void BeginGlContext();
// Called before the context goes.
void EndGlContext();
// Whether GL may be called now: a context is current. A headless engine has none; it
// updates the world and draws nothing.
bool GlReady();
