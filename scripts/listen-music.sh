#!/usr/bin/env bash
# Renders the game's pieces with the sound bank the game chooses and prints what an ear would want to
# know: integrated loudness and true peak, the tune's loudness above the rest, how wide the stereo
# field is and how much of it a mono speaker loses, the air above 5 kHz, whether the loop's seam plays
# a passage twice, and spectrograms of the joins the player hears: music.mid into opera.mid, and
# opera.mid into itself (the loop's seam).
# The game starts the next piece at the last note-off while the last chord rings on; the joins here are
# made the same way: the second render is mixed in from that moment.
# Usage: scripts/listen-music.sh [OUT_DIR]   (default: a new folder under /tmp; the PNGs land there)
#   MUSIC_DIR=folder with music.mid and opera.mid (default: assets/music)
#   SOUNDBANK=the bank to render with (default: as the game chooses, media/fluidsynth/bank_choice.cpp:
#   MuseScore General Lite where installed, else FluidSynth's default-GM.sf3)
# The figures also go to OUT_DIR/figures.txt, one "name value" a line, for tests/assets/check_music_mix.sh.
set -euo pipefail
export LC_ALL=C # decimal points for seq, awk and sox whatever the desktop's locale

root=$(cd "$(dirname "$0")/.." && pwd)
music=${MUSIC_DIR:-$root/assets/music}
out=${1:-$(mktemp -d /tmp/veskor-music.XXXXXX)}
chosen=/usr/share/sounds/sf3/MuseScore_General_Lite.sf3
[ -e "$chosen" ] || chosen=/usr/share/sounds/sf3/default-GM.sf3
bank=${SOUNDBANK:-$chosen}
rate=44100
mkdir -p "$out"
for tool in fluidsynth ffmpeg sox mftext midicopy python3; do
    command -v "$tool" >/dev/null 2>&1 || { echo "listen-music.sh: $tool not found" >&2; exit 77; }
done
[ -e "$bank" ] || { echo "listen-music.sh: no sound bank at $bank" >&2; exit 77; }
figures=$out/figures.txt
: >"$figures"
figure() { echo "$1 $2" >>"$figures"; }


# Seconds from the start of a piece to its last note-off (mftext prints ticks; the tempo changes,
# all in the first track, are walked up to that tick).
last_note_off() {
    mftext "$1" | awk '
        /division=/ { split($0, a, "division="); division = a[2] + 0 }
        /microseconds-per-MIDI-quarter-note=/ { split($1, t, "="); split($0, a, "="); at[n] = t[2] + 0; us[n++] = a[3] + 0 }
        /Note off|Note on.*vol=0/ { split($1, t, "="); if (t[2] + 0 > last) last = t[2] + 0 }
        END {
            seconds = 0; tick = 0; tempo = 500000
            for (i = 0; i < n && at[i] < last; i++) { seconds += (at[i] - tick) * tempo; tick = at[i]; tempo = us[i] }
            seconds += (last - tick) * tempo
            printf "%.6f\n", seconds / division / 1e6
        }'
}

# The game plays with 64 voices and the gain media/fluidsynth/bank_choice.h gives the bank: the one
# the pieces are mixed for (kMixedBankGain, MuseScore General Lite however it is reached) or any other
# (kOtherBankGain).
bank_gain() { sed -n "s/.*constexpr double $1 = \([0-9.]*\);.*/\1/p" "$root/media/fluidsynth/bank_choice.h"; }
case $(basename "$(readlink -f "$bank")") in
MuseScore_General_Lite.sf3) gain=$(bank_gain kMixedBankGain) ;;
*) gain=$(bank_gain kOtherBankGain) ;;
esac
[ -n "$gain" ] || { echo "listen-music.sh: no gain in media/fluidsynth/bank_choice.h" >&2; exit 1; }
echo "sound bank: $(readlink -f "$bank"), gain $gain"
calc() { awk "BEGIN { print $* }"; }

render() { fluidsynth -ni -q -o synth.polyphony=64 -g "$gain" -F "$2" -r "$rate" "$bank" "$1" >/dev/null; }

# loudness PIECE WAV: integrated loudness, loudness range and true peak (EBU R 128).
loudness() {
    local i l p
    read -r i l p < <(ffmpeg -hide_banner -nostats -i "$2" -af ebur128=peak=true -f null - 2>&1 |
        awk '/Summary/ { s = 1 } s && /I:/ { i = $2 } s && /LRA:/ { l = $2 } s && /Peak:/ { p = $2 }
             END { print i, l, p }')
    figure "$1.lufs" "$i"; figure "$1.true_peak_dbfs" "$p"
    echo "integrated $i LUFS, loudness range $l LU, true peak $p dBFS"
}

rms() { sox "$@" stats 2>&1 | awk '/RMS lev dB/ { print $4 }'; }

integrated() {
    ffmpeg -hide_banner -nostats -i "$1" -af ebur128 -f null - 2>&1 |
        awk '/Summary/ { s = 1 } s && /I:/ { print $2 }'
}

# tune PIECE MID: the tune (the first voice, track 2) against all the other voices together, each
# rendered alone, in LU of integrated loudness.
tune() {
    local voices t r
    voices=$(mftext "$2" | grep -c '^Track start')
    midicopy -trks 1,2 "$2" "$out/$1-tune.mid" >/dev/null
    midicopy -xtrks 2 "$2" "$out/$1-rest.mid" >/dev/null
    render "$out/$1-tune.mid" "$out/$1-tune.wav"
    render "$out/$1-rest.mid" "$out/$1-rest.wav"
    t=$(integrated "$out/$1-tune.wav")
    r=$(integrated "$out/$1-rest.wav")
    figure "$1.tune_above_rest_lu" "$(calc "$t - ($r)")"
    echo "the tune at $t LUFS, the other $((voices - 2)) voices at $r LUFS: $(calc "$t - ($r)") LU above"
}

# stereo PIECE WAV: the correlation of left and right (1: mono, 0: unrelated), from the channels'
# mean squares and the mid's and side's: mean(L R) = mid^2 - side^2.
stereo() {
    local l r m s
    read -r l r < <(sox "$2" -n stats 2>&1 | awk '/RMS lev dB/ { print $5, $6 }')
    m=$(rms "$2" -n remix 1v0.5,2v0.5)
    s=$(rms "$2" -n remix 1v0.5,2v-0.5)
    local c
    c=$(calc "(10 ^ ($m / 10) - 10 ^ ($s / 10)) / (10 ^ ($l / 20) * 10 ^ ($r / 20))")
    figure "$1.lr_correlation" "$c"
    echo "left-right correlation $c"
}

# air PIECE WAV: the sound above 5 kHz against the whole, in dB (the mid, RMS).
air() {
    local all high
    all=$(rms "$2" -n remix 1v0.5,2v0.5)
    high=$(rms "$2" -n remix 1v0.5,2v0.5 sinc 5000)
    figure "$1.above_5k_db" "$(calc "$high - ($all)")"
    echo "above 5 kHz: $(calc "$high - ($all)") dB against the whole"
}

# mid_side PIECE WAV: RMS of mid (L+R)/2 and side (L-R)/2 in dB; the side is what a mono speaker loses.
mid_side() {
    local m s
    m=$(rms "$2" -n remix 1v0.5,2v0.5)
    s=$(rms "$2" -n remix 1v0.5,2v-0.5)
    figure "$1.side_below_mid_db" "$(calc "$m - ($s)")"
    echo "mid $m dB, side $s dB, side below mid by $(calc "$m - ($s)") dB"
}

# quietest JOIN WAV SECONDS: the RMS of the quietest 50 ms within a second either side of the join.
quietest() {
    local t low=0 r
    for t in $(seq -- -1 0.05 0.95); do
        r=$(rms "$2" -n trim "$(calc "$3 + ($t)")" 0.05 remix 1,2)
        [ "$r" = -inf ] && r=-200
        low=$(calc "($r < $low) ? $r : $low")
    done
    figure "$1.quietest_50ms_db" "$low"
    echo "$1: the quietest 50 ms within a second of the join at $low dB"
}

# join FIRST.wav SECONDS SECOND.wav OUT.wav: SECOND starts SECONDS into FIRST, both sounding together
# at their own level (sox -m alone would halve each).
join() { sox -m -v 1 "$1" -v 1 "|sox $3 -p pad $2" "$4"; }

# spectrogram WAV START LENGTH PNG TITLE: a 10 s window round a join.
spectrogram() {
    sox "$1" -n remix 1,2 trim "$2" "$3" spectrogram -x 1200 -y 513 -z 90 -t "$5" -o "$4"
}

for piece in music opera; do
    render "$music/$piece.mid" "$out/$piece.wav"
    end=$(last_note_off "$music/$piece.mid")
    figure "$piece.seconds" "$end"
    echo "$piece.mid: last note-off at $end s; $(loudness "$piece" "$out/$piece.wav")"
    echo "  $(mid_side "$piece" "$out/$piece.wav")"
    echo "  $(stereo "$piece" "$out/$piece.wav"); $(air "$piece" "$out/$piece.wav")"
    echo "  $(tune "$piece" "$music/$piece.mid")"
done
repeat=$(python3 "$root/scripts/seam_repeats.py" "$music/opera.mid")
figure seam.repeated_bars "$repeat"
echo "across the loop's seam the tune repeats at most $repeat bars in a row"

music_end=$(last_note_off "$music/music.mid")
opera_end=$(last_note_off "$music/opera.mid")
join "$out/music.wav" "$music_end" "$out/opera.wav" "$out/handoff.wav"
join "$out/opera.wav" "$opera_end" "$out/opera.wav" "$out/seam.wav"
quietest handoff "$out/handoff.wav" "$music_end"
quietest seam "$out/seam.wav" "$opera_end"
spectrogram "$out/handoff.wav" "$(calc "$music_end - 5")" 10 "$out/handoff.png" \
    "music.mid into opera.mid, join at 5 s"
spectrogram "$out/seam.wav" "$(calc "$opera_end - 5")" 10 "$out/seam.png" \
    "opera.mid into itself, join at 5 s"
spectrogram "$out/opera.wav" 0 "$opera_end" "$out/opera.png" "opera.mid, one pass"
spectrogram "$out/music.wav" 0 "$music_end" "$out/music.png" "music.mid"
# 20 s round the seam to play back: ten seconds before the join and ten after.
sox "$out/seam.wav" "$out/seam-20s.wav" trim "$(calc "$opera_end - 10")" 20
echo "renders, joins and spectrograms in $out"
