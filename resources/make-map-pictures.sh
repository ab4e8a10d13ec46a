#!/bin/sh
# Draws our own 225x225 picture for every map of the catalogue (bitmaps 60-108) into maps/.
# The rows are read from gamedata/MapCatalogue.cpp, so names, margins and numbers cannot drift apart.
set -eu
cd "$(dirname "$0")"
font=DejaVu-Sans-Bold
border='#14140f'
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p maps
rm -f maps/map-*.bmp

# Muted field colours, one picked per map: calm enough that the saturated player colours and the
# white outlines of the marks stand out on every one of them.
set -- '#6f7656' '#767556' '#69715b' '#73745e' '#6c7452' '#7a7a62' '#707a5e' '#77715a'
field_count=$#

# Each row: bitmap id|xMargin|yMargin|display name.
sed -n 's/^ *{"[^"]*", "[^"]*", "\([^"]*\)", \([0-9]*\), \([0-9]*\), \([0-9]*\)},.*/\4|\2|\3|\1/p' \
    ../gamedata/MapCatalogue.cpp >"$tmp/rows"
[ "$(wc -l <"$tmp/rows")" -eq 49 ] || { echo "expected 49 catalogue rows" >&2; exit 1; }

while IFS='|' read -r id xm ym name; do
    # The playable area spans columns xm to 225-xm and rows ym to 225-ym (end excluded).
    w=$((225 - 2 * xm))
    h=$((225 - 2 * ym))
    # A small checksum of the name seeds the texture and picks the field colour, so each map keeps its look.
    sum=$(printf '%s' "$name" | cksum | cut -d' ' -f1)
    eval "field=\${$((sum % field_count + 1))}"

    # A light grid of roughly square cells whose lines meet the area's edges.
    nx=$(((w + 14) / 28)); [ "$nx" -ge 2 ] || nx=2
    ny=$(((h + 14) / 28)); [ "$ny" -ge 2 ] || ny=2
    grid=""
    k=1; while [ "$k" -lt "$nx" ]; do x=$((k * w / nx)); grid="$grid line $x,0 $x,$((h - 1))"; k=$((k + 1)); done
    k=1; while [ "$k" -lt "$ny" ]; do y=$((k * h / ny)); grid="$grid line 0,$y $((w - 1)),$y"; k=$((k + 1)); done

    # The name at the foot of the area, shrunk until it fits the narrowest maps.
    size=11
    while [ "$size" -gt 7 ] && [ "$(convert -font "$font" -pointsize "$size" label:"$name" -format %w info:)" -gt $((w - 8)) ]; do
        size=$((size - 1))
    done

    # Gentle seeded texture: a blurred plasma squeezed into a narrow band around mid-grey, laid over the field.
    convert -size "${w}x${h}" -seed "$((sum % 100000))" plasma:grey70-grey30 -blur 0x9 -colorspace gray \
        -auto-level +level 42%,58% "$tmp/texture.png"
    convert -size "${w}x${h}" xc:"$field" "$tmp/texture.png" -compose overlay -composite \
        -fill none -stroke '#9a9d80' -strokewidth 1 -draw "$grid" \
        -stroke '#b8b898' -draw "rectangle 0,0 $((w - 1)),$((h - 1))" -stroke none \
        -font "$font" -pointsize "$size" -gravity south \
        -fill '#26261b' -annotate +1+3 "$name" -fill '#e4dcb8' -annotate +0+4 "$name" \
        "$tmp/area.png"

    slug=$(printf '%s' "$name" | tr 'A-Z' 'a-z' | sed "s/'//g; s/[^a-z0-9]\{1,\}/-/g; s/-$//")
    # 16 colours without dithering keep the field calm and each picture about 26 KB.
    convert -size 225x225 xc:"$border" "$tmp/area.png" -geometry "+$xm+$ym" -compose over -composite \
        +dither -colors 16 -type Palette BMP3:"maps/map-$(printf '%03d' "$id")-$slug.bmp"
done <"$tmp/rows"
