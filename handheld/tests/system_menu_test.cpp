// The hand-back to the system menu, run in forked children against a recording script so
// the test process itself never execs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "handheld.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

struct ChildResult {
  std::string output;  // everything the child wrote to its standard output
  int exitStatus = -1;
};

// Runs `body` in a child whose standard output is a pipe (so stdio buffers it fully).
template <typename Body>
ChildResult RunInChild(Body body) {
  int pipeEnds[2];
  EXPECT_EQ(pipe(pipeEnds), 0);
  fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    close(pipeEnds[0]);
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[1]);
    body();
    fflush(stdout);
    _exit(42);  // reached only when the exec did not happen
  }
  close(pipeEnds[1]);
  ChildResult result;
  char buffer[256];
  ssize_t n;
  while ((n = read(pipeEnds[0], buffer, sizeof buffer)) > 0) result.output.append(buffer, n);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

class SystemMenuExec : public ::testing::Test {
 protected:
  void SetUp() override {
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
    script.close();
    chmod(program.c_str(), 0755);
  }
  void TearDown() override {
    std::remove(record.c_str());
    std::remove(program.c_str());
    rmdir(folder.c_str());
  }
  std::string folder, record, program;
};

}  // namespace

TEST_F(SystemMenuExec, RunsTheProgramInItsFolderWithItsPathAsOnlyArgument) {
  setenv("MENU_TEST_MARK", "inherited", 1);
  const ChildResult child = RunInChild([&] { ExecInFolder(folder.c_str(), program.c_str()); });
  EXPECT_EQ(child.exitStatus, 0);
  EXPECT_EQ(ReadFile(record),
            "args=0:" + program + "\ncwd=" + folder + "\nenv=inherited\n");
}

TEST_F(SystemMenuExec, TextPrintedBeforeTheExecReachesAPipe) {
  const ChildResult child = RunInChild([&] {
    printf("Landed:3 Target:3\n");  // buffered: stdout is a pipe
    ExecInFolder(folder.c_str(), program.c_str());
  });
  EXPECT_EQ(child.output, "Landed:3 Target:3\nmenu-ran\n");
}

TEST_F(SystemMenuExec, ReturnsWhenTheProgramIsMissing) {
  const std::string missing = folder + "/no-such-menu";
  const ChildResult child = RunInChild([&] {
    ExecInFolder(folder.c_str(), missing.c_str());
    printf("returned\n");
  });
  EXPECT_EQ(child.exitStatus, 42);
  EXPECT_EQ(child.output, "returned\n");
}

TEST(ReturnToSystemMenu, ReturnsOnAMachineWithoutTheSystemMenu) {
  if (access(SystemMenuPath, F_OK) == 0) GTEST_SKIP() << "this machine has a system menu";
  const ChildResult child = RunInChild([] {
    ReturnToSystemMenu();
    printf("returned\n");
  });
  EXPECT_EQ(child.exitStatus, 42);
  EXPECT_EQ(child.output, "returned\n");
}
