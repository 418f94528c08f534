#!/usr/bin/env bash
# Redraws the two pictures of the window definition from their sources:
#   app_icon.ico       from draw_icon.py (computed pixels, standard-library Python)
#   frame_diagram.png  from frame_diagram.svg (rsvg-convert, WenQuanYi Micro Hei)
# and writes previews of both into build/preview/ (not part of the repository).
# Needs librsvg2-bin and fonts-wqy-microhei; the build and the tests only read
# the generated files, which are committed.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
python=/usr/bin/python3

if ! fc-list 'WenQuanYi Micro Hei' | grep -q .; then
  echo "draw.sh: the WenQuanYi Micro Hei font is missing (apt-get install fonts-wqy-microhei)" >&2
  exit 1
fi

"$python" "$here/draw_icon.py" "$here/app_icon.ico"
rsvg-convert --format=png -o "$here/frame_diagram.png" "$here/frame_diagram.svg"
"$python" "$here/preview.py" "$here" "$here/../build/preview"
echo "draw.sh: wrote app_icon.ico, frame_diagram.png and build/preview/"
