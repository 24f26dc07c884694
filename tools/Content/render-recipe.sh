#!/bin/bash
# Usage: render-recipe.sh RECIPE.sox VARIANT OUTPUT [FOLDER OF RENDERED EFFECTS]
# A recipe is a list of calls to the functions here and in instruments.sh; see docs/sounds.md.
source "${0%/*}/mastering.sh"
source "${0%/*}/instruments.sh"
recipe=$1 variant=$2 output=$3 effects=${4:-.}

readonly headroom=18 # dB left for layers to add up
readonly overlap=2   # seconds of a loop's end that are blended into its start
chains=() finish=() cues=0 channels=1 loudness=-17 period=

level() { loudness=$1; }
loop() { period=$1 channels=2; }
afterwards() { finish+=("$@"); }
room() { afterwards pad 0 0.8 reverb "$1" 60 70 0 channels 1; }
pick() { echo "${!variant}"; }

# layer AT GAIN EFFECT...: a sound made by sox effects, AT seconds in, peaking at GAIN dB.
# Layers are queued for one run of sox, as starting it costs more than most of them.
layer() {
  ((${#chains[@]} == 0)) || chains+=(: newfile :)
  chains+=("${@:3}" gain -n $(($2 - headroom)) pad "$1" channels $channels)
}

# bed GAIN COLOUR EFFECT...: stereo noise under the whole of a loop.
bed() { layer 0 "$1" channels 2 synth $((period + overlap)) "$2"noise "$2"noise gain -12 highpass 110 "${@:3}"; }

# cue AT GAIN NAME-VARIANT left|middle|right: one of the varied effects, placed in a loop.
cue() {
  local -A weights=([left]="1 1v0.4" [middle]="1 1" [right]="1v0.4 1")
  sox "$effects/$3.ogg" "$scratch/layer-cue$((cues += 1)).wav" \
    gain -n $(($2 - headroom)) pad "$1" remix ${weights[$4]}
}

# mix EFFECT...: adds up the layers into mix.wav.
mix() {
  local inputs=() file
  sox -r $rate -c 1 -n -b 32 -c $channels "$scratch/layer.wav" "${chains[@]}"
  for file in "$scratch"/layer*.wav; do inputs+=(-v 1 "$file"); done
  ((${#inputs[@]} == 3)) || inputs=(-m "${inputs[@]}")
  sox "${inputs[@]}" "$scratch/mix.wav" highpass 40 "${finish[@]}" "$@"
}

render_loop() {
  mix fade q $overlap $((period + overlap)) $overlap
  sox "$scratch/mix.wav" "$scratch/end.wav" trim "$period"
  sox -m "$scratch/mix.wav" "$scratch/end.wav" "$scratch/loop.wav" trim 0 "$period"
  master "$scratch/loop.wav" "$output" "RMS lev dB" -31
}

render_effect() {
  mix gain -n -6 reverse silence 1 1s -56d fade t 0.015 reverse fade t 0.001 pad 0 0.06
  master "$scratch/mix.wav" "$output" "RMS Pk dB" "$loudness" 0.3
}

source "$recipe"
if [[ $period ]]; then render_loop; else render_effect; fi
