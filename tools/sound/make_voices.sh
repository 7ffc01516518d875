#!/usr/bin/env bash
# Speaks the seven voice-warning samples of orvane (WAVE resources 4096 to
# 4102) into assets/orvane/voice/: 16 kHz, mono, 16-bit PCM, each trimmed of
# silence, sped up when the words run long, and padded to its length.
# The WAV files are committed, so builds never need the speech tools
# (scripts/setup-voice-deps.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/../.."
out=assets/orvane/voice
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# resource  length (s)  words
voices=(
  "4096 1.070 Check gear"
  "4097 0.880 Sink rate"
  "4098 1.000 Warning"
  "4099 0.945 Gear up"
  "4100 1.555 Gear down"
  "4101 1.012 Bingo"
  "4102 0.471 Stall"
)
for v in "${voices[@]}"; do
  read -r id length words <<<"$v"
  espeak-ng -v en-us -s 165 -a 120 -w "$tmp/raw.wav" "$words"
  # Mono 16 kHz 16-bit, with the silence before and after the words cut off.
  sox "$tmp/raw.wav" -r 16000 -c 1 -b 16 "$tmp/cut.wav" \
    silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse
  spoken=$(sox --i -D "$tmp/cut.wav")
  # Leave 20 ms of the length as a tail; squeeze the words when they are longer.
  room=$(awk -v l="$length" 'BEGIN { printf "%.4f", l - 0.02 }')
  tempo=$(awk -v s="$spoken" -v r="$room" 'BEGIN { t = s / r; printf "%.4f", (t > 1 ? t : 1) }')
  sox "$tmp/cut.wav" "$tmp/fit.wav" tempo -s "$tempo" norm -1 pad 0 "$length" trim 0 "$length"
  cp "$tmp/fit.wav" "$out/voice_$id.wav"
  printf '%s %-10s %s s\n' "$id" "$words" "$(sox --i -D "$out/voice_$id.wav")"
done
