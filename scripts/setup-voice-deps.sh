#!/usr/bin/env bash
# Installs the speech and audio tools that tools/sound/make_voices.sh needs.
# Builds never need them: the voice samples are committed.
set -euo pipefail
packages=(espeak-ng sox)
. "$(dirname "$0")/lib/install-missing.sh"
install_missing "${packages[@]}"
