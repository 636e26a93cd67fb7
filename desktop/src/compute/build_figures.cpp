/*
 * Turns the engine's figure JSON for a request into FigureImage values. build_figures gets the
 * model through the accessor, asks engine_figures for the array text and hands it to read_figures.
 * read_figures parses that text, copies the four text members of each element and renders its SVG.
 */
#include "compute/build_figures.hpp"

#include "json/json.hpp"
#include "lib/engine_figures.hpp"

namespace qv::desk {

namespace {

std::string text_of(const JsonValue& figure, std::string_view key) {
  const JsonValue* v = figure.find(key);
  // A missing or non-string member gives an empty string.
  return v && v->is_string() ? v->as_string() : std::string();
}

}  // namespace

std::vector<FigureImage> build_figures(const act::Model& (*accessor)(), std::string_view request, bool dark,
                                       float scale, const FigureRenderer& render) {
  const act::Model& model = accessor();
  return read_figures(engine_figures(model.pack, request), dark, scale, render);
}

std::vector<FigureImage> read_figures(std::string_view array_text, bool dark, float scale,
                                      const FigureRenderer& render) {
  auto parsed = json_parse(array_text);
  std::vector<FigureImage> figures;
  const auto* array = std::get_if<JsonValue>(&parsed);
  // Unparsable text, or a top-level value that is not an array, gives no figures.
  if (!array || !array->is_array()) return figures;
  for (const auto& element : array->as_array()) {
    FigureImage f;
    f.svg = text_of(element, "svg");
    f.slug = text_of(element, "slug");
    f.title = text_of(element, "title");
    f.caption = text_of(element, "caption");
    // With an empty renderer, every figure keeps a null image.
    if (render) {
      if (auto image = render(f.svg, dark, scale)) f.image = std::make_shared<const RasterImage>(std::move(*image));
    }
    figures.push_back(std::move(f));
  }
  return figures;
}

}  // namespace qv::desk
