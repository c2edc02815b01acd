/*
 * Formats log lines and sends each to standard output first, then to the trace file.
 */
#include "engine/Trace.h"

#include "engine/TraceSystem.h"

#include <cstdarg>
#include <cstdio>

void Trace(const char* format, ...)
{
    char buffer[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    TraceText(buffer);
}

void Trace(const std::string& text)
{
    TraceText(text);
}

void TraceText(std::string_view text)
{
    // Written by length, since a string_view need not end in a null; percent signs in the text
    // stay literal.
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    TraceSystem::Get().WriteLine(text);
}
