#pragma once

// The primary monitor's current video mode, or 0 (with a trace line) when there is none.
int PrimaryMonitorWidth();
int PrimaryMonitorHeight();
