#!/bin/sh
# Checks the committed sounds: regenerates them into a scratch folder and
# compares checksums (the generator must be reproducible), then lists each
# file's length, rate, channels, peak and RMS as decoded by sox, failing on
# clipping and on songs that do not start and end in silence.
# Needs sox with MP3 support (apt-get install sox libsox-fmt-mp3) besides
# what make_audio.sh installs.
# Usage:  sh tools/audio/check_audio.sh
set -eu

ROOT=$(cd "$(dirname "$0")/../.." && pwd)
AUDIO="$ROOT/data/Audio"
SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT
status=0

/usr/bin/python3 "$ROOT/tools/audio/make_audio.py" --out "$SCRATCH" >/dev/null
(cd "$AUDIO" && find . -type f ! -name .keep | sort | xargs sha256sum) > "$SCRATCH/committed.sum"
if (cd "$SCRATCH" && sha256sum --quiet -c committed.sum); then
    echo "reproducible: a fresh run matches every committed file"
else
    echo "NOT reproducible: the files above differ from a fresh run"
    status=1
fi

# peak and RMS of a file, or of a slice of it given as sox trim arguments
level() {
    f=$1
    shift
    sox "$f" -n "$@" stat 2>&1 | awk '
        /^Maximum amplitude/ { hi = $3 } /^Minimum amplitude/ { lo = -$3 } /^RMS +amplitude/ { rms = $3 }
        END { printf "%.3f %.3f\n", (hi > lo ? hi : lo), rms }'
}

printf '%-36s %8s %6s %3s %6s %6s\n' file seconds rate ch peak rms
for f in $(cd "$AUDIO" && find . -type f \( -name '*.mp3' -o -name '*.wav' \) | sort); do
    path="$AUDIO/$f"
    set -- $(level "$path")
    peak=$1 rms=$2
    printf '%-36s %8.3f %6s %3s %6s %6s\n' "${f#./}" "$(soxi -D "$path")" "$(soxi -r "$path")" \
        "$(soxi -c "$path")" "$peak" "$rms"
    if awk -v p="$peak" 'BEGIN { exit !(p >= 0.99) }'; then
        echo "  clips"
        status=1
    fi
    case "$f" in
    ./Music/*)
        # the loop seam must fall in silence: the last 0.1 s stays below -50 dB
        # and the first 30 ms (decoder delay plus the start) below -40 dB
        head=$(level "$path" trim 0 0.03 | cut -d' ' -f1)
        tail=$(level "$path" reverse trim 0 0.1 | cut -d' ' -f1)
        if awk -v a="$head" -v b="$tail" 'BEGIN { exit !(a > 0.01 || b > 0.003) }'; then
            echo "  does not start and end in silence (head $head, tail $tail)"
            status=1
        fi
        ;;
    esac
done
du -sh "$AUDIO"
exit $status
