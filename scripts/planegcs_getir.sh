#!/usr/bin/env bash
# Fetches the PlaneGCS solver sources (FreeCAD 1.0 source package of Debian 13)
# into the given folder, without touching the machine's apt configuration, and
# applies our patches (ucuncu/planegcs_uyum/*.patch) to them.
# Usage: scripts/planegcs_getir.sh HEDEF_KLASOR
#
# kaynak/.yama holds the checksum of the patches applied. Sources extracted
# with other patches (or none) are extracted again from the kept archive and
# patched afresh, so a patch is never applied twice.
set -euo pipefail
hedef=${1:?hedef klasör gerekli}
mkdir -p "$hedef"
hedef=$(cd "$hedef" && pwd)
kok=$(cd "$(dirname "$0")/.." && pwd)
yamalar=$(ls "$kok"/ucuncu/planegcs_uyum/*.patch 2>/dev/null | LC_ALL=C sort || true)
yama_ozeti=$( (for y in $yamalar; do basename "$y"; cat "$y"; done) | sha256sum | cut -d' ' -f1)
if [ -f "$hedef/kaynak/.tamam" ] && [ "$(cat "$hedef/kaynak/.yama" 2>/dev/null)" = "$yama_ozeti" ]; then
  exit 0
fi

apt_kok="$hedef/apt"
mkdir -p "$apt_kok/lists/partial" "$apt_kok/cache/archives/partial" "$apt_kok/etc/sources.list.d" "$apt_kok/etc/preferences.d" "$apt_kok/arsiv"

# Archive URI from the machine's own Debian sources (deb822 or one-line form).
uri=""
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  u=$(awk '/^URIs:/{print $2; exit}' "$f")
  case "$u" in *debian-security*|"") ;; *) uri=$u; break ;; esac
done
if [ -z "$uri" ] && [ -f /etc/apt/sources.list ]; then
  uri=$(awk '$1=="deb" && $0 !~ /security/ {for(i=2;i<=NF;i++) if ($i ~ /^[a-z]+:\/\//) {print $i; exit}}' /etc/apt/sources.list)
fi
[ -n "$uri" ] || { echo "Debian arşiv adresi bulunamadı" >&2; exit 1; }

echo "deb-src $uri trixie main" > "$apt_kok/etc/sources.list"
cat > "$apt_kok/apt.conf" <<CONF
Dir::Etc::sourcelist "$apt_kok/etc/sources.list";
Dir::Etc::sourceparts "$apt_kok/etc/sources.list.d";
Dir::Etc::preferencesparts "$apt_kok/etc/preferences.d";
Dir::State::lists "$apt_kok/lists";
Dir::Cache "$apt_kok/cache";
Dir::Cache::archives "$apt_kok/cache/archives";
Acquire::Languages "none";
APT::Get::Download-Only "true";
CONF
export APT_CONFIG="$apt_kok/apt.conf"

if ! ls "$apt_kok/arsiv"/freecad_*.dsc >/dev/null 2>&1; then
  apt-get -q update >/dev/null
  surum=$(apt-cache showsrc freecad | awk '/^Version:/{print $2; exit}')
  case "$surum" in
    1.0.*) ;;
    *) echo "FreeCAD kaynak sürümü 1.0.x değil: $surum" >&2; exit 1 ;;
  esac
  (cd "$apt_kok/arsiv" && apt-get -q source --download-only "freecad=$surum" >/dev/null)
fi

arsiv=$(ls "$apt_kok/arsiv"/freecad_*.orig.tar.* | head -n1)
rm -rf "$hedef/kaynak"
mkdir -p "$hedef/kaynak"
tar -xf "$arsiv" -C "$hedef/kaynak" --wildcards --strip-components=1 '*/src/Mod/Sketcher/App/planegcs/*'
[ -f "$hedef/kaynak/src/Mod/Sketcher/App/planegcs/GCS.cpp" ] || { echo "planegcs kaynakları çıkarılamadı" >&2; exit 1; }
for y in $yamalar; do
  patch -s -p1 --forward -d "$hedef/kaynak" < "$y" || { echo "planegcs yaması uygulanamadı: $y" >&2; exit 1; }
done
echo "$yama_ozeti" > "$hedef/kaynak/.yama"
touch "$hedef/kaynak/.tamam"
