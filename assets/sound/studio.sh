# What the recipes are written in. The build runs `bash studio.sh RECIPE OUTPUT SOUND_FONT`.
#
# A recipe lays down layers, each with a name, mixes them and ends with `finish` or `finish_loop`.
set -euo pipefail

recipe=$(realpath "$1") output=$(realpath -m "$2") sound_font=$(realpath "$3")
scores=$(realpath "$(dirname "$0")/scores")
rate=44100
# -R: the same noise on every run. Layers are floating point, so nothing clips before the last step.
export SOX_OPTS="-R -V1"
layer_format=(-r "$rate" -e floating-point -b 32)

mkdir -p "$(dirname "$output")"
desk=$(mktemp -d)
trap 'rm -rf "$desk"' EXIT
cd "$desk"

# perform LAYER SCORE CHANNELS [EFFECT...]: a score of scores/, played dry.
perform() {
  local layer=$1 score=$2 channels=$3
  shift 3
  # abc2midi reports a bad score only in words.
  if abc2midi "$scores/$score.abc" -o score.mid | grep -E 'Error|Warning' >&2; then exit 1; fi
  fluidsynth -niq -R 0 -C 0 -g 0.4 -r "$rate" -O float -F played.wav "$sound_font" score.mid
  sox played.wav "${layer_format[@]}" "$layer.wav" channels "$channels" gain -n -12 "$@"
}

# paper LAYER RISE FALL LOW HIGH [EFFECT...]: a rustle between two frequencies that swells and dies away (seconds, Hz).
paper() {
  local layer=$1 rise=$2 fall=$3 low=$4 high=$5
  shift 5
  sox "${layer_format[@]}" -n -c 1 "$layer.wav" synth 2 pinknoise gain -6 highpass "$low" lowpass "$high" \
    trim 1 "$rise+$fall" fade t "$rise" fade t 0 -0 "$fall" fade t 0 -0 "$fall" gain -n -12 "$@"
}

# knock LAYER PITCH [EFFECT...]: the table under its cloth, answering a tap.
knock() {
  local layer=$1 pitch=$2
  shift 2
  sox "${layer_format[@]}" -n -c 1 "$layer.wav" synth 0.004 brownnoise gain -6 fade h 0.001 -0 0.002 pad 0 0.14 \
    equalizer "$pitch" 5q 18 gain -18 equalizer $((pitch * 23 / 10)) 7q 16 lowpass 1400 highpass 80 \
    fade t 0 -0 0.08 gain -n -12 "$@"
}

# mix LAYER PART...: the parts sounding together.
mix() {
  local layer=$1
  shift
  sox -m "${@/%/.wav}" "${layer_format[@]}" "$layer.wav" gain -n -12
}

# finish LAYER PEAK_DB [EFFECT...]: writes the sound. The peaks are chosen so that all effects seem equally loud.
finish() {
  local layer=$1 peak=$2
  shift 2
  sox "$layer.wav" -b 16 "$output" "$@" fade h 0.001 -0 0.02 gain -n "$peak"
}

# finish_loop LAYER PEAK_DB SECONDS: whatever rings on past the end is laid over the beginning, so there is no seam.
finish_loop() {
  local layer=$1 peak=$2 seconds=$3
  sox "$layer.wav" body.wav trim 0 "$seconds"
  sox "$layer.wav" tail.wav trim "$seconds"
  mix loop body tail
  sox loop.wav -C 3 "$output" gain -n "$peak"
}

source "$recipe"
