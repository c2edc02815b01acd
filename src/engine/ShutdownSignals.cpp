/*
 * Turns SIGINT and SIGTERM into a flag that the main loop polls on each pass.
 */
#include "engine/ShutdownSignals.h"

#include <csignal>

namespace
{
volatile std::sig_atomic_t signalled = 0;

extern "C" void OnShutdownSignal(int)
{
    // Setting a flag is among the few things a signal handler may do.
    signalled = 1;
}
}

void InstallShutdownSignals()
{
    std::signal(SIGINT, OnShutdownSignal);
    std::signal(SIGTERM, OnShutdownSignal);
}

bool ShutdownSignalled()
{
    return signalled != 0;
}
