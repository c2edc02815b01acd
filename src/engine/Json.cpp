/*
 * Narrows file numbers to float after bounding them: 1e300 becomes 1e15 with a trace line, NaN
 * silently becomes 0.
 */
#include "engine/Json.h"

#include "engine/Trace.h"

float BoundedFileNumber(double value)
{
    const double bounded = WritableNumber(value);
    if (bounded != value && !std::isnan(value))
        TraceFormat("[Error] The number {} read from a file is beyond what the game keeps; it is read as {}", value,
                    bounded);
    return static_cast<float>(bounded);
}
