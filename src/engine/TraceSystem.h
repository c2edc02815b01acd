#pragma once

#include "engine/ISystem.h"

#include <fstream>
#include <mutex>
#include <string_view>

// Owns "trace.log" in the save folder: opened (truncated) on first use, closed at process
// exit. The Engine initialises it first but never lists or announces it.
class TraceSystem : public ISystem
{
public:
    static TraceSystem& Get();

    void WriteLine(std::string_view text);

private:
    TraceSystem();

    std::mutex mutex;
    std::ofstream file;
};
