// The frame every figure is handed over in: slugs, ids, clip ids, escaping,
// the caption's list of inputs and the one style sheet.
#include <gtest/gtest.h>

#include "figures/figure_record.hpp"
#include "figure_test_support.hpp"

namespace qv::figures {
namespace {

// Builds a FigureContent of title, body and description. The body defaults to an empty group and
// the description to "d".
FigureContent content(std::string title, std::string body = "<g/>", std::string description = "d") {
  return {std::move(title), std::move(body), std::move(description)};
}

// The nullopt push adds no figure and uses no number, so "two" becomes figures[1] numbered 2.
// "five" is dropped because only four figures are kept.
TEST(PushFigure, NumbersTheFirstFourAndDropsTheRest) {
  std::vector<Figure> figures;
  // The slug base has the underscores turned into hyphens. The slug gets "-live-N", while the
  // element ids use "qvr-<base>-N".
  const std::string base = slug_base("act_accumulated_value");
  push_figure("", base, figures, content("one"));
  push_figure("", base, figures, std::nullopt);
  // The CLIPID placeholder in a body is replaced with the figure's own clip id, "qvr-<base>-N-k".
  push_figure("", base, figures, content("two", "<clipPath id=\"CLIPID\"/><g clip-path=\"url(#CLIPID)\"/>"));
  push_figure("", base, figures, content("three"));
  push_figure("", base, figures, content("four"));
  push_figure("", base, figures, content("five"));
  ASSERT_EQ(figures.size(), 4u);
  EXPECT_EQ(figures[1].slug, "act-accumulated-value-live-2");
  EXPECT_NE(figures[1].svg.find("aria-labelledby=\"qvr-act-accumulated-value-2-t\""), std::string::npos);
  EXPECT_NE(figures[1].svg.find("<clipPath id=\"qvr-act-accumulated-value-2-k\"/><g "
                                "clip-path=\"url(#qvr-act-accumulated-value-2-k)\"/>"),
            std::string::npos);
  EXPECT_EQ(figures[3].title, "four");
}

TEST(PushFigure, TheWholeDocument) {
  std::vector<Figure> figures;
  // Markup characters are escaped only inside the SVG; Figure.title and caption keep the raw text.
  // CLIPID in a title is left as it is, and so are apostrophes. The caption is the description
  // followed by the suffix.
  push_figure(" Your inputs: x = 1.", "k", figures, content("A <b> & \"c\" 'd' CLIPID", "<g/>", "why <"));
  const std::string expected =
      "<svg class=\"qvp\" viewBox=\"0 0 520 340\" role=\"img\" aria-labelledby=\"qvr-k-1-t\" "
      "aria-describedby=\"qvr-k-1-d\" xmlns=\"http://www.w3.org/2000/svg\" font-family=\"system-ui, sans-serif\" "
      "font-size=\"12\" width=\"520\" height=\"340\"><style>" +
      std::string(figure_style_sheet()) +
      "</style><title id=\"qvr-k-1-t\">A &lt;b&gt; &amp; &quot;c&quot; 'd' CLIPID</title><desc id=\"qvr-k-1-d\">"
      "why &lt; Your inputs: x = 1.</desc><g/></svg>";
  EXPECT_EQ(figures[0].svg, expected);
  EXPECT_EQ(figures[0].title, "A <b> & \"c\" 'd' CLIPID");
  EXPECT_EQ(figures[0].caption, "why < Your inputs: x = 1.");
  EXPECT_EQ(figure_test::xml_problem(figures[0].svg), "");
  // Pins the style sheet's length, so any edit to it fails this test until the number is updated.
  EXPECT_EQ(figure_style_sheet().size(), 1230u);
}

TEST(PushFigure, ControlCharactersNeverReachTheDocument) {
  std::vector<Figure> figures;
  // Both the input value and the title carry control bytes. Whatever push_figure does with them,
  // the document must still parse as XML.
  push_figure(caption_suffix({figure_test::text_input("x", std::string("a\x02\xEF\xBF\xBF", 5))}), "k", figures,
              content(std::string("t\x1b", 2)));
  EXPECT_EQ(figure_test::xml_problem(figures[0].svg), "");
}

TEST(CaptionSuffix, ListsTheFirstEightInputs) {
  std::vector<NamedInput> inputs;
  // A list input shows as "(list)", and the 30-character text is cut to 25 characters plus "...".
  // Only eight inputs are listed (xs, long, n0 to n5), so n6 is left out. No inputs give an empty
  // suffix.
  inputs.push_back({"xs", InputValue::json(engine_test::parse_json("[1, 2]"))});
  inputs.push_back(figure_test::text_input("long", std::string(30, 'a')));
  for (int k = 0; k < 7; ++k) inputs.push_back({"n" + std::to_string(k), InputValue::integer(k)});
  EXPECT_EQ(caption_suffix(inputs), " Your inputs: xs = (list), long = " + std::string(25, 'a') +
                                        "..., n0 = 0, n1 = 1, n2 = 2, n3 = 3, n4 = 4, n5 = 5.");
  EXPECT_EQ(caption_suffix({}), "");
}

}  // namespace
}  // namespace qv::figures
