#!/bin/sh
# Draws the program's own pictures (banner, headings, cover, icon, map pictures) with ImageMagick; run from anywhere.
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

# Faction pictures 400-409, 41x16 each, for the team lists: a flag with a gear beside it.
# 0 US, 1 German cross, 2 British, 3 Panzer Elite with a grey gear; 4 half US/half British and
# 5 half German/half Panzer Elite without a gear (operations); 6-9 as 0-3 with a green gear.
flag() { # file: a 27x16 flag
    case "$1" in
    us) convert -size 27x16 xc:white -fill '#b22234' \
            -draw "rectangle 0,0 26,1 rectangle 0,4 26,5 rectangle 0,8 26,9 rectangle 0,12 26,13" \
            -fill '#3c3b6e' -draw "rectangle 0,0 11,7" -fill white \
            -draw "point 2,2 point 5,2 point 8,2 point 3,4 point 6,4 point 9,4 point 2,6 point 5,6 point 8,6" "$tmp/us.png" ;;
    wm) convert -size 27x16 xc:'#7d806e' -fill white -draw "rectangle 11,1 15,14 rectangle 5,5 21,10" \
            -fill black -draw "rectangle 12,2 14,13 rectangle 6,6 20,9" "$tmp/wm.png" ;;
    gb) convert -size 27x16 xc:'#012169' -stroke white -strokewidth 3 -draw "line 0,0 26,15 line 0,15 26,0" \
            -stroke '#c8102e' -strokewidth 1 -draw "line 0,0 26,15 line 0,15 26,0" -stroke none \
            -fill white -draw "rectangle 10,0 16,15 rectangle 0,5 26,10" \
            -fill '#c8102e' -draw "rectangle 12,0 14,15 rectangle 0,6 26,9" "$tmp/gb.png" ;;
    pe) convert -size 27x16 xc:'#1c1c1c' -fill '#d86a9c' -draw "rectangle 0,2 26,3 rectangle 0,12 26,13" \
            -fill white -draw "rectangle 11,4 15,11 rectangle 8,6 18,9" \
            -fill black -draw "rectangle 12,5 14,10 rectangle 9,7 17,8" "$tmp/pe.png" ;;
    esac
}
for f in us wm gb pe; do flag "$f"; done
gear() { # colour file: a 13x13 gear
    convert -size 13x13 xc:none -stroke "$1" -strokewidth 3 -fill none -draw "stroke-dasharray 2 2 circle 6,6 6,2" \
        -stroke none -fill "$1" -draw "circle 6,6 6,2" -fill '#202020' -draw "circle 6,6 6,5" "$2"
}
gear '#9a9a9a' "$tmp/grey-gear.png"
gear '#2fbf3a' "$tmp/green-gear.png"
with_gear() { # flag gear out
    convert -size 41x16 xc:none "$tmp/$1.png" -geometry +0+0 -composite \
        -stroke '#202020' -fill none -draw "rectangle 0,0 26,15" -stroke none \
        "$2" -geometry +28+1 -composite PNG32:"$3"
}
halves() { # left right out
    convert \( "$tmp/$1.png" -crop 20x16+0+0 +repage \) \( "$tmp/$2.png" -crop 21x16+6+0 +repage \) +append \
        -stroke '#202020' -fill none -draw "rectangle 0,0 40,15 line 20,0 20,15" PNG32:"$3"
}
index=0
for f in us wm gb pe; do with_gear "$f" "$tmp/grey-gear.png" "$tmp/faction$index.png"; index=$((index + 1)); done
halves us gb "$tmp/faction4.png"
halves wm pe "$tmp/faction5.png"
index=6
for f in us wm gb pe; do with_gear "$f" "$tmp/green-gear.png" "$tmp/faction$index.png"; index=$((index + 1)); done
for i in 0 1 2 3 4 5 6 7 8 9; do convert "$tmp/faction$i.png" "faction-$i.ico"; done

# Map pictures 60-108, one per catalogue row.
sh make-map-pictures.sh
