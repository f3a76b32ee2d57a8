# Sourced by the scripts that start Qt programs. Qt keeps its runtime files in
# XDG_RUNTIME_DIR and warns when none is set, as for root outside a login
# session: this gives it a private folder for the run, removed at exit.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
