#!/usr/bin/env bash
# Tests of tools/bundled-ffmpeg.sh on stand-in ffmpegs, apt sources and apt-get in a scratch
# folder: nothing is fetched, installed or built.
# Usage: bundled_ffmpeg_script_test.sh PATH_TO_bundled-ffmpeg.sh
set -euo pipefail
script="$(realpath "${1:?usage: $0 PATH_TO_bundled-ffmpeg.sh}")"
# shellcheck source=SCRIPTDIR/checks.sh
source "$(dirname "$0")/checks.sh"

# An ffmpeg that writes BYTES bytes to its last argument, the output file, and exits with STATUS.
stand_in() {
  local path="$1" bytes="$2" status="${3:-0}"
  # shellcheck disable=SC2016  # the stand-in's own expansion
  printf '#!/usr/bin/env bash\nhead -c %s /dev/zero >"${!#}"\nexit %s\n' "$bytes" "$status" >"$path"
  chmod +x "$path"
}

# shellcheck source=SCRIPTDIR/../../tools/bundled-ffmpeg.sh
source "$script"

# --- The version test ---
for case in "7.0.2 no" "5.1.9 no" "7.1 yes" "7.1.5-0+deb13u1 yes" "8.0 yes"; do
  read -r version expected <<<"$case"
  if is_version_7_1_or_newer "$version"; then got=yes; else got=no; fi
  [ "$got" = "$expected" ] ||
    failed "is_version_7_1_or_newer '$version': expected '$expected' (7.1 or newer), got '$got'"
done

# --- The trim check ---
# The song is 88244 bytes; ffmpeg 5.1 keeps only its 78-byte header.
stand_in "$scratch/keeps-header" 78
stand_in "$scratch/keeps-song" 88244
stand_in "$scratch/exits-1" 88244 1
if (check_trim "$scratch/keeps-header") 2>"$scratch/err"; then
  failed "check_trim accepted an ffmpeg that kept 78 of 88244 bytes; expected it refused"
elif ! grep -q "78 of 88244 bytes kept" "$scratch/err"; then
  failed "check_trim's message for 78 kept bytes: expected '78 of 88244 bytes kept', got: $(cat "$scratch/err")"
fi
(check_trim "$scratch/keeps-song") 2>"$scratch/err" ||
  failed "check_trim refused an ffmpeg that kept all 88244 bytes; expected it accepted: $(cat "$scratch/err")"
if (check_trim "$scratch/exits-1") 2>"$scratch/err"; then
  failed "check_trim accepted an ffmpeg that exited with status 1; expected it refused"
fi

# --- An ffmpeg already in the build folder ---
# The script run on a build folder that holds an ffmpeg must check it and go no further: these
# stand-ins log any call to what would fetch, install or copy another ffmpeg.
mkdir "$scratch/bin"
for tool in apt-get sudo dpkg-query ffmpeg make; do
  printf '#!/bin/sh\necho %s >>"%s"\nexit 1\n' "$tool" "$scratch/calls" >"$scratch/bin/$tool"
  chmod +x "$scratch/bin/$tool"
done
for kind in keeps-header keeps-song; do
  build="$scratch/build-$kind"
  mkdir -p "$build/ffmpeg"
  cp "$scratch/$kind" "$build/ffmpeg/ffmpeg"
  rm -f "$scratch/calls"
  if PATH="$scratch/bin:$PATH" timeout 30 bash "$script" "$build" >"$scratch/out" 2>&1; then status=0; else status=$?; fi
  case "$kind" in
    keeps-header)
      [ "$status" -ne 0 ] || failed "the script accepted a faulty ffmpeg in the build folder; expected it to fail"
      grep -qF "Remove $build/ffmpeg/ffmpeg and run the set-up again" "$scratch/out" ||
        failed "for a faulty ffmpeg in the build folder, expected the message to say" \
               "'Remove $build/ffmpeg/ffmpeg and run the set-up again', got: $(cat "$scratch/out")" ;;
    keeps-song)
      [ "$status" -eq 0 ] ||
        failed "the script refused a good ffmpeg in the build folder (status $status); expected success: $(cat "$scratch/out")"
      cmp -s "$scratch/keeps-song" "$build/ffmpeg/ffmpeg" ||
        failed "the script changed the good ffmpeg in the build folder; expected it kept as it was" ;;
  esac
  [ ! -e "$scratch/calls" ] ||
    failed "with an ffmpeg ($kind) in the build folder, expected no other tool run; ran: $(paste -sd' ' "$scratch/calls")"
done

# --- The Debian archive entry ---
# Each case: a sources folder, and the "URI KEYRING" expected for bookworm.
sources_case() {
  local name="$1" expected="$2" got
  got="$(sources_parts="$scratch/sources/$name/sources.list.d" sources_list="$scratch/sources/$name/sources.list" \
         archive_entry bookworm || true)"
  [ "$got" = "$expected" ] || failed "archive_entry, $name: expected '$expected', got '$got'"
}
stanza() {  # URI ENABLED-LINE
  printf 'Types: deb\nURIs: %s\nSuites: bookworm bookworm-updates\nComponents: main\n%sSigned-By: %s.gpg\n' \
    "$1" "$2" "${1#http://}"
}
for enabled in no No yes; do
  mkdir -p "$scratch/sources/enabled-$enabled/sources.list.d"
  { stanza http://first "Enabled: $enabled"$'\n'; echo; stanza http://second ""; } \
    >"$scratch/sources/enabled-$enabled/sources.list.d/debian.sources"
done
sources_case enabled-no "http://second second.gpg"
sources_case enabled-No "http://second second.gpg"
sources_case enabled-yes "http://first first.gpg"
# A disabled stanza that ends its file does not carry into the next file.
mkdir -p "$scratch/sources/across-files/sources.list.d"
stanza http://first $'Enabled: no\n' >"$scratch/sources/across-files/sources.list.d/a.sources"
stanza http://second "" >"$scratch/sources/across-files/sources.list.d/b.sources"
sources_case across-files "http://second second.gpg"
# Every stanza disabled: the one-line sources.list serves.
mkdir -p "$scratch/sources/all-disabled/sources.list.d"
stanza http://first $'Enabled: no\n' >"$scratch/sources/all-disabled/sources.list.d/debian.sources"
echo "deb [signed-by=/list.gpg] http://list bookworm main" >"$scratch/sources/all-disabled/sources.list"
sources_case all-disabled "http://list /list.gpg"

# --- The temporary apt run leaves out the machine's update hooks ---
# The machine's configuration here is a scratch one with all three hooks; the apt-get stand-in
# writes out the configuration its options make, as apt reads it.
hooks='^APT::Update::(Pre-Invoke|Post-Invoke|Post-Invoke-Success)::'
machine="$scratch/machine-apt"
mkdir -p "$machine/apt.conf.d" "$scratch/apt-bin"
printf 'Dir::Etc::Parts "%s/apt.conf.d";\nDir::Etc::Main "%s/none.conf";\n' "$machine" "$machine" >"$machine/apt.conf"
for hook in Pre-Invoke Post-Invoke Post-Invoke-Success; do
  echo "APT::Update::$hook { \"touch $scratch/ran-$hook\"; };"
done >"$machine/apt.conf.d/50hooks"
cat >"$scratch/apt-bin/apt-get" <<'STUB'
#!/usr/bin/env bash
options=()
while (($#)); do
  case "$1" in
    -c | -o) options+=("$1" "$2"); shift 2 ;;
    source) mkdir ffmpeg-7.1; shift ;;
    *) shift ;;
  esac
done
apt-config "${options[@]}" dump >>"$APT_DUMP"
STUB
chmod +x "$scratch/apt-bin/apt-get"
export APT_CONFIG="$machine/apt.conf" APT_DUMP="$scratch/apt-dump"
found="$(apt-config dump | grep -cE "$hooks" || true)"
# shellcheck disable=SC2034,SC2317  # work and write_source_list serve fetch_source
if [ "$found" != 3 ]; then
  failed "the scratch apt configuration: expected its 3 update hooks, apt-config shows $found"
elif ! (work="$scratch/fetch/ffmpeg"
        write_source_list() { echo "deb-src http://first trixie main" >"$1"; }
        PATH="$scratch/apt-bin:$PATH" fetch_source) >"$scratch/out" 2>&1; then
  failed "fetch_source with the apt-get stand-in: expected success, got: $(cat "$scratch/out")"
elif [ "$(grep -ciF "Dir::State::Lists \"$scratch/fetch/ffmpeg/apt/lists\"" "$APT_DUMP")" != 2 ]; then
  failed "fetch_source: expected apt-get run twice with the scratch lists folder; it was run with:" \
         "$(grep -ai 'Dir::State::Lists ' "$APT_DUMP" || echo nothing)"
elif grep -qE "$hooks" "$APT_DUMP"; then
  failed "fetch_source: expected apt-get run without the machine's update hooks; it has: $(grep -E "$hooks" "$APT_DUMP")"
fi
unset APT_CONFIG APT_DUMP

finish
