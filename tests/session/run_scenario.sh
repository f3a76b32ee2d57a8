#!/usr/bin/env bash
# Runs one scenario: `zorvante-session NAME.script` must print NAME.expected.
# Where NAME.stderr exists the run must write exactly that to standard error
# and exit 2; otherwise it must write nothing there and exit 0. The same
# script fed on standard input must give the same result.
# Usage: run_scenario.sh TOOL SCENARIO_PATH_WITHOUT_SUFFIX
set -u
tool=$1
scenario=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$tool" "$scenario.script" >"$work/stdout" 2>"$work/stderr"
status=$?
"$tool" <"$scenario.script" >"$work/stdin-stdout" 2>"$work/stdin-stderr"
stdin_status=$?

failed=0
diff -u --label expected --label actual "$scenario.expected" "$work/stdout" || failed=1
if [[ -f $scenario.stderr ]]; then
  expected_status=2
  diff -u --label "expected stderr" --label "actual stderr" "$scenario.stderr" "$work/stderr" ||
    failed=1
else
  expected_status=0
  if [[ -s $work/stderr ]]; then
    echo "unexpected standard error:"
    cat "$work/stderr"
    failed=1
  fi
fi
if ((status != expected_status)); then
  echo "exit status $status, expected $expected_status"
  failed=1
fi
if ! cmp -s "$work/stdout" "$work/stdin-stdout" || ! cmp -s "$work/stderr" "$work/stdin-stderr" ||
  ((stdin_status != status)); then
  echo "the script read from standard input gives another result (exit status $stdin_status):"
  diff -u --label file --label stdin "$work/stdout" "$work/stdin-stdout"
  failed=1
fi
exit $failed
