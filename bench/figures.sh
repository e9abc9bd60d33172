#!/bin/sh
# The performance figures of one build, pinned to one core, each benchmark repeated and the
# medians of the repetitions printed. The machine may be shared: run two builds back to back on
# the same core and compare them, never figures of different days.
#   bench/figures.sh build/release 7 [repetitions] > figures.txt
set -eu
build=${1:?build folder}
core=${2:?core to pin to}
reps=${3:-5}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
run() {  # name, benchmark program, extra arguments
    name=$1
    shift
    taskset -c "$core" "$@" --benchmark_repetitions="$reps" --benchmark_format=json \
        >"$out/$name.json" 2>/dev/null
}
median() {  # json, benchmark name prefix, counter
    jq -r --arg n "$2" --arg c "$3" \
        '[.benchmarks[] | select(.run_type == "iteration" and (.name | startswith($n))) | .[$c]]
         | sort | .[(length / 2 | floor)]' "$1"
}
run contact "$build/bench/bench_contact_scene"
for cars in 30 60 120 240; do
    n="BM_ContactScene/$cars/"
    printf 'contact scene %3s cars: median %8.1f us  p99 %8.1f us  wanted %8.0f/s  delivered %8.0f/s\n' \
        "$cars" "$(median "$out/contact.json" "$n" median_us)" "$(median "$out/contact.json" "$n" p99_us)" \
        "$(median "$out/contact.json" "$n" wanted_per_s)" "$(median "$out/contact.json" "$n" delivered_per_s)"
done
printf 'still scene:             median %8.2f us\n' "$(median "$out/contact.json" BM_StillScene median_us)"
run frame "$build/bench/bench_headless_frame"
printf 'full station frame:      median %8.1f us  p99 %8.1f us\n' \
    "$(median "$out/frame.json" BM_FullStationFrame median_us)" \
    "$(median "$out/frame.json" BM_FullStationFrame p99_us)"
run startup "$build/bench/bench_startup"
printf 'start-up in process:     %8.1f ms\n' "$(median "$out/startup.json" BM_StartToFirstFrameInProcess real_time)"
printf 'start-up whole process:  %8.1f ms\n' "$(median "$out/startup.json" BM_ProcessOneFrame real_time)"
reps=1 run autoplay "$build/bench/bench_autoplay"
printf 'autoplay early game:     %8.0f simulated s per wall s\n' \
    "$(median "$out/autoplay.json" BM_AutoplayEarlyGame sim_per_wall)"
printf 'autoplay full station:   %8.0f simulated s per wall s\n' \
    "$(median "$out/autoplay.json" BM_AutoplayFullStation sim_per_wall)"
data=$(mktemp -d)
taskset -c "$core" "$build/src/forecourt" --headless --autopilot --seconds 600 --seed 1 \
    --data-dir "$data" --report "$out/report.json" >/dev/null 2>&1
printf 'headless 600 s peak:     %8.1f MiB\n' "$(jq '.wall.peakMemoryKiB / 1024' "$out/report.json")"
rm -rf "$data"
