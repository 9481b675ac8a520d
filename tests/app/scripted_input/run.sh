#!/usr/bin/env bash
# Plays script.jsonl into the demo scene headless and compares the input,
# pause and quit lines of the event trace with expected.jsonl.
# Usage: run.sh <toothyzoo> <work dir>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
"$bin" --headless --demo --size 1280x720 --script "$here/script.jsonl" --events "$work/events.jsonl" \
  --data-dir "$work/data" --seconds 10
grep -E '"ev":"(input|pause|quit)"' "$work/events.jsonl" > "$work/actual.jsonl" || true
diff -u "$here/expected.jsonl" "$work/actual.jsonl"
