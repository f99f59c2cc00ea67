#!/usr/bin/env bash
# Installs the build into a scratch folder and checks the package's documents
# (the README and a Debian copyright file that names the built-in flag
# pictures) and kavero-run's schedule: the command and its systemd user units,
# where systemd looks for them, the timer every 15 minutes and not enabled.
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
doc="$prefix/share/doc/kavero"
cmp "$doc/README.md" "$(dirname "$0")/../../README.md"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright"
grep -q 'famfamfam-flag-png' "$doc/copyright"
grep -q 'Mark James' "$doc/copyright"
grep -q '^License: public-domain' "$doc/copyright"
units="$prefix/lib/systemd/user"
[ -x "$prefix/bin/kavero-run" ]
grep -q '^ExecStart=kavero-run \$KAVERO_RUN_OPTIONS$' "$units/kavero-run.service"
grep -q '^OnCalendar=\*:0/15$' "$units/kavero-run.timer"
grep -q '^WantedBy=timers.target$' "$units/kavero-run.timer"
[ ! -e "$units/timers.target.wants" ]
