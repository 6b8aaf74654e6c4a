/*
 * Draws a small status hint and, when opened, a table built straight from the control bindings, so
 * a new binding appears without a change here. Both windows take no input, which lets mouse and
 * touch reach the game beneath.
 */
#include "app/desktop/HelpOverlay.h"

#include <imgui.h>
#include <string>

#include "app/controls/ControlBindings.h"

namespace ak {
namespace {

// A string_view need not end in a null character, so the end is passed along.
void Cell(std::string_view text) { ImGui::TextUnformatted(text.data(), text.data() + text.size()); }

}  // namespace

void HelpOverlay::Draw(bool paused, bool silent) const {
    const ImGuiViewport* view = ImGui::GetMainViewport();
    const ImGuiWindowFlags bare = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs |
                                  ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings |
                                  ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;
    // The pivot (0, 1) pins the lower left corner, so the hint grows up and to the right; in a
    // 1280 x 720 view at the origin that corner sits at (8, 712).
    ImGui::SetNextWindowPos(ImVec2(view->Pos.x + 8, view->Pos.y + view->Size.y - 8), ImGuiCond_Always, ImVec2(0, 1));
    ImGui::SetNextWindowBgAlpha(0.45f);
    ImGui::Begin("##hint", nullptr, bare);
    ImGui::SetWindowFontScale(0.5f);
    std::string hint = "F1 keys";
    if (paused) hint += "   PAUSED (P)";
    if (silent) hint += "   no sound device";
    Cell(hint);
    ImGui::End();
    if (!open_) return;
    ImGui::SetNextWindowPos(ImVec2(view->Pos.x + view->Size.x * 0.5f, view->Pos.y + view->Size.y * 0.5f), ImGuiCond_Always,
                            ImVec2(0.5f, 0.5f));
    ImGui::SetNextWindowBgAlpha(0.88f);
    ImGui::Begin("Keys and controller (F1 closes)", nullptr,
                 ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoCollapse);
    ImGui::SetWindowFontScale(0.5f);
    // EndTable may be called only when BeginTable returned true, whereas End must follow Begin in
    // either case.
    if (ImGui::BeginTable("keys", 3, ImGuiTableFlags_RowBg | ImGuiTableFlags_BordersInnerV)) {
        ImGui::TableSetupColumn("Keys");
        ImGui::TableSetupColumn("Controller");
        ImGui::TableSetupColumn("Does");
        ImGui::TableHeadersRow();
        for (const ControlBinding& b : ControlBindings::All()) {
            ImGui::TableNextRow();
            ImGui::TableNextColumn();
            Cell(b.keys);
            ImGui::TableNextColumn();
            Cell(b.padButton.empty() ? "-" : b.padButton);
            ImGui::TableNextColumn();
            Cell(b.action);
        }
        ImGui::EndTable();
    }
    ImGui::End();
}

}  // namespace ak
