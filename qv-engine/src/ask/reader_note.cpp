/*
 * Copies the text of each note into a list, in the notes' order.
 */
#include "ask/reader_note.hpp"

namespace qv::ask {

std::vector<std::string> note_texts(const std::vector<ReaderNote>& notes) {
  std::vector<std::string> texts;
  texts.reserve(notes.size());
  for (const ReaderNote& n : notes) texts.push_back(n.text);
  return texts;
}

}  // namespace qv::ask
