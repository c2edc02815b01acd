#!/bin/sh
# Fills data/Assets/Font/ with free (SIL OFL 1.1) fonts from Debian's font
# packages. The game looks fonts up by fixed file names; each slot gets a
# stand-in face copied byte for byte under that name, with its licence
# (OFL.txt) and a note of where it came from (SOURCE.txt) in the same folder.
#
# Usage (as root, or with sudo available):  sh tools/fonts/copy_fonts.sh
# Run it again at any time: the output depends only on the package versions.
set -eu

ROOT=$(cd "$(dirname "$0")/../.." && pwd)
FONTS="$ROOT/data/Assets/Font"
PACKAGES="fonts-play fonts-jetbrains-mono fonts-dotgothic16"

missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update
    $SUDO apt-get install -y --no-install-recommends $missing
fi

# The OFL 1.1 text as Debian ships it inside fonts-play's copyright file
# (the "License: OFL-1.1" paragraph, de-indented, "." lines made blank).
ofl_body() {
    awk '
        /^License: OFL-1.1/ { on = 1; next }
        on && /^[^ ]/       { exit }
        on { sub(/^ /, ""); if ($0 == ".") $0 = ""; print }
    ' /usr/share/doc/fonts-play/copyright
}

# write_licence DIR "copyright line" ["extra note"]
write_licence() {
    {
        printf '%s\n' "$2"
        printf 'This Font Software is licensed under the SIL Open Font License, Version 1.1.\n'
        [ -z "${3:-}" ] || printf '%s\n' "$3"
        printf '\n'
        ofl_body
    } > "$1/OFL.txt"
}

# copy_font SRC DEST_DIR DEST_NAME
copy_font() {
    mkdir -p "$2"
    install -m 0644 "$1" "$2/$3"
}

# --- Aldrich slot: Play (squarish sci-fi sans) -----------------------------
D="$FONTS/Aldrich"
SRC=/usr/share/fonts/truetype/play/Play-Regular.ttf
copy_font "$SRC" "$D" Aldrich-Regular.ttf
write_licence "$D" \
    "Play: Copyright (c) 2011, Jonas Hecksher, Playtypes, e-types AS (e-types.com)" \
    'Reserved Font Names are "Play", "Playtype", and "Playtype Sans".'
cat > "$D/SOURCE.txt" <<TXT
Aldrich-Regular.ttf is a stand-in: it is the font "Play" (Regular),
copied unmodified from the Debian package fonts-play
($(dpkg-query -W -f='${Version}' fonts-play)), file $SRC,
and saved under the file name the game loads. Licence: SIL OFL 1.1, see OFL.txt.
TXT

# --- Kode_Mono slot: JetBrains Mono (monospace) ----------------------------
D="$FONTS/Kode_Mono/static"
SRC_B=/usr/share/fonts/truetype/jetbrains-mono/JetBrainsMono-Bold.ttf
SRC_S=/usr/share/fonts/truetype/jetbrains-mono/JetBrainsMono-SemiBold.ttf
copy_font "$SRC_B" "$D" KodeMono-Bold.ttf
copy_font "$SRC_S" "$D" KodeMono-SemiBold.ttf
write_licence "$D" \
    "JetBrains Mono: Copyright 2020 The JetBrains Mono Project Authors (https://github.com/JetBrains/JetBrainsMono)"
cat > "$D/SOURCE.txt" <<TXT
KodeMono-Bold.ttf and KodeMono-SemiBold.ttf are stand-ins: they are the font
"JetBrains Mono" Bold and SemiBold, copied unmodified from the Debian package
fonts-jetbrains-mono ($(dpkg-query -W -f='${Version}' fonts-jetbrains-mono)), files
  $SRC_B  -> KodeMono-Bold.ttf
  $SRC_S  -> KodeMono-SemiBold.ttf
and saved under the file names the game loads.
Licence: SIL OFL 1.1 (as stated in the fonts' own name table), see OFL.txt.
Debian's copyright file for the package lists the upstream project under
Apache-2.0; both licences allow redistribution with the game.
TXT

# --- PixelOperator slot: DotGothic16 (pixel face) --------------------------
# DotGothic16 only comes in one weight, so the "HB8" files get the same face.
D="$FONTS/PixelOperator"
SRC=/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf
for name in PixelOperator.ttf PixelOperatorMonoHB8.ttf PixelOperatorHB8.ttf; do
    copy_font "$SRC" "$D" "$name"
done
write_licence "$D" \
    "DotGothic16: Copyright 2020 The DotGothic16 Project Authors (https://github.com/fontworks-fonts/DotGothic16/)"
cat > "$D/SOURCE.txt" <<TXT
PixelOperator.ttf, PixelOperatorMonoHB8.ttf and PixelOperatorHB8.ttf are
stand-ins: each is the font "DotGothic16" (Regular, the only weight there is),
copied unmodified from the Debian package fonts-dotgothic16
($(dpkg-query -W -f='${Version}' fonts-dotgothic16)), file $SRC,
and saved under the file names the game loads. Licence: SIL OFL 1.1, see OFL.txt.
It is a 16px pixel face: it looks crisp at 16px (and multiples) with nearest
filtering.
TXT

echo "fonts copied into $FONTS"
