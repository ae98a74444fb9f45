#!/usr/bin/env bash
# Starts the built Corvena on the example library with settings of its own in the build folder,
# so the user's own settings stay untouched.
#   mainwindow/run-corvena.sh [build folder]     (default: build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"

export XDG_CONFIG_HOME="$build/run-settings"
ini="$XDG_CONFIG_HOME/XAL/Corvena.ini"
mkdir -p "$(dirname "$ini")"
# Written on the first run only: the workspaces and choices of later runs are kept.
if [ ! -f "$ini" ]; then
    cat > "$ini" <<INI
[Library]
Locations=$root/examples
ActiveLocations=$root/examples
DefaultLocation=$root/examples

[Platform]
HelpPath=$build/mainwindow/Help
PluginsPath=$build/mainwindow/Plugins
INI
fi

exec "$build/mainwindow/Corvena"
