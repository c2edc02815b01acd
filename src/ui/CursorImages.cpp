/*
 * Looks up a cursor's image by its exact name.
 */
#include "ui/CursorImages.h"

#include <string>

std::string CursorImagePath(std::string_view name)
{
    for (const CursorImage& cursor : CursorImages)
        if (cursor.name == name)
            return std::string(CursorFolder) + std::string(cursor.file);
    // The table must keep its "cursorDefault" entry, or this call would repeat without end.
    return CursorImagePath("cursorDefault");
}
