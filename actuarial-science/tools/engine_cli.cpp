// engine-cli: answers compute requests with the built-in model, for
// developers and scripts.
//
//   engine-cli compute '<request JSON>'   prints the answer JSON
//   engine-cli compute -                  one request per line on standard
//                                         input, one answer per line
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "lib/engine_compute.hpp"
#include "model/model.hpp"

namespace {

constexpr std::string_view kUsage =
    "usage: engine-cli compute '<request JSON>'\n"
    "       engine-cli compute -    (one request per line on standard input)\n";

void answer(std::string_view request) {
  // Flushed per line, so that a program driving the tool through a pipe gets
  // each answer as soon as it is made.
  std::cout << qv::engine_compute(qv::act::model_accessor().pack, request) << '\n' << std::flush;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::string_view(argv[1]) != "compute") {
    std::cerr << kUsage;
    return 2;
  }
  const std::string_view request = argv[2];
  if (request != "-") {
    answer(request);
    return 0;
  }
  std::string line;
  while (std::getline(std::cin, line)) answer(line);
  return 0;
}
