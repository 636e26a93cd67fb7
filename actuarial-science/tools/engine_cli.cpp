// engine-cli: answers compute requests, searches the built-in model's
// capabilities and reads typed questions, for developers and scripts.
//
//   engine-cli compute '<request JSON>'   prints the answer JSON
//   engine-cli compute -                  one request per line on standard
//                                         input, one answer per line
//   engine-cli figures '<request JSON>'   prints the figure array JSON
//   engine-cli figures -                  one request per line, one array per line
//   engine-cli search '<query>'           prints the search results JSON
//   engine-cli search -                   one query per line on standard
//                                         input, one result line per query
//   --limit N (search only)               at most N results (default 60)
//   engine-cli ask '<question>'           prints the ask answer JSON
//   engine-cli ask -                      one question per line on standard
//                                         input (plain text), one answer per line
// A failed read or write is told on standard error and ends with status 1.
#include <charconv>
#include <cstddef>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/engine_ask.hpp"
#include "lib/engine_compute.hpp"
#include "lib/engine_figures.hpp"
#include "lib/engine_search.hpp"
#include "line_splitter.hpp"
#include "model/model.hpp"
#include "standard_streams.hpp"

namespace {

constexpr std::string_view kUsage =
    "usage: engine-cli compute '<request JSON>'\n"
    "       engine-cli compute -    (one request per line on standard input)\n"
    "       engine-cli figures '<request JSON>'\n"
    "       engine-cli figures -    (one request per line on standard input)\n"
    "       engine-cli search [--limit N] '<query>'\n"
    "       engine-cli search [--limit N] -    (one query per line on standard input)\n"
    "       engine-cli ask '<question>'\n"
    "       engine-cli ask -    (one question per line on standard input)\n";

// The search box's limit.
constexpr std::size_t kDefaultSearchLimit = 60;

int usage() {
  std::cerr << kUsage;
  return 2;
}

std::optional<std::size_t> read_count(std::string_view text) {
  std::size_t n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

// Answers each line of standard input (split at "\n", a last line without
// one included) with `answer(line, out)`, which appends the answer and its
// line end to `out`. The answers to what one read brought are written
// together before the next read waits for input, so that a program driving
// the tool through a pipe gets each answer as soon as it is made, and a file
// of many lines costs few writes.
template <class Answer>
int answer_lines(Answer answer) {
  constexpr std::size_t kChunk = 1 << 16;
  qv::act::LineSplitter lines;
  std::string out;
  const auto answer_into_out = [&](std::string_view line) { answer(line, out); };
  for (;;) {
    const std::optional<std::size_t> n = qv::act::read_stdin(lines.room(kChunk), kChunk);
    if (!n) return qv::act::kStreamFailed;
    if (*n == 0) break;
    lines.take(*n, answer_into_out);
    if (!qv::act::write_stdout(out)) return qv::act::kStreamFailed;
    out.clear();
  }
  lines.finish(answer_into_out);
  return qv::act::write_stdout(out) ? 0 : qv::act::kStreamFailed;
}

// Writes one answer and its line end.
int write_line(std::string answer) {
  answer += '\n';
  return qv::act::write_stdout(answer) ? 0 : qv::act::kStreamFailed;
}

// One answer for the argument, or one per line of standard input for "-".
template <class Answer>
int answer_each(std::string_view argument, Answer answer) {
  if (argument != "-") return write_line(answer(argument));
  return answer_lines([&](std::string_view line, std::string& out) {
    out += answer(line);
    out += '\n';
  });
}

int compute(const std::vector<std::string_view>& args) {
  if (args.size() != 1) return usage();
  const qv::Pack& model = qv::act::model_accessor().pack;
  if (args[0] != "-") return write_line(qv::engine_compute(model, args[0]));
  // Each answer is written straight into the output buffer.
  return answer_lines([&](std::string_view request, std::string& out) {
    qv::engine_compute(model, request, out);
    out += '\n';
  });
}

int figures(const std::vector<std::string_view>& args) {
  if (args.size() != 1) return usage();
  return answer_each(args[0], [](std::string_view request) {
    return qv::engine_figures(qv::act::model_accessor().pack, request);
  });
}

int search(const std::vector<std::string_view>& args) {
  std::size_t limit = kDefaultSearchLimit;
  std::optional<std::string_view> query;
  for (std::size_t k = 0; k < args.size(); ++k) {
    if (args[k] == "--limit" && k + 1 < args.size()) {
      const std::optional<std::size_t> n = read_count(args[++k]);
      if (!n) {
        std::cerr << "engine-cli: --limit takes a whole number, got '" << args[k] << "'\n";
        return 2;
      }
      limit = *n;
    } else if (!query) {
      query = args[k];
    } else {
      return usage();
    }
  }
  if (!query) return usage();
  return answer_each(*query, [limit](std::string_view q) {
    return qv::engine_search(qv::act::model_accessor().pack, q, limit);
  });
}

int ask(const std::vector<std::string_view>& args) {
  if (args.size() != 1) return usage();
  return answer_each(args[0], [](std::string_view question) {
    return qv::json_write(qv::engine_ask(qv::act::model_accessor().pack, question));
  });
}

int run(std::string_view command, const std::vector<std::string_view>& args) {
  if (command == "compute") return compute(args);
  if (command == "figures") return figures(args);
  if (command == "search") return search(args);
  if (command == "ask") return ask(args);
  return usage();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const int status = run(argv[1], std::vector<std::string_view>(argv + 2, argv + argc));
  if (status != 0) return status;
  return qv::act::close_stdout() ? 0 : qv::act::kStreamFailed;
}
