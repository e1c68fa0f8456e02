#!/bin/sh
# Checks the runner of the tests that start or end processes by name, while a process named
# Restovane of this user runs (as another copy of the program on this machine would).
#   $1: tests/support/run_user_process_test.sh
runner=$1
tmp=$(mktemp -d) || exit 1
standIn=""
trap '[ -n "$standIn" ] && kill "$standIn" 2>/dev/null; rm -rf "$tmp"' EXIT
failures=0
check() { # <what> <expected status> <status>
    if [ "$2" = "$3" ]; then
        echo "PASS: $1"
    else
        echo "FAIL: $1: status $3, expected $2"
        failures=$((failures + 1))
    fi
}

cp /bin/sleep "$tmp/Restovane" || exit 1
# Ended by the trap; long enough to outlast any wait for a busy machine.
"$tmp/Restovane" 3600 &
standIn=$!
# The runner looks for the name: wait until the started process carries it (a busy machine may
# not have run the exec yet), and note if it has gone before a check that needs it.
standInShows() { [ "$(cat "/proc/$standIn/comm" 2>/dev/null)" = Restovane ]; }
tries=0
until standInShows; do
    tries=$((tries + 1))
    [ "$tries" -le 600 ] || { echo "FAIL: the stand-in Restovane never started"; exit 1; }
    sleep 0.1
done
# What a test run by the runner sees: 1 when a process named Restovane shows.
seesRestovane='for d in /proc/[0-9]*; do [ "$(cat "$d/comm" 2>/dev/null)" = Restovane ] && exit 1; done; exit 0'

if unshare --user --map-current-user --pid --fork --mount --mount-proc true 2>/dev/null; then
    sh "$runner" sh -c 'exit 0' >/dev/null
    check "with a namespace the test runs beside another Restovane" 0 $?
    sh "$runner" sh -c "$seesRestovane" >/dev/null
    check "with a namespace the test sees only its own processes" 0 $?
    CI=true sh "$runner" sh -c 'exit 3' >/dev/null
    check "the test's own status is passed on" 3 $?
else
    echo "Note: no user namespaces here; only the fallback is checked."
fi

# No namespace to be had: an unshare that always refuses.
mkdir "$tmp/bin" && printf '#!/bin/sh\nexit 1\n' >"$tmp/bin/unshare" && chmod +x "$tmp/bin/unshare" || exit 1
PATH="$tmp/bin:$PATH" CI= sh "$runner" true >/dev/null
check "without a namespace, skipped beside another Restovane" 77 $?
standInShows || echo "Note: the stand-in Restovane has gone (pid $standIn)"
PATH="$tmp/bin:$PATH" CI=true sh "$runner" true >/dev/null
check "without a namespace under CI, a failure instead of a skip" 1 $?
standInShows || echo "Note: the stand-in Restovane has gone (pid $standIn)"

[ "$failures" = 0 ]
