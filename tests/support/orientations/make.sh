#!/usr/bin/env bash
# Makes the photos of every EXIF orientation with ImageMagick: each turns upright into red and green quarters above,
# blue and yellow ones below. The stored pixels are the upright picture undone by the orientation's own steps.
set -euo pipefail
cd "$(dirname "$0")"
undo=("" "" "-flop" "-rotate 180" "-flip" "-transpose" "-rotate 270" "-transverse" "-rotate 90")
for shape in landscape:80x60 portrait:60x80; do
    name=${shape%%:*} size=${shape#*:}
    width=${size%x*} height=${size#*x}
    quarter=$((width / 2))x$((height / 2))
    convert \( -size "$quarter" xc:red xc:lime +append \) \( -size "$quarter" xc:blue xc:yellow +append \) -append \
        upright.png
    for orientation in 1 2 3 4 5 6 7 8; do
        # shellcheck disable=SC2086
        convert upright.png ${undo[orientation]} -quality 90 -strip "$name-$orientation.jpg"
        exiftool -q -overwrite_original -n -Orientation="$orientation" "$name-$orientation.jpg"
    done
    rm upright.png
done
