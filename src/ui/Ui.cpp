#include "ui/Ui.h"

void WriteUiKeys(Json& j, const Ui& ui)
{
    j["imguiName"] = ui.imguiName;
    j["size"] = ui.size;
    j["pos"] = ui.pos;
}

void ReadUiKeys(const Json& j, Ui& ui)
{
    ReadIfPresent(j, "imguiName", ui.imguiName);
    ReadIfPresent(j, "size", ui.size);
    ReadIfPresent(j, "pos", ui.pos);
}
