// The cases of this suite also run all in one process, in any order: after each case the
// environment is put back as it was when the program started, whatever the case set.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

std::map<std::string, std::string> CurrentEnvironment() {
  std::map<std::string, std::string> variables;
  for (char** entry = environ; *entry; ++entry) {
    const char* equals = strchr(*entry, '=');
    if (!equals) continue;
    variables[std::string(*entry, static_cast<size_t>(equals - *entry))] = equals + 1;
  }
  return variables;
}

class KeepEnvironment : public testing::EmptyTestEventListener {
 public:
  KeepEnvironment() : start_(CurrentEnvironment()) {}

  void OnTestEnd(const testing::TestInfo&) override {
    for (const auto& [name, value] : CurrentEnvironment()) {
      if (start_.count(name) == 0) unsetenv(name.c_str());
    }
    for (const auto& [name, value] : start_) {
      const char* now = getenv(name.c_str());
      if (!now || value != now) setenv(name.c_str(), value.c_str(), 1);
    }
  }

 private:
  const std::map<std::string, std::string> start_;
};

[[maybe_unused]] const bool kept = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new KeepEnvironment);
  return true;
}();

}  // namespace
