#!/usr/bin/env bash
# Installs the Debian packages the build and the tests use, and the locale
# the tests need, only when missing: on a machine that has everything it
# changes nothing and needs no network.
set -euo pipefail

packages=(
  # build
  g++ cmake ninja-build qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev zlib1g-dev
  # tests and benchmarks
  libgtest-dev libbenchmark-dev
  # fonts: the program's pictures and measured text (DejaVu), a face with
  # distinct italic advances (Liberation Serif)
  fontconfig fonts-dejavu-core fonts-liberation2
  # a real reader for the exported PDF files (pdfinfo, pdftoppm, pdftotext)
  poppler-utils
  # a comma-decimal locale, generated below
  locales
)
# Numbers must be written alike whatever the user's locale; the tests check
# that under this one.
comma_locale="de_DE.UTF-8"

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# locale -a names it "de_DE.utf8".
if ! locale -a 2>/dev/null | grep -qix "${comma_locale/UTF-8/utf8}"; then
  echo "Generating the locale ${comma_locale}"
  if grep -q "^# *${comma_locale} UTF-8" /etc/locale.gen; then
    $SUDO sed -i "s/^# *\(${comma_locale} UTF-8\)/\1/" /etc/locale.gen
  elif ! grep -q "^${comma_locale} UTF-8" /etc/locale.gen; then
    echo "${comma_locale} UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
  fi
  $SUDO locale-gen >/dev/null
fi
