#!/usr/bin/env bash
# Fuzz blockreach's standard input with AFL++ for a given number of minutes
# (default 15), starting from the seeds beside this script, in the default
# format or in one that --format names (seeds from seeds-FORMAT/, with -k 2),
# or the part tallies --merge reads (seeds from seeds-merge/):
#
#   bash fuzz/run.sh 15
#   bash fuzz/run.sh 15 edges     # or dimacs, mtx
#   bash fuzz/run.sh 15 merge
#
# The program is built instrumented, with ASan and UBSan, in build-fuzz/.
# Findings land in build-fuzz/out/default/{crashes,hangs} (a new run starts
# that folder afresh); a crash belongs in the tests as a regression case
# once understood.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-15}
format=${2:-}
seeds=fuzz/seeds
args=()
if [ -n "$format" ]; then
  seeds=fuzz/seeds-$format
  [ -d "$seeds" ] || { echo "usage: bash fuzz/run.sh [minutes] [edges|dimacs|mtx|merge]" >&2; exit 2; }
  if [ "$format" = merge ]; then args=(--merge); else args=(--format="$format" -k 2); fi
fi
command -v afl-fuzz >/dev/null || {
  apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y afl++
}
export AFL_USE_ASAN=1 AFL_USE_UBSAN=1
CXX=afl-clang-fast++ cmake -S . -B build-fuzz -DBUILD_TESTING=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j >/dev/null
rm -rf build-fuzz/out
export AFL_SKIP_CPUFREQ=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 AFL_NO_UI=1
# Inputs that ask for astronomically many lines are slow by nature, not
# hung; the timeout only has to catch a loop that never ends.
afl-fuzz -i "$seeds" -o build-fuzz/out -t 2000 -V $((minutes * 60)) \
  -- build-fuzz/blockreach "${args[@]}" >build-fuzz/fuzz.log 2>&1 || true
grep -E \
  'run_time|execs_done|execs_per_sec|corpus_count|saved_crashes|saved_hangs|bitmap_cvg' \
  build-fuzz/out/default/fuzzer_stats
