#!/usr/bin/env bash
# Installs the Debian packages the project builds and runs with, when missing.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev libfontconfig-dev libfreetype-dev libpng-dev fonts-dejavu-core
  clang libclang-rt-14-dev clang-format ccache python3)
# The art pipeline draws its legends and numbers in DejaVu faces.
packages+=(fonts-dejavu-extra)
# simhost's string fields: Arial Narrow, Courier and Arial as Liberation faces,
# Quartz as the DSEG7 seven-segment face (docs/elements.md).
packages+=(fonts-liberation fonts-dseg)
# The live view (simhost view): an SDL2 window and SDL2 audio; its tests run
# headless under Xvfb (xvfb-run), xauth lets xvfb-run start the server.
packages+=(libsdl2-dev xvfb xauth)
# simhost --video: FFmpeg's libraries (H.264 through libx264, AAC, MP4).
packages+=(libavformat-dev libavcodec-dev libswscale-dev libavutil-dev)
. "$(dirname "$0")/lib/install-missing.sh"
install_missing "${packages[@]}"
