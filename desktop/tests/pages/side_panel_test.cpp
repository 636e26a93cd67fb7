/*
 * Tests side panel helpers without a GUI: how search keys move the highlighted index or clear the
 * text, the fill of a selected row, and the capability total of the overview entry.
 */
#include "pages/side_panel.hpp"

#include <gtest/gtest.h>

namespace qv::app {
namespace {

TEST(SearchKeys, ArrowsMoveWithinTheHitsAndEscapeClears) {
  std::size_t selected = 1;
  std::string text = "annuity";
  const SearchKeys down{true, false, false}, up{false, true, false}, escape{false, false, true};
  // The highlight moves one step and stays within 0 to count minus 1. Down from 2 of 3 stays at 2,
  // up from 0 stays at 0, and with no hits down leaves 0. Arrows never change the text.
  apply_search_keys(selected, text, 3, down);
  EXPECT_EQ(selected, 2u);
  apply_search_keys(selected, text, 3, down);
  EXPECT_EQ(selected, 2u);
  apply_search_keys(selected, text, 3, up);
  apply_search_keys(selected, text, 3, up);
  EXPECT_EQ(selected, 0u);
  apply_search_keys(selected, text, 3, up);
  EXPECT_EQ(selected, 0u);
  EXPECT_EQ(text, "annuity");
  apply_search_keys(selected, text, 0, down);
  EXPECT_EQ(selected, 0u);
  apply_search_keys(selected, text, 3, escape);
  EXPECT_EQ(text, "");
}

TEST(SelectedRowFill, AccentScaledPerChannelAlphaIncluded) {
  EXPECT_EQ(selected_row_fill(palette_for(true).accent, true), (Colour{56, 20, 32, 56}));    // #ff5c93 x 0.22
  EXPECT_EQ(selected_row_fill(palette_for(false).accent, false), (Colour{22, 5, 11, 26}));  // #e0306f x 0.10
}

TEST(OverviewEntry, CountsEveryTopicsCapabilities) {
  qv::desk::IndexModel entry;
  entry.topics.resize(2);
  entry.topics[0].caps.resize(3);
  entry.topics[1].caps.resize(4);
  EXPECT_EQ(overview_entry_text(entry), "Overview \u00b7 7 capabilities");
}

}  // namespace
}  // namespace qv::app
