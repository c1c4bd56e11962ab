#!/bin/sh
# run.sh <fuzz program> <name> <dictionary> <seed folder> <grace>: runs one fuzz target for
# $FUZZ_SECONDS seconds (30 by default), starting from the seeds, and stops it as failed if it
# still runs <grace> seconds after those (the build's test time limits, CMakeLists.txt). New inputs go to a working
# corpus beside the program, emptied first (the fuzzer runs every input it finds there before it
# starts, which would make each run longer than the last); a fault stops the run, fails it and
# leaves its input in findings/ there.
#
# -entropic=0: every input of the screen and scenario targets reaches tens of thousands of
# features of the package. The entropic schedule keeps each new feature in its list of rare ones
# until some feature of the list has been seen more than 255 times, and looks every feature of
# every input up in that list; over a run of seconds this bookkeeping made those two targets ten
# to twenty times slower than their inputs.
#
# malloc_context_size=8: AddressSanitizer records the stack of every allocation, 30 frames deep
# by default; on the scenario target that recording took a quarter of the time. Eight frames
# still show where a block came from.
set -eu
export ASAN_OPTIONS="malloc_context_size=8${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
program=$1
name=$2
dict=$3
seeds=$4
grace=$5
seconds=${FUZZ_SECONDS:-30}
here=$(dirname "$program")
rm -rf "$here/corpus/$name"
mkdir -p "$here/corpus/$name" "$here/findings"
exec timeout $((seconds + grace)) "$program" -max_total_time="$seconds" -timeout=25 -print_final_stats=1 -print_funcs=0 -entropic=0 \
  -dict="$dict" -artifact_prefix="$here/findings/$name-" "$here/corpus/$name" "$seeds" </dev/null
