// Pi for the generators' angles and phases (C++17 has no std::numbers).
#pragma once

constexpr double Pi = 3.14159265358979323846;
