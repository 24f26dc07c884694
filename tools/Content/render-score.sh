#!/bin/bash
# Usage: render-score.sh SCORE.abc SOUND_FONT OUTPUT.ogg
source "${0%/*}/mastering.sh"
score=$1 font=$2 output=$3

# abc2midi succeeds even when a bar does not add up.
if abc2midi "$score" -o "$scratch/score.mid" 2>&1 | grep -E 'Error|Warning' >&2; then
  echo "$score has faults" >&2
  exit 1
fi

# Selecting no presets on loading spares unpacking the piano, which costs more than a whole piece.
echo "load \"$font\" 0" >"$scratch/setup"
fluidsynth -niq -f "$scratch/setup" -r $rate -g 0.5 -C 0 -O s32 -F "$scratch/played.wav" \
  -o synth.default-soundfont= -o synth.dynamic-sample-loading=1 -o player.reset-synth=0 \
  -o synth.lock-memory=0 -o synth.reverb.room-size=0.75 -o synth.reverb.damp=0.4 \
  -o synth.reverb.width=0.9 -o synth.reverb.level=0.7 "$scratch/score.mid" >/dev/null

# A piece starts and ends in silence, so it can loop or follow any other.
sox "$scratch/played.wav" "$scratch/piece.wav" highpass 45 gain -n -1 \
  reverse silence 1 1s -54d fade t 1 reverse pad 0.1 0.9
master "$scratch/piece.wav" "$output" "RMS lev dB" -23
