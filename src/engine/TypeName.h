#pragma once

#include <string_view>

// The unqualified name of a class, as messages print it ("GraphicsSystem"), taken from
// the compiler's own signature text so it needs no RTTI demangling.
template <typename T>
constexpr std::string_view TypeName()
{
#if defined(_MSC_VER)
    std::string_view s = __FUNCSIG__;
    const auto begin = s.find("TypeName<") + 9;
    const auto end = s.rfind(">(void)");
#else
    std::string_view s = __PRETTY_FUNCTION__;
    const auto begin = s.find("T = ") + 4;
    const auto end = s.find_first_of(";]", begin);
#endif
    s = s.substr(begin, end - begin);
    for (std::string_view prefix : {"class ", "struct "})
        if (s.starts_with(prefix))
            s.remove_prefix(prefix.size());
    if (const auto colons = s.rfind("::"); colons != std::string_view::npos)
        s.remove_prefix(colons + 2);
    return s;
}
