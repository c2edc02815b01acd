#pragma once

#include <algorithm>
#include <cstddef>
#include <ctime>
#include <vector>

// The frame step and the clocks and figures the whole-flight benchmarks share.

constexpr float Dt = 1.0f / 60.0f; // one frame at 60 frames a second

inline double CpuSeconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// On a shared machine the wall clock also counts the time other processes held the core;
// this thread's own clock does not (nor the waits on the X server, nor the software
// renderer's worker threads).
inline double ThreadCpuSeconds()
{
    return CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
}

// All threads together: the software renderer's workers fill the pixels.
inline double ProcessCpuSeconds()
{
    return CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
}

inline double Median(std::vector<double> values)
{
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

inline double Percentile95(std::vector<double> values)
{
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(values.size() * 95 / 100);
    std::nth_element(values.begin(), at, values.end());
    return *at;
}
