#!/usr/bin/env bash
# Puts the ffmpeg that the program bundles at BUILD_FOLDER/ffmpeg/ffmpeg:
# - the machine's own ffmpeg, copied, when it is version 7.1 or newer;
# - otherwise one built once from Debian's source package of a newer release, fetched through a
#   temporary apt configuration (the machine's own apt sources and state stay as they are).
# Either way it must trim a song that is loud at its first sample without losing the song:
# ffmpeg 5.1's silenceremove drops such a song whole, and that ffmpeg is never bundled.
#
# Usage: tools/bundled-ffmpeg.sh BUILD_FOLDER
# Sourced, it only defines its functions (the tests call them).
set -euo pipefail

source_release="trixie"   # Debian 13, whose ffmpeg is 7.1
build_packages=(dpkg-dev xz-utils nasm pkg-config zlib1g-dev libmp3lame-dev libvorbis-dev libopus-dev)
# The machine's apt sources, where its Debian archive entry is looked up.
sources_list=/etc/apt/sources.list
sources_parts=/etc/apt/sources.list.d

fail() {
  echo "bundled-ffmpeg: $*" >&2
  exit 1
}

# "7.1.5-0+deb13u1" -> success when major.minor is at least 7.1.
is_version_7_1_or_newer() {
  local version="$1" major minor
  [[ "$version" =~ ^n?([0-9]+)\.([0-9]+) ]] || return 1
  major="${BASH_REMATCH[1]}" minor="${BASH_REMATCH[2]}"
  ((major > 7 || (major == 7 && minor >= 1)))
}

version_of() {
  "$1" -hide_banner -version 2>/dev/null | awk 'NR == 1 && $1 == "ffmpeg" && $2 == "version" { print $3 }'
}

# A 1 s mono 16-bit WAV of a 441 Hz cosine at half scale: loud from its very first sample.
write_loud_start_song() {
  perl -e '
    my ($rate, $count) = (44100, 44100);
    my $data = pack("s<*", map { int(16384 * cos(2 * 3.14159265358979 * 441 * $_ / $rate)) } 0 .. $count - 1);
    print "RIFF", pack("V", 36 + length $data), "WAVE",
          "fmt ", pack("VvvVVvv", 16, 1, 1, $rate, $rate * 2, 2, 16),
          "data", pack("V", length $data), $data;' >"$1"
}

# Trims the start of a song that is loud at its first sample, as the program's chain does, and
# fails, saying why, unless nearly all of the song's audio is still there.
check_trim() {
  local candidate="$1" scratch song trimmed kept
  scratch="$(mktemp -d)"
  song="$scratch/loud-start.wav"
  trimmed="$scratch/trimmed.wav"
  write_loud_start_song "$song"
  if ! "$candidate" -hide_banner -nostdin -loglevel error -y -i "$song" \
      -af "silenceremove=start_periods=1:start_duration=0.03:start_threshold=-56dB:start_silence=0.12" \
      -c:a pcm_s16le "$trimmed"; then
    rm -rf "$scratch"
    echo "bundled-ffmpeg: $candidate could not trim a test song." >&2
    return 1
  fi
  kept="$(stat -c %s "$trimmed" 2>/dev/null || echo 0)"
  rm -rf "$scratch"
  # The song's audio is 88200 bytes; ffmpeg 5.1 leaves only the 78-byte header.
  if ((kept < 80000)); then
    echo "bundled-ffmpeg: $candidate removed a song that is loud at its first sample when trimming" \
         "silence ($kept of 88244 bytes kept): its silenceremove is faulty." >&2
    return 1
  fi
}

# deb-src lines for the newer release, from the machine's own Debian archive entry.
write_source_list() {
  local codename uri keyring
  codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"
  read -r uri keyring < <(archive_entry "$codename") || true
  [ -n "${uri:-}" ] || fail "no Debian archive for '$codename' was found in the machine's apt sources."
  keyring="${keyring:-/usr/share/keyrings/debian-archive-keyring.gpg}"
  echo "deb-src [signed-by=$keyring] $uri $source_release main" >"$1"
}

# Prints "URI KEYRING" of the first entry that serves the release itself (not -security or
# -updates), from the deb822 files or the one-line sources.list.
archive_entry() {
  local codename="$1"
  local deb822=("$sources_parts"/*.sources)
  [ -e "${deb822[0]}" ] && awk -v codename="$codename" '
    function flush() {
      if (types ~ /(^| )deb( |$)/ && (" " suites " ") ~ (" " codename " ") && uris != "" &&
          tolower(enabled) != "no" && !found) {
        split(uris, first, " "); print first[1], signed; found = 1
      }
      types = suites = uris = signed = enabled = ""
    }
    FNR == 1 { flush() }
    /^[ \t]*$/ { flush(); next }
    /^Types:/     { sub(/^Types:[ \t]*/, "");     types = $0 }
    /^Suites:/    { sub(/^Suites:[ \t]*/, "");    suites = $0 }
    /^URIs:/      { sub(/^URIs:[ \t]*/, "");      uris = $0 }
    /^Signed-By:/ { sub(/^Signed-By:[ \t]*/, ""); signed = $0 }
    /^Enabled:/   { sub(/^Enabled:[ \t]*/, "");   sub(/[ \t]+$/, ""); enabled = $0 }
    END { flush() }' "${deb822[@]}" | head -n 1 | grep . && return 0
  [ -f "$sources_list" ] && awk -v codename="$codename" '
    $1 == "deb" {
      signed = ""; i = 2
      if ($2 ~ /^\[/) {
        for (; i <= NF; i++) { if ($i ~ /signed-by=/) { signed = $i; sub(/.*signed-by=/, "", signed); sub(/\]$/, "", signed) } if ($i ~ /\]$/) break }
        i++
      }
      if ($(i + 1) == codename) { print $i, signed; exit }
    }' "$sources_list" | grep .
}

fetch_source() {
  local apt="$work/apt"
  rm -rf "$apt" "$work/src"
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial"
  write_source_list "$apt/sources.list"
  # The machine's update hooks (such as appstreamcli refresh) are for its own lists, not these.
  # A list is cleared only in a configuration file: "-o LIST::=" adds an empty entry.
  printf '#clear %s;\n' APT::Update::Pre-Invoke APT::Update::Post-Invoke APT::Update::Post-Invoke-Success \
    >"$apt/apt.conf"
  local options=(-c "$apt/apt.conf"
                 -o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
                 -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache")
  # As root, apt would hand the download to its own user, who may not reach this folder.
  [ "$(id -u)" -ne 0 ] || options+=(-o APT::Sandbox::User=root)
  apt-get "${options[@]}" -qq update
  (cd "$apt" && apt-get "${options[@]}" -qq source ffmpeg >/dev/null)
  local unpacked
  unpacked="$(find "$apt" -maxdepth 1 -type d -name 'ffmpeg-*' | head -n 1)"
  [ -n "$unpacked" ] || fail "apt-get source ffmpeg from $source_release unpacked nothing."
  mv "$unpacked" "$work/src"
}

# Every audio decoder that the source defines: the named ones, and the families made by macros.
audio_decoders() {
  local known
  known="$(./configure --list-decoders | tr -s ' \t' '\n')"
  {
    awk '
      FNR == 1 { name = "" }
      /^const FFCodec ff_[a-z0-9_]+_decoder *= *\{/ {
        match($0, /ff_[a-z0-9_]+_decoder/); name = substr($0, RSTART + 3, RLENGTH - 11); next
      }
      name != "" && /AVMEDIA_TYPE_AUDIO/ { print name; name = "" }
      name != "" && /^\};/ { name = "" }' $(find libavcodec -name '*.[ch]' ! -name 'lib*')
    grep -E '^(pcm_|adpcm_|dsd_)|_dpcm$' <<<"$known"
  } | grep -vE '_at$' | sort -u | grep -Fx -f <(echo "$known") | paste -sd, -
}

build_from_source() {
  install_missing "${build_packages[@]}"
  echo "Building ffmpeg from Debian's $source_release source into $work (once) ..."
  fetch_source
  cd "$work/src"
  ./configure --prefix="$work/install" \
    --disable-everything --disable-autodetect --disable-doc --disable-network --disable-debug \
    --disable-programs --enable-ffmpeg --disable-avdevice --disable-postproc \
    --enable-zlib --enable-libmp3lame --enable-libvorbis --enable-libopus \
    --enable-protocol=file,pipe \
    --enable-demuxers --enable-parsers \
    --enable-decoder="$(audio_decoders)" \
    --enable-muxer=wav,w64,aiff,caf,au,flac,mp3,ipod,mp4,adts,ogg,oga,opus,wv \
    --enable-encoder='pcm_*,flac,alac,aac,wavpack,libmp3lame,libvorbis,libopus' \
    --enable-filter=silenceremove,adeclick,agate,highpass,bass,equalizer,treble,acompressor,asoftclip,dynaudnorm,alimiter,areverse,aresample,aformat,anull \
    >"$work/configure.log" 2>&1 || fail "configure failed; see $work/configure.log"
  make -j"$(nproc)" ffmpeg >"$work/make.log" 2>&1 || fail "make failed; see $work/make.log"
  cp ffmpeg "$bundled.new"
  cd - >/dev/null
}

main() {
  cd "$(dirname "$0")/.."
  source tools/packages.sh
  build_folder="$(realpath -m "${1:?usage: $0 BUILD_FOLDER}")"
  work="$build_folder/ffmpeg"
  bundled="$work/ffmpeg"

  mkdir -p "$work"
  # The ffmpeg of an earlier set-up is checked again: a faulty one is never kept.
  if [ -x "$bundled" ]; then
    check_trim "$bundled" ||
      fail "that ffmpeg, left by an earlier set-up, is not bundled. Remove $bundled and run the set-up again."
    exit 0
  fi

  local machine_ffmpeg origin
  machine_ffmpeg="$(command -v ffmpeg || true)"
  if [ -n "$machine_ffmpeg" ] && is_version_7_1_or_newer "$(version_of "$machine_ffmpeg")"; then
    cp "$(realpath "$machine_ffmpeg")" "$bundled.new"
    origin="a copy of the machine's $machine_ffmpeg"
  else
    build_from_source
    origin="built from Debian's $source_release source"
  fi
  if ! check_trim "$bundled.new"; then
    rm -f "$bundled.new"
    fail "that ffmpeg ($origin) is not bundled; $bundled.new was deleted."
  fi
  mv "$bundled.new" "$bundled"
  echo "Bundled ffmpeg $(version_of "$bundled") at $bundled"
}

if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then
  main "$@"
fi
