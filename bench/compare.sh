#!/usr/bin/env bash
# Times fwbench beside curl, md5sum, sha1sum, bsdtar and unzip on one generated package, in one run.
# usage: bench/compare.sh [path/to/fwbench]      (default: build/stage/fwbench)
# env:   FWBENCH_MIB  package size in MiB (2048)   FWBENCH_PORT  server port (8765)
#        FWBENCH_WORK scratch folder (/tmp/fwbench-work, removed at the end unless KEEP=1)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bench=${1:-$here/../build/stage/fwbench}
work=${FWBENCH_WORK:-/tmp/fwbench-work}
mib=${FWBENCH_MIB:-2048}
port=${FWBENCH_PORT:-8765}
url=http://127.0.0.1:$port/pkg.zip
server=

cleanup() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    # Only a folder this script made is removed.
    if [ "${KEEP:-0}" != 1 ] && [ -f "$work/.fwbench-work" ]; then
        rm -rf "$work"
    fi
}
trap 'cleanup; stop_range_server' EXIT

[ -x "$bench" ] || { echo "fwbench not found at $bench" >&2; exit 2; }
if [ -e "$work" ]; then
    [ -f "$work/.fwbench-work" ] || { echo "$work exists and is not a fwbench folder" >&2; exit 2; }
    rm -rf "$work"
fi
mkdir -p "$work/srv" "$work/config"
touch "$work/.fwbench-work"
# A finished download is recorded in the user's settings, as the program does: keep it here.
export XDG_CONFIG_HOME=$work/config
pkg=$work/srv/pkg.zip
echo "generating a ${mib} MiB package ..." >&2
python3 "$here/make_package.py" "$pkg" "$mib"
size=$(stat -c %s "$pkg")
unpacked=$(python3 -c 'import sys, zipfile; print(sum(i.file_size for i in zipfile.ZipFile(sys.argv[1]).infolist()))' "$pkg")

python3 -m http.server --bind 127.0.0.1 --directory "$work/srv" "$port" >"$work/server.log" 2>&1 &
server=$!
for _ in $(seq 100); do
    curl -sfI -o /dev/null "$url" && break
    sleep 0.1
done
curl -sfI -o /dev/null "$url" || { echo "no server on 127.0.0.1:$port" >&2; exit 2; }

rows=()
mbps() { awk -v b="$1" -v s="$2" 'BEGIN { printf "%.2f", (s > 0 ? b / 1048576 / s : 0) }'; }

# tool PATH BYTES command...: one row for a standard tool, timed from the outside.
tool() {
    local path=$1 bytes=$2 start end rc=0 seconds
    shift 2
    sync
    start=$(date +%s%N)
    "$@" >/dev/null 2>"$work/tool.err" || rc=$?
    end=$(date +%s%N)
    seconds=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", (b - a) / 1e9 }')
    rows+=("| $path | \`$1\` | $seconds | $(mbps "$bytes" "$seconds") | - | $rc |")
}

# fwbench LABEL ARGS...: one row from the line fwbench prints.
fwbench() {
    local label=$1 line rc=0
    shift
    sync
    line=$("$bench" "$@" 2>"$work/fwbench.err") || rc=$?
    echo "$line" >&2
    local seconds=${line#*seconds=}; seconds=${seconds%% *}
    local rate=${line#*MB/s=}; rate=${rate%% *}
    local gap=${line#*max_gap_ms=}; gap=${gap%% *}
    rows+=("| $label | \`fwbench $1\` | $seconds | $rate | $gap | $rc |")
    return 0
}

# ---------------------------------------------------------------- ranged downloads
# The downloaders that fetch one file in parallel byte ranges, beside aria2c with three
# connections and curl, from a server on 127.0.0.1 that answers ranges (http.server does not).
range_port=${FWBENCH_RANGE_PORT:-$((port + 1))}
range_url=http://127.0.0.1:$range_port/pkg.zip
range_server=
ranged_rows=()
declare -A ranged_seconds=()

start_range_server() {
    python3 "$here/range_server.py" "$work/srv" "$range_port" >"$work/range_server.log" 2>&1 &
    range_server=$!
    for _ in $(seq 100); do
        curl -sfI -o /dev/null "$range_url" && return 0
        sleep 0.1
    done
    echo "no range server on 127.0.0.1:$range_port" >&2
    return 1
}

stop_range_server() {
    if [ -n "${range_server:-}" ]; then
        kill "$range_server" 2>/dev/null || true
        wait "$range_server" 2>/dev/null || true
        range_server=
    fi
}

# ranged_tool LABEL SHOWN FILE command...: a standard tool, with its peak memory.
ranged_tool() {
    local label=$1 shown=$2 file=$3 start end rc=0 seconds rss
    shift 3
    sync
    start=$(date +%s%N)
    rss=$(python3 -c 'import resource, subprocess, sys
rc = subprocess.call(sys.argv[1:], stdout=subprocess.DEVNULL)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss); sys.exit(rc)' "$@" 2>"$work/tool.err") || rc=$?
    end=$(date +%s%N)
    seconds=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", (b - a) / 1e9 }')
    if ! cmp -s "$pkg" "$file"; then
        echo "$label: file differs from the package" >&2
        if [ "$rc" = 0 ]; then rc=9; fi
    fi
    ranged_seconds[$label]=$seconds
    ranged_rows+=("| $label | \`$shown\` | $seconds | $(mbps "$size" "$seconds") | - | $(awk -v k="$rss" 'BEGIN { printf "%.1f", k / 1024 }') | $rc |")
}

# ranged_fwbench LABEL SUBCOMMAND: fwbench's own line and its peak memory.
ranged_fwbench() {
    local label=$1 sub=$2 out line rc=0 folder=$work/$2
    rm -rf "$folder"
    sync
    out=$("$bench" "$sub" "$range_url" "$folder" 2>"$work/fwbench.err") || rc=$?
    echo "$out" >&2
    line=$(head -n1 <<<"$out")
    local seconds=${line#*seconds=}; seconds=${seconds%% *}
    local rate=${line#*MB/s=}; rate=${rate%% *}
    local gap=${line#*max_gap_ms=}; gap=${gap%% *}
    local rss; rss=$(sed -n 's/^peak_rss_mb=//p' <<<"$out")
    if ! cmp -s "$pkg" "$folder/pkg.zip"; then
        echo "fwbench $sub: file differs from the package" >&2
        if [ "$rc" = 0 ]; then rc=9; fi
    fi
    ranged_seconds[$label]=$seconds
    ranged_rows+=("| $label | \`fwbench $sub\` | $seconds | $rate | $gap | ${rss:--} | $rc |")
    rm -rf "$folder"
}

bench_ranged() {
    command -v aria2c >/dev/null || { echo "aria2c not installed (Debian: aria2); ranged downloads skipped" >&2; return 0; }
    start_range_server || return 0
    ranged_tool "curl, one connection" "curl" "$work/rcurl/pkg.zip" curl -sS -o "$work/rcurl/pkg.zip" --create-dirs "$range_url"
    rm -rf "$work/rcurl"
    ranged_tool "aria2c, three connections" "aria2c -x3 -s3" "$work/raria/pkg.zip" aria2c -q -x3 -s3 --allow-overwrite=true -d "$work/raria" -o pkg.zip "$range_url"
    rm -rf "$work/raria"
    ranged_fwbench "three blocks" blocks
    local usage; usage=$("$bench" 2>&1 || true)
    if grep -q curlparts <<<"$usage"; then
        ranged_fwbench "libcurl, three parts" curlparts
    fi
    stop_range_server
}

print_ranged() {
    (( ${#ranged_rows[@]} )) || return 0
    echo
    echo "ranged downloads from 127.0.0.1 ($size bytes):"
    echo
    echo "| path | command | seconds | MB/s | longest loop gap (ms) | peak memory (MB) | exit |"
    echo "|---|---|---:|---:|---:|---:|---:|"
    printf '%s\n' "${ranged_rows[@]}"
    local a=${ranged_seconds["aria2c, three connections"]:-}
    [ -n "$a" ] || return 0
    echo
    for label in "three blocks" "libcurl, three parts"; do
        local t=${ranged_seconds[$label]:-}
        [ -z "$t" ] || awk -v t="$t" -v a="$a" -v l="$label" 'BEGIN { printf "%s / aria2c time ratio: %.2f\n", l, t / a }'
    done
    return 0
}

tool download "$size" curl -sS -o "$work/curl/pkg.zip" --create-dirs "$url"
rm -rf "$work/curl"
fwbench download download "$url" "$work/dl"
cmp -s "$pkg" "$work/dl/pkg.zip" || echo "fwbench download: file differs from the package" >&2
rm -rf "$work/dl"

md5=$(md5sum "$pkg" | cut -d' ' -f1)
tool md5 "$size" md5sum "$pkg"
fwbench md5 md5 "$pkg" "$md5"

# The media-manager installer's SHA-1 check beside sha1sum.
sha1_rows() {
    local sha1
    sha1=$(sha1sum "$pkg" | cut -d' ' -f1)
    tool sha1 "$size" sha1sum "$pkg"
    fwbench sha1 sha1 "$pkg" "$sha1"
    # Only the whole digest passes; a file failing the check is deleted: a small copy, not the
    # package, given the first 39 digits of its own digest.
    head -c 1048576 "$pkg" >"$work/sha1-part.bin"
    sha1=$(sha1sum "$work/sha1-part.bin" | cut -d' ' -f1)
    fwbench "sha1, partial SHA-1" sha1 "$work/sha1-part.bin" "${sha1:0:39}"
    [ ! -e "$work/sha1-part.bin" ] || echo "fwbench sha1: a file failing the check was kept" >&2
}
sha1_rows

if command -v bsdtar >/dev/null; then
    mkdir -p "$work/bsdtar"
    tool unzip "$unpacked" bsdtar -xf "$pkg" -C "$work/bsdtar"
    rm -rf "$work/bsdtar"
else
    echo "bsdtar not installed (Debian: libarchive-tools); skipped" >&2
fi
if command -v unzip >/dev/null; then
    tool unzip "$unpacked" unzip -q "$pkg" -d "$work/unzip"
    rm -rf "$work/unzip"
fi
fwbench unzip unzip "$pkg" "$work/ex"
rm -rf "$work/ex"

# Failures must exit non-zero: a wrong MD5, a cut archive, an entry leaving the folder.
head -c $((size / 2)) "$pkg" >"$work/cut.zip"
python3 -c 'import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w") as z:
    z.writestr("ok.txt", "fine"); z.writestr("../escape.txt", "out")' "$work/hostile.zip"
fwbench "md5, wrong MD5" md5 "$pkg" 00000000000000000000000000000000
fwbench "unzip, cut archive" unzip "$work/cut.zip" "$work/cut"
fwbench "unzip, entry leaving the folder" unzip "$work/hostile.zip" "$work/hostile/in"
[ ! -e "$work/hostile/escape.txt" ] || echo "hostile archive wrote outside its folder" >&2

bench_ranged

echo
echo "package: $size bytes on disk, $unpacked bytes unpacked; MB = 1048576 bytes"
echo
echo "| path | command | seconds | MB/s | longest loop gap (ms) | exit |"
echo "|---|---|---:|---:|---:|---:|"
printf '%s\n' "${rows[@]}"
print_ranged
