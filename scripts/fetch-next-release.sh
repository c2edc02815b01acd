#!/usr/bin/env bash
# Downloads and installs the named packages from the next Debian release, using a
# private apt configuration: the system's sources and preferences stay untouched and
# nothing else is pulled from the newer release. The archive address comes from the
# system's own apt sources.
set -euo pipefail

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
case "$codename" in
  buster) next=bullseye ;;
  bullseye) next=bookworm ;;
  bookworm) next=trixie ;;
  *) next=trixie ;;
esac

archive_uri() {
  local uri=""
  if compgen -G "/etc/apt/sources.list.d/*.sources" >/dev/null; then
    # deb822 form: the URIs of a stanza whose suites name the release itself
    uri=$(awk -v rel="$codename" '
      /^URIs:/ {u=$2}
      /^Suites:/ {for (i = 2; i <= NF; i++) if ($i == rel) {print u; exit}}
    ' /etc/apt/sources.list.d/*.sources)
  fi
  if [ -z "$uri" ] && [ -f /etc/apt/sources.list ]; then
    uri=$(awk -v rel="$codename" '$1 == "deb" {
      for (i = 2; i <= NF; i++) if ($i ~ /^\[/) continue; else { if ($(i+1) == rel) {print $i; exit} else break }
    }' /etc/apt/sources.list)
  fi
  echo "$uri"
}

uri=$(archive_uri)
if [ -z "$uri" ]; then
  echo "Could not find the Debian archive in the system's apt sources." >&2
  exit 1
fi

T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
mkdir -p "$T/lists/partial" "$T/cache/archives/partial" "$T/etc"
printf 'Types: deb\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
  "$uri" "$next" >"$T/etc/next.sources"
opts=(-o APT::Sandbox::User=root -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$T/etc"
  -o "Dir::State::Lists=$T/lists" -o "Dir::Cache=$T/cache"
  -o Dir::Etc::Preferences=/dev/null -o Dir::Etc::PreferencesParts=/dev/null)

apt-get "${opts[@]}" -qq update
(cd "$T" && apt-get "${opts[@]}" -qq download "$@")
$SUDO dpkg -i "$T"/*.deb >/dev/null
