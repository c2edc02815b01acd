#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests twice (plain, and with
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs every test. Each test that opens
# a window starts a virtual display of its own, so no display is needed here.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
started=$SECONDS

"$root/scripts/install-deps.sh"
echo "Installer: $((SECONDS - started)) s"

# A clone anywhere shares the compiler cache of the others: paths are hashed relative to the
# clone and the working folder is left out.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true

# Line tables are enough for a failing test's backtrace and for the sanitizers' reports;
# full debug information of the component types would double the compile time.
build() { # folder, optimisation, extra cmake arguments...
  local dir=$1 level=$2
  shift 2
  cmake -S "$root" -B "$root/build/$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=$level -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=$level -g1 -DNDEBUG" \
    "$@" >/dev/null
  cmake --build "$root/build/$dir" -j"$jobs"
}

# The log of a failing test is long (the whole start-up and shut-down); what says why it
# failed is repeated at the very end, where a truncated log still shows it.
why_failed() { # folder
  awk '/^[0-9]+\/[0-9]+ Testing: /{block=""; name=$3}
       {block=block $0 "\n"}
       /^Test Failed\./{print "==== " name; printf "%s", block}' \
    "$root/build/$1/Testing/Temporary/LastTest.log" |
    grep -v -E '^ALSA lib|^\[(Sound Data|Loading|AudioLibrary)\]|^ *\[(System|Scene|Engine|OpenGL|GLFW)\]' |
    tail -n 80
}

# LeakSanitizer stops the process with a helper task to scan its memory at exit. Now and
# then that helper itself crashes ("Tracer caught signal 11") after the test has passed,
# which says nothing about the test. True when every failed test of the last run passed
# and then ended that way, with no leak, memory error or undefined behaviour reported.
only_tracer_crashed() { # folder
  awk '/^[0-9]+\/[0-9]+ Testing: /{block=""}
       {block=block $0 "\n"}
       /^Test Failed\./{failed++
         if (block ~ /\[  PASSED  \]/ && block ~ /Tracer caught signal/ &&
             block !~ /ERROR: (LeakSanitizer|AddressSanitizer)|runtime error:/) crashed++}
       END{exit !(failed > 0 && failed == crashed)}' \
    "$root/build/$1/Testing/Temporary/LastTest.log"
}

run() { # folder, parallel tests, extra ctest arguments...
  local dir=$1 parallel=$2
  shift 2
  if (cd "$root/build/$dir" && ctest --output-on-failure -j"$parallel" "$@"); then
    return 0
  fi
  if only_tracer_crashed "$dir"; then
    echo "The leak checker's tracer crashed after passing tests; running those again once."
    (cd "$root/build/$dir" && ctest --output-on-failure --rerun-failed) && return 0
  fi
  why_failed "$dir"
  return 1
}

step() { # what, command...
  local what=$1 from=$SECONDS
  shift
  "$@"
  echo "$what: $((SECONDS - from)) s"
}

# The walks spend most of their time waiting at a player's pace, and every display test waits
# for its virtual display to start: with one test per core the cores sat idle a third of the
# plain pass, so it runs two per core. Each takes up to about half a gigabyte, which bounds
# them on a machine short of memory.
available_mb=$(awk '/^MemAvailable:/ {print int($2 / 1024)}' /proc/meminfo)
plain_jobs=$((jobs * 2))
if ((plain_jobs > available_mb / 512)); then plain_jobs=$((available_mb / 512)); fi
if ((plain_jobs < 1)); then plain_jobs=1; fi

step "Plain build" build tests -O2
step "Plain tests" run tests "$plain_jobs"

# The system's GL driver and X libraries hold on to memory until exit; our own code may not.
# use_tls=0: this GCC's leak checker misreads the dynamic TLS vector that glibc leaves after
# a library with thread-locals is unloaded, and crashes scanning it ("Tracer caught signal
# 11"). Without the TLS roots only the dynamic loader's own blocks look lost; the
# suppressions name them.
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0:use_tls=0"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The sanitized tests have no walks but still wait for their displays: on two cores a third
# test at a time took the pass from 342 s to 298 s. Each takes up to about a gigabyte.
sanitized_jobs=$((jobs + 1))
if ((sanitized_jobs > available_mb / 1024)); then sanitized_jobs=$((available_mb / 1024)); fi
if ((sanitized_jobs < 1)); then sanitized_jobs=1; fi
# -O1, as the sanitizers advise: reports stay exact and the build is quicker.
step "Sanitized build" build sanitize -O1 -DQUILLANE_SANITIZE=ON -DQUILLANE_BENCHMARKS=OFF
# The sanitized build has no walks (tests/CMakeLists.txt says why).
step "Sanitized tests" run sanitize "$sanitized_jobs"
echo "All: $((SECONDS - started)) s"
