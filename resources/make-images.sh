#!/bin/sh
# Draws the program's own pictures (banner, headings, cover, icon) with ImageMagick; run from anywhere.
set -eu
cd "$(dirname "$0")"
font=DejaVu-Sans-Bold
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Banner 52, 2560x50: the name over a smoky, dusk-coloured battlefield (wider than the window on purpose).
convert -size 2560x50 -seed 7 plasma:grey60-grey20 -blur 0x3 -colorspace gray "$tmp/smoke.png"
convert -size 2560x50 gradient:'#a0703a'-'#2a2418' "$tmp/sky.png"
convert "$tmp/sky.png" "$tmp/smoke.png" -compose overlay -composite \
    -fill '#0d0d09' -draw "polygon 0,50 0,41 90,37 180,43 300,35 420,42 560,36 700,44 860,38 1000,43 1200,36 1400,42 1600,37 1800,43 2000,36 2200,42 2400,38 2560,41 2560,50" \
    -fill '#0d0d09' -draw "rectangle 330,31 352,38 rectangle 352,33 380,35" \
    -font "$font" -pointsize 30 -fill '#1a1a12' -annotate +12+37 'Tarnwick' \
    -fill '#e8d9a8' -annotate +10+35 'Tarnwick' \
    -type TrueColor BMP3:banner.bmp

# Headings: pale letters on a dark strip, like the boxes they stand over.
heading() { # file width height size text
    convert -size "$2x$3" gradient:'#4a4a4a'-'#2a2a2a' -font "$font" -pointsize "$4" -fill '#f0e6c8' \
        -gravity west -annotate +6+0 "$5" -type TrueColor BMP3:"$1"
}
heading game-setup.bmp 200 15 10 'GAME SETUP'
heading allied-team.bmp 340 20 13 'ALLIED TEAM'
heading axis-team.bmp 340 20 13 'AXIS TEAM'

# Cover 59, 225x225 at 16 bits per pixel: shown in place of the map until a map is known.
convert -size 225x225 -seed 3 plasma:grey60-grey25 -blur 0x4 -colorspace gray -fill '#6b6440' -tint 100 \
    -stroke '#1a1a12' -strokewidth 3 -fill none -draw "rectangle 8,8 216,216" -stroke none \
    -font "$font" -pointsize 28 -fill '#e8d9a8' -gravity center -annotate +0-10 'Tarnwick' \
    -pointsize 12 -annotate +0+20 'no map loaded' \
    -alpha off -define bmp:subtype=RGB565 BMP:cover.bmp

# Icon 49: a khaki shield with a T, at 32 and 16 pixels.
for s in 32 16; do
    convert -size "${s}x${s}" xc:none -fill '#556b2f' -stroke '#1c1c14' -strokewidth 1 \
        -draw "roundrectangle 1,1 $((s-2)),$((s-2)) $((s/5)),$((s/5))" -stroke none \
        -font "$font" -pointsize $((s*3/4)) -fill '#f0e6c8' -gravity center -annotate +0+0 'T' \
        "$tmp/icon$s.png"
done
convert "$tmp/icon32.png" "$tmp/icon16.png" tarnwick.ico
