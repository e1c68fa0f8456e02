#!/usr/bin/env bash
# Times fwbench beside curl, md5sum, sha1sum, bsdtar and unzip on one generated package, in one run,
# and the bounded XML reader on documents at and past its limits.
# usage: bench/compare.sh [path/to/fwbench]      (default: build/stage/fwbench)
# env:   FWBENCH_MIB  package size in MiB (2048)   FWBENCH_PORT  server port (8765)
#        FWBENCH_WORK scratch folder (/tmp/fwbench-work, removed at the end unless KEEP=1)
#        FWBENCH_RUNS download and unzip runs per side, interleaved with curl's and bsdtar's (5)
#        FWBENCH_DD_MIB size of the dd that writes beside one download (4096; 0: skipped)
# The package is served by nginx on 127.0.0.1 (Python's server when nginx is missing).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/../scripts/common.sh"
rv_install "${BENCH_PACKAGES[@]}"
bench=${1:-$here/../build/stage/fwbench}
work=${FWBENCH_WORK:-/tmp/fwbench-work}
mib=${FWBENCH_MIB:-2048}
port=${FWBENCH_PORT:-8765}
runs=${FWBENCH_RUNS:-5}
dd_mib=${FWBENCH_DD_MIB:-4096}
url=http://127.0.0.1:$port/pkg.zip
server=
dd_pid=

cleanup() {
    if [ -n "$dd_pid" ]; then
        kill "$dd_pid" 2>/dev/null || true
        wait "$dd_pid" 2>/dev/null || true
    fi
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

nginx=$(command -v nginx || { [ -x /usr/sbin/nginx ] && echo /usr/sbin/nginx; } || true)
if [ -n "$nginx" ]; then
    mkdir -p "$work/nginx"
    cat >"$work/nginx/nginx.conf" <<CONF
daemon off;
worker_processes 1;
pid $work/nginx/nginx.pid;
error_log $work/nginx/error.log;
events { worker_connections 64; }
http {
    access_log off;
    sendfile on;
    tcp_nopush on;
    client_body_temp_path $work/nginx/body;
    proxy_temp_path $work/nginx/proxy;
    fastcgi_temp_path $work/nginx/fastcgi;
    uwsgi_temp_path $work/nginx/uwsgi;
    scgi_temp_path $work/nginx/scgi;
    types { application/zip zip; }
    server { listen 127.0.0.1:$port; root $work/srv; }
}
CONF
    "$nginx" -p "$work/nginx" -e "$work/nginx/error.log" -c "$work/nginx/nginx.conf" \
        >"$work/server.log" 2>&1 &
    server=$!
    server_name=nginx
else
    python3 -m http.server --bind 127.0.0.1 --directory "$work/srv" "$port" >"$work/server.log" 2>&1 &
    server=$!
    server_name="python3 -m http.server"
fi
for _ in $(seq 100); do
    curl -sfI -o /dev/null "$url" && break
    sleep 0.1
done
curl -sfI -o /dev/null "$url" || { echo "no server on 127.0.0.1:$port" >&2; exit 2; }

rows=()
ratios=()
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

# Download: curl and fwbench take turns (curl first in odd rounds), each after a sync, and the
# medians are compared. fwbench's time includes its final flush to disk; curl's does not.
median() { sort -n | awk '{ a[NR] = $1 } END { if (NR == 0) print 0; else if (NR % 2) print a[(NR + 1) / 2]; else printf "%.3f", (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
field() { local v=${1#*"$2"=}; echo "${v%% *}"; }
curl_times=() curl_durable=() fw_times=() fw_gaps=() fw_rss=() ratios=()
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", (b - a) / 1e9 }'; }
# curl's own time, and the time until its file is on disk as fwbench's is (sync -d: fdatasync).
curl_once() {
    local start end flushed
    sync
    start=$(date +%s%N)
    curl -sS -o "$work/curl/pkg.zip" --create-dirs "$url" 2>"$work/tool.err" || echo "curl failed" >&2
    end=$(date +%s%N)
    sync -d "$work/curl/pkg.zip"
    flushed=$(date +%s%N)
    curl_times+=("$(elapsed "$start" "$end")")
    curl_durable+=("$(elapsed "$start" "$flushed")")
    rm -rf "$work/curl"
}
fw_line=
fw_once() {
    sync
    fw_line=$("$bench" download "$url" "$work/dl" 2>"$work/fwbench.err") || echo "fwbench download failed" >&2
    echo "$fw_line" >&2
    cmp -s "$pkg" "$work/dl/pkg.zip" || echo "fwbench download: file differs from the package" >&2
    rm -rf "$work/dl"
}
for round in $(seq "$runs"); do
    if [ $((round % 2)) = 1 ]; then curl_once; fw_once; else fw_once; curl_once; fi
    fw_times+=("$(field "$fw_line" seconds)")
    fw_gaps+=("$(field "$fw_line" max_gap_ms)")
    fw_rss+=("$(field "$fw_line" rss_growth_mb)")
done
curl_med=$(printf '%s\n' "${curl_times[@]}" | median)
curl_durable_med=$(printf '%s\n' "${curl_durable[@]}" | median)
fw_med=$(printf '%s\n' "${fw_times[@]}" | median)
gap_max=$(printf '%s\n' "${fw_gaps[@]}" | sort -n | tail -1)
rss_max=$(printf '%s\n' "${fw_rss[@]}" | sort -n | tail -1)
rows+=("| download, median of $runs | \`curl -o\` | $curl_med | $(mbps "$size" "$curl_med") | - | - |")
rows+=("| download, median of $runs | \`curl -o\`, then \`sync -d\` | $curl_durable_med | $(mbps "$size" "$curl_durable_med") | - | - |")
rows+=("| download, median of $runs | \`fwbench download\` | $fw_med | $(mbps "$size" "$fw_med") | $gap_max | - |")
ratios+=("download: fwbench/curl = $(awk -v a="$fw_med" -v b="$curl_med" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')x (goal <= 0.9); longest loop gap ${gap_max} ms (goal < 50); peak RSS growth ${rss_max} MB (goal <= 40)")
ratios+=("download: fwbench/(curl then sync -d) = $(awk -v a="$fw_med" -v b="$curl_durable_med" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')x, both on disk at the end")
echo "download times, curl: ${curl_times[*]}; curl then sync -d: ${curl_durable[*]}; fwbench: ${fw_times[*]}" >&2

# The same download while another process writes to the same disk.
if [ "$dd_mib" -gt 0 ]; then
    dd if=/dev/zero of="$work/dd.bin" bs=1M count="$dd_mib" conv=fdatasync status=none &
    dd_pid=$!
    fw_once
    wait "$dd_pid" || true
    dd_pid=
    rm -f "$work/dd.bin"
    rows+=("| download beside a dd of $dd_mib MiB | \`fwbench download\` | $(field "$fw_line" seconds) | $(field "$fw_line" MB/s) | $(field "$fw_line" max_gap_ms) | - |")
    ratios+=("download beside dd: longest loop gap $(field "$fw_line" max_gap_ms) ms (goal < 50); peak RSS growth $(field "$fw_line" rss_growth_mb) MB (goal <= 40)")
fi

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

# Unzip: bsdtar and fwbench take turns, each into a fresh folder; the medians are compared.
unzip_runs=$runs
if command -v bsdtar >/dev/null; then
    unzip_bsdtar=() unzip_fw=() unzip_gaps=() unzip_rss=() unzip_rc=0
    for run in $(seq "$unzip_runs"); do
        mkdir -p "$work/bsdtar"
        sync
        start=$(date +%s%N)
        bsdtar -xf "$pkg" -C "$work/bsdtar" || echo "bsdtar failed" >&2
        end=$(date +%s%N)
        unzip_bsdtar+=("$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", (b - a) / 1e9 }')")
        # Each tool starts with the other's output gone (its pages freed), but in the last run
        # bsdtar's output stays to be compared with fwbench's.
        [ "$run" = "$unzip_runs" ] || rm -rf "$work/bsdtar"
        sync
        line=$("$bench" unzip "$pkg" "$work/ex" 2>"$work/fwbench.err") || unzip_rc=$?
        echo "$line" >&2
        seconds=${line#*seconds=}; unzip_fw+=("${seconds%% *}")
        gap=${line#*max_gap_ms=}; unzip_gaps+=("${gap%% *}")
        rss=${line#*rss_growth_mb=}; unzip_rss+=("${rss%% *}")
        if [ "$run" = "$unzip_runs" ]; then
            diff -rq "$work/bsdtar" "$work/ex" >/dev/null || echo "fwbench unzip: output differs from bsdtar's" >&2
        fi
        rm -rf "$work/bsdtar" "$work/ex"
    done
    b=$(printf '%s\n' "${unzip_bsdtar[@]}" | median)
    f=$(printf '%s\n' "${unzip_fw[@]}" | median)
    g=$(printf '%s\n' "${unzip_gaps[@]}" | sort -g | tail -1)
    r=$(printf '%s\n' "${unzip_rss[@]}" | sort -g | tail -1)
    rows+=("| unzip, median of $unzip_runs | \`bsdtar -xf\` | $b | $(mbps "$unpacked" "$b") | - | 0 |")
    rows+=("| unzip, median of $unzip_runs | \`fwbench unzip\` | $f | $(mbps "$unpacked" "$f") | $g | $unzip_rc |")
    ratios+=("unzip: fwbench / bsdtar -xf = $(awk -v f="$f" -v b="$b" 'BEGIN { printf "%.2f", f / b }')x (goal <= 0.95), longest loop gap $g ms (goal < 50), peak RSS growth $r MB (goal <= 40)")
else
    echo "bsdtar not installed (Debian: libarchive-tools); skipped" >&2
    fwbench unzip unzip "$pkg" "$work/ex"
    rm -rf "$work/ex"
fi
if command -v unzip >/dev/null; then
    tool unzip "$unpacked" unzip -q "$pkg" -d "$work/unzip"
    rm -rf "$work/unzip"
fi

# Failures must exit non-zero: a wrong MD5, a cut archive, an entry leaving the folder.
head -c $((size / 2)) "$pkg" >"$work/cut.zip"
python3 -c 'import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w") as z:
    z.writestr("ok.txt", "fine"); z.writestr("../escape.txt", "out")' "$work/hostile.zip"
# A megabyte of zeros whose headers declare 100 bytes.
python3 -c 'import struct, sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("ok.txt", "fine"); z.writestr("small.bin", bytes(1 << 20))
data = bytearray(open(sys.argv[1], "rb").read())
for signature, at in ((b"PK\x03\x04", 22), (b"PK\x01\x02", 24)):
    start = data.rfind(signature)
    struct.pack_into("<I", data, start + at, 100)
open(sys.argv[1], "wb").write(data)' "$work/lying.zip"
fwbench "md5, wrong MD5" md5 "$pkg" 00000000000000000000000000000000
fwbench "unzip, cut archive" unzip "$work/cut.zip" "$work/cut"
fwbench "unzip, entry leaving the folder" unzip "$work/hostile.zip" "$work/hostile/in"
[ ! -e "$work/hostile/escape.txt" ] || echo "hostile archive wrote outside its folder" >&2
fwbench "unzip, entry lying about its size" unzip "$work/lying.zip" "$work/lying/out"
[ ! -e "$work/lying/out" ] || echo "a refused archive left files behind" >&2

# The bounded XML reader: a document at every limit parses quickly, one tag past them is refused.
python3 "$here/make_xml.py" "$work/limits.xml" limits
python3 "$here/make_xml.py" "$work/longtag.xml" longtag
fwbench "xml, 4 MiB at every limit" xml "$work/limits.xml"
fwbench "xml, 40,000 attributes in one element" xml "$work/longtag.xml"
ratios+=("xml at every limit: $(awk -F'|' '/xml, 4 MiB/ { gsub(/ /, "", $4); print $4 }' <<<"$(printf '%s\n' "${rows[@]}")") s (goal < 0.2)")

bench_ranged

echo
echo "package: $size bytes on disk, $unpacked bytes unpacked; MB = 1048576 bytes; served by $server_name"
echo
echo "| path | command | seconds | MB/s | longest loop gap (ms) | exit |"
echo "|---|---|---:|---:|---:|---:|"
printf '%s\n' "${rows[@]}"
print_ranged
echo
printf '%s\n' "${ratios[@]}"
