# Shared by the sound renderers: a scratch folder, repeatable sox and the final levelling.
set -euo pipefail
export LC_ALL=C

readonly rate=32000
readonly ceiling=-3 # dB; leaves room for the encoder's overshoot
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

sox() { command sox -R --no-dither --single-threaded "$@"; }

# master INPUT OUTPUT MEASURE LEVEL [LEAD]
# Brings MEASURE, a row of sox's statistics, to LEVEL dB, or as near as the ceiling allows.
# LEAD seconds of silence let the running measures settle before a short sound.
master() {
  local gain
  gain=$(sox "$1" -n pad "${5:-0}" stats 2>&1 | awk -v measure="$3" -v level="$4" -v ceiling=$ceiling '
    /^Pk lev dB/ { room = ceiling - $4 }
    index($0, measure) == 1 { wanted = level - $4 }
    END { print wanted < room ? wanted : room }')
  sox "$1" --compression 3 --comment "" "$2" gain "$gain"
}
