// engine-cli: answers compute requests with the built-in model, for
// developers and scripts.
//
//   engine-cli compute '<request JSON>'   prints the answer JSON
//   engine-cli compute -                  one request per line on standard
//                                         input, one answer per line
//   engine-cli figures '<request JSON>'   prints the figure array JSON
//   engine-cli figures -                  one request per line, one array per line
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "lib/engine_compute.hpp"
#include "lib/engine_figures.hpp"
#include "model/model.hpp"

namespace {

constexpr std::string_view kUsage =
    "usage: engine-cli compute '<request JSON>'\n"
    "       engine-cli compute -    (one request per line on standard input)\n"
    "       engine-cli figures '<request JSON>'\n"
    "       engine-cli figures -    (one request per line on standard input)\n";

using Entry = std::string (*)(const qv::Pack&, std::string_view);

void answer(Entry entry, std::string_view request) {
  // Flushed per line, so that a program driving the tool through a pipe gets
  // each answer as soon as it is made.
  std::cout << entry(qv::act::model_accessor().pack, request) << '\n' << std::flush;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view command = argc == 3 ? argv[1] : "";
  if (command != "compute" && command != "figures") {
    std::cerr << kUsage;
    return 2;
  }
  const Entry entry = command == "compute" ? qv::engine_compute : qv::engine_figures;
  const std::string_view request = argv[2];
  if (request != "-") {
    answer(entry, request);
    return 0;
  }
  std::string line;
  while (std::getline(std::cin, line)) answer(entry, line);
  return 0;
}
