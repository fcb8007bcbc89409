#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) and runs each for a while.
#   tests/fuzz/run.sh [seconds per target, default 20]
# The corpora grow in <build>/tests/fuzz/corpus/<target>; a crash leaves its input beside them
# and fails the run.
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds="${1:-${R5_FUZZ_SECONDS:-20}}"
build="${R5_FUZZ_BUILD_DIR:-build-fuzz}"
targets=(fuzz_listing_readers fuzz_packet_reader fuzz_profile_document fuzz_info_listings)

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DR5_FUZZ=ON >/dev/null
cmake --build "$build" --target "${targets[@]}"

for target in "${targets[@]}"; do
    corpus="$build/tests/fuzz/corpus/$target"
    mkdir -p "$corpus"
    seeds=()
    if [ -d "tests/fuzz/seeds/$target" ]; then seeds=("tests/fuzz/seeds/$target"); fi
    log="$build/tests/fuzz/$target.log"
    echo "== $target: ${seconds}s (log: $log)"
    # The progress lines go to the log; the summary is shown, and the whole log on a finding.
    if ! "$build/tests/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$build/tests/fuzz/" "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    grep -E '^stat::(number_of_executed_units|peak_rss_mb)|^Done ' "$log" || true
done
