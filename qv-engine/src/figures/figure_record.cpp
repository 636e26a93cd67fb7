/*
 * Wraps a figure's content into a complete standalone SVG document and appends it to a result list
 * capped at kMaxFigures. push_figure builds an id from the slug base and the figure's 1-based
 * position, and substitutes it for the CLIPID placeholder in the body. It then writes the shared
 * style sheet, an escaped title and description tied to the root by aria attributes, and the body.
 * The caption is the content's description followed by the text caption_suffix builds from the
 * inputs.
 */
#include "figures/figure_record.hpp"

#include "figures/escape_xml.hpp"
#include "figures/figure_labels.hpp"
#include "figures/figure_values.hpp"

namespace qv::figures {

namespace {

// The desktop lightens the three greys #85828f, #7f7c8a and #8a8794 for its
// dark theme by replacing these exact texts.
constexpr std::string_view kStyleSheet =
    ".qvp-g{stroke:#8a879455;stroke-width:1}"
    ".qvp-f{fill:none;stroke:#8a8794}"
    ".qvp-t{fill:#85828f;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:14px}"
    ".qvp-l{fill:#7f7c8a;font-size:15px;font-weight:600}"
    ".qvp-c{fill:none;stroke:#e0306f;stroke-width:2.6;stroke-linejoin:round;stroke-linecap:round}"
    ".qvp-c2,.qvp-c3,.qvp-c4{fill:none;stroke-width:2.4;stroke-linejoin:round;stroke-linecap:round}"
    ".qvp-c2{stroke:#18a874}"
    ".qvp-c3{stroke:#7a5cf0}"
    ".qvp-c4{stroke:#8a8794;stroke-width:1.8}"
    ".qvp-m{fill:#18a874;stroke:#8a8794;stroke-width:1}"
    ".qvp-mt{fill:#18a874;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:15px;font-weight:600}"
    ".qvp-d{fill:#e0306f}"
    ".qvp-d2{fill:#18a874}"
    ".qvp-d3{fill:#7a5cf0}"
    ".qvp-d4{fill:#8a8794}"
    ".qvp-b{fill:#e0306f99}"
    ".qvp-b2{fill:#18a87499}"
    ".qvp-b3{fill:#7a5cf099}"
    ".qvp-b4{fill:#8a879473}"
    ".qvp-s{fill:#e0306f40}"
    ".qvp-s2{fill:#18a87440}"
    ".qvp-s3{fill:#7a5cf040}"
    ".qvp-s4{fill:#8a879440}"
    ".qvp-bt{fill:#7f7c8a;font-size:13px;font-weight:600}"
    ".qvp-lt{fill:#7f7c8a;font-size:13px}"
    ".qvp-k{fill:none;stroke:#8a8794;stroke-width:2}"
    ".qvp-vt{fill:#18a874;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:13px}"
    ".qvp-hp{fill:#e0306f}"
    ".qvp-hn{fill:#7a5cf0}"
    ".qvp-ht{fill:#7f7c8a;font-family:ui-monospace,Menlo,Consolas,monospace}";

// Searching resumes after the inserted text, so a replacement that itself contains from is not
// replaced again; each original occurrence is replaced once.
void replace_all(std::string& text, std::string_view from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

std::string_view figure_style_sheet() { return kStyleSheet; }

// Only "_" changes: "loan_payment" becomes "loan-payment".
std::string slug_base(std::string_view key) {
  std::string out(key);
  for (char& c : out)
    if (c == '_') c = '-';
  return out;
}

std::string caption_suffix(const std::vector<NamedInput>& inputs) {
  if (inputs.empty()) return std::string();
  std::string joined;
  // At most the first 8 inputs are listed. An input with no text form shows as "(list)", and each
  // value is cut to 28 characters, so a long text shows 25 characters and "...".
  for (std::size_t i = 0; i < inputs.size() && i < 8; ++i) {
    const std::string value = input_text(inputs[i].value).value_or("(list)");
    joined += (i ? ", " : "") + inputs[i].name + " = " + shorten_label(value, 28);
  }
  return " Your inputs: " + joined + ".";
}

void push_figure(const std::string& suffix, const std::string& base, std::vector<Figure>& figures,
                 std::optional<FigureContent> content) {
  // An absent content returns before anything is counted, so it takes no number; figures are
  // numbered by the list size at the moment they are pushed.
  if (!content) return;
  std::string caption = content->description + suffix;
  // Once kMaxFigures figures exist, further content is dropped.
  if (figures.size() >= kMaxFigures) return;
  // n is the 1-based position in the list. The third figure of slug base "loan-payment" gets id
  // "qvr-loan-payment-3" and slug "loan-payment-live-3", so ids differ within one list.
  const std::string n = std::to_string(figures.size() + 1);
  const std::string id = "qvr-" + base + "-" + n;
  std::string body = std::move(content->body);
  // Every CLIPID in the body becomes the figure id plus "-k", so such references in different
  // figures of one list do not collide.
  replace_all(body, "CLIPID", id + "-k");
  std::string svg;
  // Reserves room for the body and the style sheet, plus 512 bytes for the wrapper and the escaped
  // texts.
  svg.reserve(body.size() + kStyleSheet.size() + 512);
  svg += "<svg class=\"qvp\" viewBox=\"0 0 520 340\" role=\"img\" aria-labelledby=\"" + id + "-t\" aria-describedby=\"" +
         id + "-d\" xmlns=\"http://www.w3.org/2000/svg\" font-family=\"system-ui, sans-serif\" font-size=\"12\" " +
         "width=\"520\" height=\"340\">";
  svg += "<style>";
  svg += kStyleSheet;
  svg += "</style>";
  // Title and caption are escaped here because FigureContent keeps them plain. The body goes in as
  // is because its texts are escaped already.
  svg += "<title id=\"" + id + "-t\">" + escape_xml(content->title) + "</title>";
  svg += "<desc id=\"" + id + "-d\">" + escape_xml(caption) + "</desc>";
  svg += body;
  svg += "</svg>";
  // The stored title and caption stay unescaped; only the svg text carries escaped copies.
  figures.push_back({base + "-live-" + n, std::move(content->title), std::move(svg), std::move(caption)});
}

}  // namespace qv::figures
