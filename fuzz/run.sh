#!/bin/sh
# run.sh <fuzz program> <name> <dictionary> <seed folder>: runs one fuzz target for
# $FUZZ_SECONDS seconds (30 by default). New inputs go to a working corpus beside the program;
# a fault stops the run, fails it and leaves its input in findings/ there.
set -eu
program=$1
name=$2
dict=$3
seeds=$4
here=$(dirname "$program")
mkdir -p "$here/corpus/$name" "$here/findings"
exec "$program" -max_total_time="${FUZZ_SECONDS:-30}" -timeout=25 -print_final_stats=1 -print_funcs=0 \
  -dict="$dict" -artifact_prefix="$here/findings/$name-" "$here/corpus/$name" "$seeds"
