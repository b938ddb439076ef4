#include "core/extensions/SceneSingleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace qv::detail {

std::string ShortTypeName(const char* mangled) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  // Drop namespaces of the outer name only (template arguments keep theirs).
  std::size_t angle = name.find('<');
  std::size_t colon = name.rfind("::", angle);
  if (colon != std::string::npos) name.erase(0, colon + 2);
  return name;
}

}  // namespace qv::detail
