/*
 * Lets the player change the controls from the pause menu. Show runs once a frame and draws either
 * a switch over the picture or the list of bindings. Choosing a slot in Row sets waiting, Capture
 * hands the next fitting press to Offer, and Offer binds it, refuses it, or sets pending to ask
 * whether to move it from another action. A wait and an open question never exist together. The
 * bindings themselves live in InputSystem and are saved after each change; Close drops the
 * unfinished state.
 */
#include "game/scenes/pause/ControlsPage.h"

#include "engine/input/InputSystem.h"
#include "game/options/ControlsFile.h"
#include "graphics/Fonts.h"
#include "ui/UiSystem.h"

#include <imgui.h>

#include <string>

namespace pause_menu
{
namespace
{
constexpr ImVec4 Clear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr ImVec4 Dim{0.5373f, 0.5059f, 0.5059f, 1.0f};
constexpr ImVec4 Warning{1.0f, 0.45f, 0.35f, 1.0f};
constexpr ImGuiWindowFlags Fixed = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                   ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings;

struct Group
{
    const char* title;
    ActionContext context;
};
// The list shows the groups in this order; an action whose context has no entry here gets no row.
constexpr Group Groups[] = {
    {"In flight", ActionContext::Flight},         {"At the station", ActionContext::Station},
    {"Camera (hold key)", ActionContext::Camera}, {"Screens and tutorials", ActionContext::Screens},
    {"Everywhere", ActionContext::Everywhere},
};
// One title per binding slot, in slot order: the key slots come before Bindings::PadSlot.
constexpr const char* ColumnTitles[] = {"Key", "Alternate", "Pad"};

bool IsPad(const Binding& binding)
{
    return binding.device == Binding::Device::PadButton || binding.device == Binding::Device::PadAxis;
}

// Compares each action's whole row, unlisted actions included, so one changed slot is enough to
// return false.
bool AllDefaults()
{
    const Bindings& now = InputSystem::Get().bindings;
    for (std::size_t a = 0; a < ActionCount; ++a)
        if (now.Of(static_cast<Action>(a)) != Bindings::Defaults().Of(static_cast<Action>(a)))
            return false;
    return true;
}

// A button in the pause menu's look: dark, a magenta frame when it matters.
bool MenuButton(const char* label, ImVec2 size, bool lit)
{
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.0f, 0.0f, 0.0f, 0.588f));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ImVec4(0.25f, 0.0f, 0.3f, 0.9f));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, Magenta);
    ImGui::PushStyleColor(ImGuiCol_Border, lit ? Magenta : ImVec4(1.0f, 1.0f, 1.0f, 0.35f));
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 1.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 2.0f);
    const bool clicked = ImGui::Button(label, size);
    // The counts must match the two style variables and four colours pushed above, or the look
    // leaks into whatever is drawn next.
    ImGui::PopStyleVar(2);
    ImGui::PopStyleColor(4);
    return clicked;
}
}

// Knows the buttons drawn since Show last cleared the map; other names give nullopt.
std::optional<Vec2f> ControlsPage::ButtonCentre(const std::string& name) const
{
    const auto it = buttonCentres.find(name);
    return it != buttonCentres.end() ? std::optional<Vec2f>(it->second) : std::nullopt;
}

// Draws a button and records its centre under a name that stays the same when the label changes,
// as it does for the pad or while a slot waits.
bool ControlsPage::Button(const std::string& name, const char* label, Vec2f size, bool lit)
{
    const bool clicked = MenuButton(label, ImVec2(size.x, size.y), lit);
    const ImVec2 low = ImGui::GetItemRectMin();
    const ImVec2 high = ImGui::GetItemRectMax();
    buttonCentres[name] = {(low.x + high.x) / 2.0f, (low.y + high.y) / 2.0f};
    return clicked;
}

// True if taking this binding away would leave an action that needs a key without one. Everything
// that is not a pad control counts as a key, mouse buttons included. With both key slots bound the
// count is 2 and one may go; with one bound it is 1 and must stay.
bool ControlsPage::LastNeededKey(Action action, const Binding& binding) const
{
    if (!NeedsAKey(action) || IsPad(binding) || !binding.Bound())
        return false;
    const Bindings::Row& row = InputSystem::Get().bindings.Of(action);
    int keys = 0;
    for (std::size_t slot = 0; slot < Bindings::PadSlot; ++slot)
        keys += row[slot].Bound();
    return keys <= 1;
}

// Also lowers the two flags this page raises in the input and UI systems, since the page updates
// them only while it is being shown. The unsaved flag is kept, so its warning is still there when
// the list is next drawn.
void ControlsPage::Close()
{
    listShown = false;
    waiting.reset();
    pending.reset();
    refusal.clear();
    padInList = false;
    InputSystem::Get().bindingCapture = false;
    UiSystem::Get().padNavigation.menuDrivesPad = false;
}

void ControlsPage::Show(const Panel& panel)
{
    buttonCentres.clear();
    const InputFrame& frame = InputSystem::Get().Frame();
    // X enters the list and B leaves it, but not during a wait or a question: there B may be the
    // control being bound. Going back to another input device leaves the list's pad mode as well.
    if (!frame.padInUse)
        padInList = false;
    else if (!padInList && frame.PadPressed(pad::X))
        listShown = padInList = focusList = true;
    else if (padInList && !waiting && !pending && frame.PadPressed(pad::B))
        padInList = false;
    UiSystem::Get().padNavigation.menuDrivesPad = padInList;
    // Tested each frame, so changed controls bring up the list even after Close has cleared
    // listShown.
    if (!AllDefaults())
        listShown = true;
    if (listShown)
    {
        SetHidden(ControlsPicture.name, true);
        // The list comes before Capture, so a slot chosen this frame raises bindingCapture in the
        // same frame.
        ShowList(panel);
        Capture();
        return;
    }
    // The picture has room at its top right, beside its title.
    const Vec2f at = panel.At(313.0f + 941.0f - 290.0f, ContentTop + 16.0f);
    // It starts 290 units left of 1254 and is 280 wide, so it ends at 1244, 10 units short of that
    // edge.
    const Vec2f size = panel.Size(280.0f, 56.0f);
    ImGui::SetNextWindowPos(ImVec2(at.x, at.y));
    ImGui::SetNextWindowSize(ImVec2(size.x, size.y));
    ImGui::PushStyleColor(ImGuiCol_WindowBg, Clear);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
    ImGui::Begin(ControlsSwitchWindow, nullptr, Fixed | ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoBackground);
    ImGui::SetWindowFontScale(panel.scale);
    {
        // The braces end the font's scope before the window ends.
        const FontScope font("KodeMono-SemiBold@26");
        if (Button("Change controls", frame.padInUse ? "Change controls (X)" : "Change controls", size, true))
            listShown = true;
    }
    ImGui::End();
    ImGui::PopStyleVar();
    ImGui::PopStyleColor();
}

void ControlsPage::ShowList(const Panel& panel)
{
    const float s = panel.scale;
    const Vec2f at = panel.At(313.0f, ContentTop + 8.0f);
    const Vec2f size = panel.Size(929.0f, 684.0f);
    ImGui::SetNextWindowPos(ImVec2(at.x, at.y));
    ImGui::SetNextWindowSize(ImVec2(size.x, size.y));
    ImGui::PushStyleColor(ImGuiCol_WindowBg, Clear);
    // The pad's navigation goes into the list (once: focusing it again would put the
    // navigation back on its first button every frame).
    if (focusList)
        ImGui::SetNextWindowFocus();
    focusList = false;
    ImGui::PushStyleColor(ImGuiCol_NavHighlight, Magenta);
    ImGui::Begin(ControlsListWindow, nullptr, Fixed | ImGuiWindowFlags_NoScrollbar);
    ImGui::SetWindowFontScale(s);
    ShowListContents(panel);
    ImGui::End();
    ImGui::PopStyleColor(2);
}

void ControlsPage::ShowListContents(const Panel& panel)
{
    const float s = panel.scale;
    const FontScope font("KodeMono-SemiBold@26");

    // What waits for the player, or how the page works.
    if (pending)
    {
        const std::string question = BindingName(pending->binding) + " is already " +
                                     std::string(InfoOf(pending->takenBy).label) + "'s. Move it to " +
                                     std::string(InfoOf(pending->slot.action).label) + "?";
        ImGui::TextColored(Warning, "%s", question.c_str());
        if (Button("Move it", "Move it", panel.Size(200.0f, 40.0f), true))
        {
            Bindings& bindings = InputSystem::Get().bindings;
            // Set is used directly here, so the file is not written with the control belonging to
            // neither action; the save in Bind below covers both changes.
            for (std::size_t slot = 0; slot < Bindings::Slots; ++slot)
                if (bindings.Of(pending->takenBy)[slot] == pending->binding)
                    bindings.Set(pending->takenBy, slot, Binding{});
            // Copied first, because the reset destroys the value that Bind still needs.
            const Pending moved = *pending;
            pending.reset();
            Bind(moved.slot, moved.binding);
        }
        ImGui::SameLine();
        if (Button("Leave it there", "Leave it there", panel.Size(260.0f, 40.0f), false))
            pending.reset();
    }
    else
    {
        // A refusal makes room for the prompt during a wait and returns if the wait is given up;
        // Bind and Close clear it.
        if (!refusal.empty() && !waiting)
            ImGui::TextColored(Warning, "%s", refusal.c_str());
        else
            ImGui::TextColored(Dim, "%s",
                               waiting     ? "Press a key, a mouse button or a pad control. Escape: leave it as it is."
                               : padInList ? "A: change a binding. B: back to the menu."
                                           : "Click a binding to change it; right click clears it.");
        // The picture shows the default controls only.
        if (AllDefaults())
        {
            if (Button("Picture", "Picture", panel.Size(200.0f, 40.0f), false))
                listShown = false;
            ImGui::SameLine();
        }
        if (Button("Reset to defaults", "Reset to defaults", panel.Size(300.0f, 40.0f), false))
        {
            InputSystem::Get().bindings = Bindings::Defaults();
            // Ends a wait in progress, so the next press does not change the fresh defaults.
            waiting.reset();
            // The defaults are already in force here; a failed save only means they are not kept
            // on disk.
            unsaved = !SaveControls();
        }
        if (unsaved)
        {
            ImGui::SameLine();
            ImGui::TextColored(Warning, "Not saved: they last until you quit.");
        }
    }
    ImGui::Spacing();

    // A zero size takes the rest of the window, so the rows scroll while the message and buttons
    // above stay put. NavFlattened lets the pad move between those buttons and the rows as if they
    // were one window.
    ImGui::BeginChild("##ControlsRows", ImVec2(0.0f, 0.0f), false, ImGuiWindowFlags_NavFlattened);
    const float columnWidth = 200.0f * s;
    ImGui::PushStyleColor(ImGuiCol_TableHeaderBg, ImVec4(0.25f, 0.0f, 0.3f, 0.8f));
    ImGui::PushStyleColor(ImGuiCol_TableRowBgAlt, ImVec4(1.0f, 1.0f, 1.0f, 0.03f));
    // Four columns: the action's name and the three slots. The slots take 3 x 200 = 600 of the
    // list's 929 units, and the name stretches over what is left.
    if (ImGui::BeginTable("##ControlsTable", 4, ImGuiTableFlags_SizingFixedFit | ImGuiTableFlags_RowBg))
    {
        ImGui::TableSetupColumn("Action", ImGuiTableColumnFlags_WidthStretch);
        for (const char* title : ColumnTitles)
            ImGui::TableSetupColumn(title, ImGuiTableColumnFlags_WidthFixed, columnWidth);
        ImGui::TableHeadersRow();
        for (const Group& group : Groups)
        {
            ImGui::TableNextRow();
            ImGui::TableNextColumn();
            ImGui::TextColored(Magenta, "%s", group.title);
            // Goes through all actions for each group, so rows within a group follow the order of
            // the Action values.
            for (std::size_t a = 0; a < ActionCount; ++a)
                if (ActionInfos[a].listed && ActionInfos[a].context == group.context)
                    Row(static_cast<Action>(a), columnWidth);
        }
        ImGui::EndTable();
    }
    ImGui::PopStyleColor(2);
    ImGui::EndChild();
}

void ControlsPage::Row(Action action, float columnWidth)
{
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    // Lowers the name to the text line of the framed buttons beside it.
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(std::string(InfoOf(action).label).c_str());
    const Bindings::Row& row = InputSystem::Get().bindings.Of(action);
    for (std::size_t slot = 0; slot < Bindings::Slots; ++slot)
    {
        ImGui::TableNextColumn();
        const bool isWaiting = waiting && waiting->action == action && waiting->slot == slot;
        const std::string name = BindingName(row[slot]);
        // ImGui hides what follows "##" but counts it in the button's identity, so several empty
        // slots can all read "-" and still be separate buttons.
        const std::string label = (isWaiting      ? std::string("...")
                                   : name.empty() ? std::string("-")
                                                  : name) +
                                  "##" + std::string(InfoOf(action).key) + std::to_string(slot);
        const std::string key = std::string(InfoOf(action).key) + "/" + std::to_string(slot);
        // An open question blocks new choices until it is answered.
        if (Button(key, label.c_str(), {columnWidth, 0.0f}, isWaiting) && !pending)
        {
            waiting = Slot{action, slot};
            waitedFrames = 0;
        }
        // ImGui's button answers to the left mouse button by default, so the right click is tested
        // apart. Clearing is a Bind with an empty binding, which also saves it.
        if (ImGui::IsItemHovered() && ImGui::IsMouseClicked(ImGuiMouseButton_Right) && !waiting && !pending)
        {
            if (LastNeededKey(action, row[slot]))
                refusal = std::string(InfoOf(action).label) + " needs a key: give it another before clearing this one.";
            else
                Bind({action, slot}, Binding{});
        }
    }
}

void ControlsPage::Capture()
{
    InputSystem& input = InputSystem::Get();
    // Set before the wait can end below, so the flag stays up through the frame whose press is
    // taken and drops at the next call.
    input.bindingCapture = waiting.has_value();
    // The frame of the click that chose the binding is not the control to bind.
    if (!waiting || waitedFrames++ == 0)
        return;
    const InputFrame& frame = input.Frame();
    // Escape gives up waiting; so does the pad's B for a key column, which no pad control fills.
    if (frame.Pressed(Key::Escape) || (waiting->slot != Bindings::PadSlot && frame.PadPressed(pad::B)))
    {
        waiting.reset();
        return;
    }
    // Escape has returned above, so it can never be bound; the pad's B gets here only for the pad
    // column. With nothing pressed the wait goes on.
    if (const std::optional<Binding> pressed = FirstPressedControl(frame))
        Offer(*pressed);
}

// Decides what becomes of a pressed control. Needs waiting to be set, as it reads the slot from
// it.
void ControlsPage::Offer(const Binding& binding)
{
    // Each column takes its own kind of control.
    const Slot slot = *waiting;
    // A key pressed for the pad column gives false != true and is ignored; the slot keeps waiting
    // for a control of its kind.
    if (IsPad(binding) != (slot.slot == Bindings::PadSlot))
        return;
    waiting.reset();
    if (const std::optional<Action> taken = InputSystem::Get().bindings.TakenBy(slot.action, binding))
    {
        // Moving the control would leave its present owner without a key, so the question is not
        // even asked.
        if (LastNeededKey(*taken, binding))
            refusal = BindingName(binding) + " is the only key " + std::string(InfoOf(*taken).label) +
                      " has; choose another.";
        else
            pending = Pending{slot, binding, *taken};
        return;
    }
    Bind(slot, binding);
}

// Puts a control into a slot, or empties the slot if the binding is unbound, and saves. It does
// not look at other actions: Offer and the "Move it" button settle those first.
void ControlsPage::Bind(const Slot& slot, const Binding& binding)
{
    refusal.clear();
    Bindings& bindings = InputSystem::Get().bindings;
    // A control the action already has in another slot moves rather than showing twice.
    for (std::size_t other = 0; other < Bindings::Slots; ++other)
        if (other != slot.slot && binding.Bound() && bindings.Of(slot.action)[other] == binding)
            bindings.Set(slot.action, other, Binding{});
    bindings.Set(slot.action, slot.slot, binding);
    // Follows the latest save only, so one that succeeds takes the warning away again.
    unsaved = !SaveControls();
}
}
