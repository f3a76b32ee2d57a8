#!/usr/bin/env bash
# Scripts and outputs that no scenario file holds well: control bytes, lines of
# a megabyte, folders, a full or closed standard output. Each case must end
# with its exit status and exactly its one line on standard error (nothing
# there for exit 0).
# Usage: hostile_cases.sh TOOL
# shellcheck disable=SC2016  # each case's command is expanded by the bash that runs it
set -u
export tool=$1 work odd_path
work=$(mktemp -d)
odd_path=$work/missing$'\x1b[2J'  # a name that would clear the screen
trap 'rm -rf "$work"' EXIT

megabyte=$(head -c 1048576 /dev/zero | tr '\0' v)
vs=vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv # the 40 bytes an excerpt keeps
printf 'click Form1.Command1\n\n' >"$work/good"
{
  cat "$work/good"
  printf 'pr\x1b[2J\x07\x00\xc3\x28\xc2\x9b\\ess Form2\n'
} >"$work/control-bytes"
printf '%s Form1\n' "$megabyte" >"$work/long-verb"
printf 'dump Form%s\n' "$megabyte" >"$work/long-form"
{
  cat "$work/good"
  yes 'dump Form1' | head -n 500000 | tr '\n' ' '
} >"$work/many-words"
printf 'click Form1.%s(1)\ndump Form1\n' "$megabyte" >"$work/long-control"
printf 'click Form1.Command9(1)\ndump Form1\n' >"$work/unknown-control"

failed=0
# check STATUS STDERR_LINE COMMAND: runs COMMAND with bash.
check() {
  local want_status=$1 want_stderr=$2 command=$3
  bash -c "$command" 2>"$work/stderr"
  local status=$?
  if [[ -z $want_stderr ]]; then : >"$work/want"; else printf '%s\n' "$want_stderr" >"$work/want"; fi
  if ((status != want_status)) || ! cmp -s "$work/want" "$work/stderr"; then
    printf 'FAILED: %s\n  exit status %s, expected %s\n  standard error (cat -v):\n' \
      "$command" "$status" "$want_status"
    head -c 2000 "$work/stderr" | cat -v
    printf '  expected:\n%s\n' "$want_stderr"
    failed=1
  fi
}

check 2 "line 3: unknown verb 'pr\\x1b[2J\\x07\\x00\\xc3(\\xc2\\x9b\\\\ess'" \
  '"$tool" "$work/control-bytes" >/dev/null'
check 2 "line 1: unknown verb '$vs' (first 40 of 1048576 bytes)" '"$tool" "$work/long-verb" >/dev/null'
check 2 "line 1: unknown form 'Form${vs:4}' (first 40 of 1048580 bytes)" \
  '"$tool" <"$work/long-form" >/dev/null'
check 2 "line 3: expected a verb and one argument" '"$tool" "$work/many-words" >/dev/null'
# A long name is no fault in itself: the click is ignored like any unknown one.
check 0 "" '"$tool" "$work/long-control" | cmp - <("$tool" "$work/unknown-control")'

check 1 "cannot read $work: Is a directory" '"$tool" "$work" >/dev/null'
check 1 "cannot read standard input: Is a directory" '"$tool" <"$work" >/dev/null'
check 1 "cannot read $work/missing\\x1b[2J: No such file or directory" \
  '"$tool" "$odd_path" >/dev/null'
check 1 "cannot write the transcript to standard output" '"$tool" "$work/good" >/dev/full'
check 1 "cannot write the transcript to standard output" '"$tool" "$work/good" >&-'
# The transcript is lost whatever stopped the run: that failure comes first.
check 1 "cannot write the transcript to standard output" '"$tool" "$work/long-verb" >/dev/full'
exit $failed
