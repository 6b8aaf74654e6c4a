/*
 * Polls the notice every frame and keeps the last text with its start time, so a single report
 * stays visible over many frames.
 */
#include "app/desktop/SaveNoticeOverlay.h"

#include <imgui.h>

namespace ak {

void SaveNoticeOverlay::Draw(double seconds) {
    if (std::optional<std::string> told = notice_.Poll()) {
        text_ = std::move(*told);
        // A newer notice replaces the text and restarts the time.
        shownAt_ = seconds;
    }
    // A notice told at 30 s is drawn up to 42 s.
    if (text_.empty() || seconds - shownAt_ > SHOWN_FOR) return;
    const ImGuiViewport* view = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(ImVec2(view->Pos.x + view->Size.x * 0.5f, view->Pos.y + 12), ImGuiCond_Always, ImVec2(0.5f, 0));
    ImGui::SetNextWindowBgAlpha(0.9f);
    ImGui::SetNextWindowSizeConstraints(ImVec2(0, 0), ImVec2(view->Size.x * 0.8f, view->Size.y * 0.5f));
    ImGui::Begin("##savenotice", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_AlwaysAutoResize |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav);
    ImGui::SetWindowFontScale(0.6f);
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1.0f, 0.82f, 0.3f, 1.0f));
    // Wrapping at 75 % keeps lines inside the 80 % width limit: 750 of at most 800 in a view 1000
    // wide.
    ImGui::PushTextWrapPos(view->Size.x * 0.75f);
    ImGui::TextUnformatted(text_.c_str());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
    ImGui::End();
}

}  // namespace ak
