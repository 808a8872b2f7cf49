#!/bin/bash
# The long runs of the reliability tests and the fuzzers, under the sanitizers; see docs/testing.md.
# Usage: scripts/soak.sh [monkey] [saves] [fuzz]      (all three when none is named)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/set_up.sh

JOBS=${JOBS:-4}
FIRST_SEED=${FIRST_SEED:-1}
FUZZ_SECONDS=${FUZZ_SECONDS:-600}
BUILD=${BUILD:-build/sanitize}
RESULTS=build/soak

# trial NAME SEEDS FILTER [VARIABLE=VALUE...] prints a job for each seed: its name, then its command.
trial() {
  local name=$1 seeds=$2 filter=$3 seed
  shift 3
  for ((seed = FIRST_SEED; seed < FIRST_SEED + seeds; ++seed)); do
    echo "$name-$seed env MAGPIE_SEED=$seed $* $BUILD/reliability_tests --gtest_also_run_disabled_tests" \
      "--gtest_filter=$filter"
  done
}

# Two monkeys a seed: 40 x 2 x 25,000 frames.
monkey_jobs() {
  trial monkey 40 'Monkeys.Leave*' MAGPIE_MONKEY_FRAMES=25000
  trial repeat 4 'Monkeys.OfTheSameSeed*:*Limits*' MAGPIE_MONKEY_FRAMES=20000
  trial assets 1 '*NoMissingAsset*'
}

saves_jobs() {
  trial kills 4 'NothingLost.ToAKill' MAGPIE_KILLS=50
  trial faults 4 'NothingLost.*:-*.ToAKill' MAGPIE_FAULTS=20
}

# What a fuzzer finds is kept for its next run.
fuzz_jobs() {
  local seeds reader
  for seeds in tests/fuzz/corpus/*; do
    reader=$(basename "$seeds")
    mkdir -p "$RESULTS/corpus/$reader"
    echo "fuzz-$reader $BUILD/fuzz_readers --reader=$reader -max_total_time=$FUZZ_SECONDS -timeout=20" \
      "-print_final_stats=1 -dict=tests/fuzz/json.dict -artifact_prefix=$RESULTS/$reader-" \
      "$RESULTS/corpus/$reader $seeds"
  done
}

run_job() {
  local name=$1
  shift
  if nice "$@" >"$RESULTS/$name.log" 2>&1; then
    echo "passed $name" $(grep -ahE '^(monkey frames|kills after|assets withheld|Done )' "$RESULTS/$name.log")
  else
    echo "FAILED $name, see $RESULTS/$name.log: $*"
    return 1
  fi
}
export -f run_job
export RESULTS

[[ -x $BUILD/fuzz_readers && -x $BUILD/reliability_tests ]] || fail "Run ./test.sh first, which builds $BUILD"
(($# > 0)) || set -- monkey saves fuzz
for part in "$@"; do
  declare -F "${part}_jobs" >/dev/null || fail "Usage: $0 [monkey] [saves] [fuzz]"
done
mkdir -p "$RESULTS"
for part in "$@"; do "${part}_jobs"; done | xargs -L 1 -P "$JOBS" bash -c 'run_job "$@"' job ||
  fail "Some runs failed"
step "All long runs passed"
