#pragma once

#include <array>
#include <string_view>

struct CursorImage
{
    std::string_view name;
    std::string_view file; // in "Assets/Cursor/"
};

inline constexpr std::string_view CursorFolder = "Assets/Cursor/";

inline constexpr std::array<CursorImage, 10> CursorImages = {{
    {"cursorRectangle", "CURSOR_RECTANGLE.png"},
    {"cursorPencil", "CURSOR_PENCIL.png"},
    {"cursorCamera", "CURSOR_RMB_PRESSED_CAMERA.png"},
    {"cursorErase", "CURSOR_LMB_PRESSED_ERASE.png"},
    {"cursorNoBuild", "CURSOR_LMB_PRESSED_NOBUILD.png"},
    {"cursorBuild", "CURSOR_LMB_PRESSED_BUILD.png"},
    {"cursorPressed", "CURSOR_LMB_PRESSED.png"},
    {"cursorDefault", "CURSOR_DEFAULT.png"},
    {"cursorDelete", "CURSOR_DELETE.png"},
    {"cursorMove", "CURSOR_MOVE.png"},
}};

// The image path of a named cursor; the default cursor for an unknown name.
std::string CursorImagePath(std::string_view name);
