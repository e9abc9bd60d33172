#pragma once
// Marks the measured part of a benchmark for callgrind: run it with `--collect-atstart=no` and
// only the code between two toggles is counted (set-up and untimed work are left out). Outside
// valgrind the toggle is a handful of no-op instructions.

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define FC_PROFILE_TOGGLE() CALLGRIND_TOGGLE_COLLECT
#else
#define FC_PROFILE_TOGGLE() ((void)0)
#endif
