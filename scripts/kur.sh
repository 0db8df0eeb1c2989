#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing.
set -euo pipefail
paketler=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-translations-l10n libeigen3-dev
  libboost-graph-dev zlib1g-dev nlohmann-json3-dev libnanoflann-dev libgtest-dev libgmock-dev
  libbenchmark-dev python3-ezdxf xvfb xauth xz-utils patch fonts-dejavu-core
  libzip-dev libpcre2-dev libicu-dev libocct-data-exchange-dev libocct-ocaf-dev libocct-modeling-algorithms-dev
  qpdf poppler-utils python3-openpyxl libxml2-utils python3-matplotlib libreoffice-calc-nogui)
eksik=()
# The DXF corpus test draws R12 drawings through LibreCAD's PDF output.
paketler+=(librecad)
for p in "${paketler[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || eksik+=("$p")
done
[ ${#eksik[@]} -eq 0 ] && exit 0
sudo_=""
[ "$(id -u)" -eq 0 ] || sudo_="sudo"
echo "Kuruluyor: ${eksik[*]}"
$sudo_ apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo_ apt-get install -y -q --no-install-recommends "${eksik[@]}"
