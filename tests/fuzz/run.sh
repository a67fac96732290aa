#!/bin/sh
# Runs one fuzz target on its corpus for a number of seconds (default 300). Findings land in <build>/artifacts/<Target>/.
#     tests/fuzz/run.sh build/fuzz Server 600 [more libFuzzer options]
set -eu
build=${1:?the build folder}
target=${2:?a target: Json Format Csv RichText SaveFile Server Settings Chat Reply}
seconds=${3:-300}
shift $(($# < 3 ? $# : 3))
mkdir -p "$build/corpus/$target" "$build/artifacts/$target"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
exec "$build/bin/fuzz_$target" "$build/corpus/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=4096 -print_final_stats=1 -artifact_prefix="$build/artifacts/$target/" "$@"
