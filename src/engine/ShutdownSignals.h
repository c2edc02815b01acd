#pragma once

// SIGINT and SIGTERM end the game the way the window's close button does: the current
// frame finishes and the ordinary shut-down runs, so nothing is lost.
void InstallShutdownSignals();
bool ShutdownSignalled();
