#pragma once
// Text that enters a figure's SVG document.
#include <string>
#include <string_view>

namespace qv::figures {

// "&", "<", ">" and the double quote as entities ("&" first, so nothing is
// escaped twice); the apostrophe stays. Characters that XML does not allow
// (C0 controls other than tab, line feed and carriage return, U+FFFE, U+FFFF,
// surrogates) are dropped and invalid UTF-8 becomes U+FFFD, so that no text a
// user types can make a figure ill-formed.
std::string escape_xml(std::string_view text);

}  // namespace qv::figures
