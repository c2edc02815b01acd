#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

// The one logging call. Every line goes to standard output and to "trace.log" in the save
// folder. Three forms: printf-style (cut to 1023 characters), already formatted text, and
// TraceFormat with "{}" placeholders.
#if defined(__GNUC__)
#define QUILLANE_PRINTF_FORMAT __attribute__((format(printf, 1, 2)))
#else
#define QUILLANE_PRINTF_FORMAT
#endif

void Trace(const char* format, ...) QUILLANE_PRINTF_FORMAT;
void Trace(const std::string& text);
void TraceText(std::string_view text);

template <typename... Args>
void TraceFormat(fmt::format_string<Args...> format, Args&&... args)
{
    TraceText(fmt::format(format, std::forward<Args>(args)...));
}
