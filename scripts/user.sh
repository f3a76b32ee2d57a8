# Sourced, in the project's folder, by the commands a person runs. They run
# as that person: only packages need root, and scripts/setup asks sudo for
# those alone.

# Run through sudo by the ordinary user whose project folder this is, a
# command installs its packages as root and then starts itself again as that
# user, so the build, the tests and the game are theirs and no file in the
# tree belongs to root.
#   as_invoking_user PURPOSE SCRIPT ARGUMENTS...
as_invoking_user() {
  local purpose=$1 script=$2
  shift 2
  if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ] &&
     [ "$(stat -c %U .)" = "$SUDO_USER" ]; then
    bash scripts/setup "$purpose"
    echo "$script: packages are in place; going on as $SUDO_USER, not as root" >&2
    exec runuser -u "$SUDO_USER" -- bash "$script" "$@"
  fi
}

# Stops with one line where a folder the command writes holds files this
# user can't write, as a run as root leaves them, rather than with the
# build tools' own errors.
#   expect_writable SCRIPT FOLDER...
expect_writable() {
  local script=$1 folder user
  shift
  user=$(id -un)
  for folder in "$@"; do
    if [ -e "$folder" ] && [ -n "$(find "$folder" ! -writable -print -quit 2>/dev/null)" ]; then
      echo "$script: $folder/ holds files that $user can't write, left by a run as root;" \
           "give them back with: sudo chown -R $user: $(realpath "$folder")" >&2
      exit 1
    fi
  done
}
