// One way for every test program to put the program back as it found it. What a test may
// change is noted once, before the first test runs: the system seam (but for the pad count,
// which PadsPresent puts back), handheld's intake and the
// environment variables SDL reads always, and whatever a game's tests add with
// KeepAtProgramStart (its globals, its own seams, the working folder where they change it;
// a TempFolder puts that back itself). RestoreProgramStart puts all
// of it back; a fixture calls it in SetUp and TearDown, and installs its fakes after.
#pragma once

#include <functional>

// Notes `restore`, which puts one thing back as it was when the test program started. Call
// it from a static initializer or a test environment's SetUp, before the first test runs.
void KeepAtProgramStart(std::function<void()> restore);

// Notes a variable's value now; RestoreProgramStart assigns it again.
template <typename T>
void KeepAtProgramStart(T& variable) {
  KeepAtProgramStart([&variable, start = variable] { variable = start; });
}

// Notes an environment variable's value now (or that it is unset).
void KeepEnvironmentAtProgramStart(const char* name);

// Everything noted, back as it was.
void RestoreProgramStart();
