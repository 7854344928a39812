// The hand-back to the system menu, run in forked children against a recording script so
// the test process itself never execs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "handheld.h"
#include "harness.h"

namespace {

// A file that cannot be opened reads as an empty string, so a script that never ran shows up as a
// text mismatch.
std::string ReadFile(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The children's exit status when the exec did not happen.
constexpr int ExecFailed = 42;

// Gives each test a fresh folder holding an executable script that records how it was called, then
// prints one line to stdout.
class SystemMenuExec : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array.
    char pattern[] = "/tmp/systemmenu-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    record = folder + "/record.txt";
    program = folder + "/menu.sh";
    std::ofstream script(program);
    script << "#!/bin/sh\n"
           << "{ echo \"args=$#:$0\"; echo \"cwd=$(pwd)\"; echo \"env=$MENU_TEST_MARK\"; } > "
           << record << "\n"
           << "echo menu-ran\n";
    // Flushes the text to disk before a child runs it.
    script.close();
    chmod(program.c_str(), 0755);
  }
  void TearDown() override {
    // rmdir takes only an empty folder, so the files go first; a record that was never written is
    // no error here.
    std::remove(record.c_str());
    std::remove(program.c_str());
    rmdir(folder.c_str());
  }
  std::string folder, record, program;
};

}  // namespace

TEST_F(SystemMenuExec, RunsTheProgramInItsFolderWithItsPathAsOnlyArgument) {
  ScopedEnvironmentVariable mark("MENU_TEST_MARK", "inherited");
  const ChildResult child = RunInChild([&] {
    ExecInFolder(folder.c_str(), program.c_str());
    return ExecFailed;
  });
  EXPECT_EQ(child.exitStatus, 0);
  // In sh, $# does not count $0, so the program's path alone gives args=0 followed by that path.
  EXPECT_EQ(ReadFile(record), "args=0:" + program + "\ncwd=" + folder + "\nenv=inherited\n");
}

TEST_F(SystemMenuExec, TextPrintedBeforeTheExecReachesAPipe) {
  const ChildResult child = RunInChild([&] {
    // An exec discards unflushed stdio text, so this line arrives only if ExecInFolder flushes
    // stdout first.
    printf("Landed:3 Target:3\n");  // buffered: stdout is a pipe
    ExecInFolder(folder.c_str(), program.c_str());
    return ExecFailed;
  });
  EXPECT_EQ(child.output, "Landed:3 Target:3\nmenu-ran\n");
}

TEST_F(SystemMenuExec, ReturnsWhenTheProgramIsMissing) {
  const std::string missing = folder + "/no-such-menu";
  const ChildResult child = RunInChild([&] {
    ExecInFolder(folder.c_str(), missing.c_str());
    printf("returned\n");
    return ExecFailed;
  });
  // The lambda's 42 shows that ExecInFolder came back; a script that ran would give 0.
  EXPECT_EQ(child.exitStatus, ExecFailed);
  EXPECT_EQ(child.output, "returned\n");
}

TEST(ReturnToSystemMenu, ReturnsOnAMachineWithoutTheSystemMenu) {
  if (access(SystemMenuPath, F_OK) == 0) GTEST_SKIP() << "this machine has a system menu";
  const ChildResult child = RunInChild([] {
    ReturnToSystemMenu();
    printf("returned\n");
    return ExecFailed;
  });
  EXPECT_EQ(child.exitStatus, ExecFailed);
  EXPECT_EQ(child.output, "returned\n");
}
