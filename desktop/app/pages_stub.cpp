// Stand-ins for the page contents until they are merged in: plain widgets
// enough to ask a question, see the answer and switch the theme. Weak, so
// that the real contents replace them when both are linked.
#include <imgui.h>

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>

#include "app_actions.hpp"
#include "app_texts.hpp"
#include "pages/pages.hpp"

namespace qv::app {

// Weak, so a strong top_bar_row linked into the program takes its place. The question is copied
// into a 512-byte buffer each frame; snprintf cuts longer text, and the text is written back only
// on an edit.
__attribute__((weak)) void top_bar_row(App& app, const Palette& palette) {
  // Palette channels run from 0 to 255, and ImVec4 wants 0 to 1.
  ImGui::TextColored(ImVec4(palette.accent.r / 255.0f, palette.accent.g / 255.0f, palette.accent.b / 255.0f, 1),
                     "TELVOR");
  ImGui::SameLine();
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%s", app.question_text.c_str());
  ImGui::SetNextItemWidth(500);
  if (ImGui::InputText("##ask", buffer, sizeof buffer)) app.question_text = buffer;
  ImGui::SameLine();
  if (ImGui::Button("Ask")) ask_question(app);
  ImGui::SameLine();
  if (ImGui::Button(app.dark ? "Light" : "Dark")) switch_theme(app);
  ImGui::SameLine();
  if (ImGui::Button("About")) app.show_about = true;
}

// Same buffer round trip as the question box, with 256 bytes.
__attribute__((weak)) void search_box(App& app, const Palette&) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, "%s", app.search_text.c_str());
  ImGui::SetNextItemWidth(-1);
  if (ImGui::InputText("##search", buffer, sizeof buffer)) app.search_text = buffer;
}

__attribute__((weak)) void central_scroll_area(App& app, const Palette& palette) {
  ImGui::BeginChild("##central_scroll");
  // The column body gets the child's whole width, starting at offset zero.
  column_body(app, palette, 0.0f, ImGui::GetContentRegionAvail().x);
  ImGui::EndChild();
}

__attribute__((weak)) void column_body(App& app, const Palette&, float, float) {
  const CapabilityPage* page = capability_page(app);
  // Without a capability page there is only the program's title to show.
  if (page == nullptr) {
    ImGui::TextUnformatted(app_title().c_str());
    return;
  }
  ImGui::TextUnformatted(page->display_name.c_str());
  if (page->computing) ImGui::TextUnformatted("Computing...");
  // Nothing more to show until a result exists, even while computing.
  if (!page->result) return;
  ImGui::Text("%s %s", page->result->outcome.c_str(), page->result->message.c_str());
  for (const auto& row : page->result->rows)
    ImGui::Text("%s = %s %s", row.name.c_str(), row.text.c_str(), row.unit.c_str());
  for (const auto& shown : page->shown_figures) {
    // Figures without an image or without a texture take no space.
    if (!shown.texture.present() || !shown.figure.image) continue;
    // Drawn at half their pixel size, e.g. an 800×600 image shows as 400×300.
    ImGui::Image(shown.texture.id(), ImVec2(shown.figure.image->width / 2.0f, shown.figure.image->height / 2.0f));
  }
}

__attribute__((weak)) void about_text(const Palette&) { ImGui::TextUnformatted(app_title().c_str()); }

__attribute__((weak)) void show_model_page(App&, const Palette&, std::string_view) {}

// Each figure with an image is uploaded as an RGBA texture; figures without one get an empty
// FigureTexture, and the order is kept. The GL calls need the window's context to be current.
__attribute__((weak)) std::vector<ShownFigure> upload_figure_textures(std::vector<qv::desk::FigureImage> figures) {
  std::vector<ShownFigure> shown;
  for (auto& figure : figures) {
    FigureTexture texture;
    if (figure.image) {
      GLuint name = 0;
      glGenTextures(1, &name);
      glBindTexture(GL_TEXTURE_2D, name);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      // Rows are read tightly packed, with no padding assumed at their ends.
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(figure.image->width),
                   static_cast<GLsizei>(figure.image->height), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   figure.image->pixels.data());
      // The texture name now belongs to the FigureTexture, which deletes it when the shown figure
      // is dropped.
      texture = FigureTexture(name);
    }
    shown.push_back(ShownFigure{std::move(figure), std::move(texture)});
  }
  return shown;
}

}  // namespace qv::app
