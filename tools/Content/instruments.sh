# The instruments of the sound recipes. Each takes a time in seconds and a gain in dB first.
# A pitch is in hertz; a string also takes a note name, and a glide is FROM/TO.

# ring AT GAIN PITCH SECONDS: one partial, dying away.
ring() { layer "$1" "$2" synth "$4" sine "$3" fade t 0.002 fade l 0 "$4" "$4"; }

# puff AT GAIN BAND SECONDS: a burst of noise between LOW-HIGH hertz, dying away.
puff() { layer "$1" "$2" synth "$4" whitenoise gain -12 highpass "${3%-*}" lowpass "${3#*-}" fade l 0 "$4" "$4"; }

# swish AT GAIN BAND SECONDS [EFFECT...]: noise that swells and sinks.
swish() {
  layer "$1" "$2" synth "$4" pinknoise gain -9 highpass "${3%-*}" lowpass "${3#*-}" "${@:5}" \
    fade h 0 "$4" "$4" fade q "$4"
}

# whistle AT GAIN GLIDE SECONDS [EFFECT...]
whistle() { layer "$1" "$2" synth "$4" sine "$3" "${@:5}" fade h 0 "$4" "$4" fade q 0.015; }

# voice AT GAIN GLIDE SECONDS FORMANT [EFFECT...]: a throat, coloured by one resonance.
# Its glide is made linear, since sox flattens a sawtooth that falls exponentially.
voice() {
  layer "$1" "$2" synth "$4" sawtooth "${3/\//:}" gain -9 bandpass "$5" 2q lowpass 3000 "${@:6}" \
    fade q 0.03 "$4" 0.06
}

# string AT GAIN NOTE [SECONDS]
string() {
  local seconds=${4:-1.4}
  # sox plucks only at full rates.
  layer "$1" "$2" rate -q 48000 synth "$seconds" pluck "$3" gain -9 lowpass 3200 equalizer 420 1q 4 \
    fade t 0.002 "$seconds" "$seconds" rate -l $rate
}

# strum AT GAIN STEP NOTE...: notes in turn. AT and STEP are in milliseconds here.
strum() {
  local at=$1 note
  for note in "${@:4}"; do
    string "$((at / 1000)).$(printf %03d $((at % 1000)))" "$2" "$note"
    at=$((at + $3))
  done
}

# flute AT GAIN PITCH SECONDS
flute() {
  layer "$1" "$2" synth "$4" triangle "$3" gain -6 lowpass $(($3 * 3)) tremolo 5 22 fade h 0.09 "$4" 0.2
  swish "$1" $(($2 - 16)) "$3-$(($3 * 4))" 0.25
}

# wood AT GAIN PITCH
wood() {
  ring "$1" "$2" "$3" 0.22
  ring "$1" $(($2 - 8)) $(($3 * 257 / 100)) 0.1
  puff "$1" $(($2 - 9)) 1200-5000 0.04
}

# metal AT GAIN PITCH SECONDS: the overtones of a struck bar.
metal() {
  ring "$1" "$2" "$3" "$4"
  ring "$1" $(($2 - 9)) $(($3 * 276 / 100)) "$4"
  ring "$1" $(($2 - 15)) $(($3 * 54 / 10)) 0.25
}

# bronze AT GAIN PITCH SECONDS: a large bell, whose two lowest partials beat.
bronze() {
  ring "$1" "$2" "$3" "$4"
  ring "$1" $(($2 - 5)) $(($3 + 2)) "$4"
  ring "$1" $(($2 - 3)) $(($3 * 203 / 100)) "$4"
  ring "$1" $(($2 - 7)) $(($3 * 293 / 100)) 5
  ring "$1" $(($2 - 11)) $(($3 * 421 / 100)) 3
  ring "$1" $(($2 - 15)) $(($3 * 612 / 100)) 1.5
  puff "$1" $(($2 - 8)) 100-900 0.2
}

# drum AT GAIN PITCH
drum() {
  ring "$1" "$2" "$3/$(($3 * 6 / 10))" 0.9
  puff "$1" $(($2 - 8)) 150-1100 0.18
}
