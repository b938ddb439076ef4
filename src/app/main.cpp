/*
 * Parses the arguments without the program name, then runs the app or prints the parser's text and
 * exits.
 */
#include <iostream>

#include "app/App.h"
#include "app/Options.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  auto parsed = qv::app::ParseOptions(args);
  if (!parsed.options) {
    std::cout << parsed.output;
    std::cerr << parsed.error;
    return parsed.exitCode;
  }
  return qv::app::Run(*parsed.options, std::cout, std::cerr);
}
