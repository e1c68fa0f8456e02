#!/bin/sh
# Runs one test that starts or ends processes of this user by name ("iTunes.exe", Restovane).
# Where the machine allows it the test runs in its own user and PID namespace: what it finds and
# ends by name can only be its own, and its stand-ins carry names no Restovane ends, so other
# copies of the program on this machine (other builds, other tests) cannot disturb it.
# Without a namespace another Restovane of this user could end or be taken for the test's own
# processes: the test is skipped then (77), and under CI (CI=true) that skip is a failure, so a
# green run never leaves a test out.
isolate="unshare --user --map-current-user --pid --fork --mount --mount-proc"
if $isolate true 2>/dev/null; then
    # A shell as process 1 of the namespace: the test is not process 1, whose signals differ.
    exec $isolate sh -c '"$@"; exit $?' sh "$@"
fi
echo "Note: no PID namespace here; the test sees every process of this user."
uid=$(id -u)
for dir in /proc/[0-9]*; do
    [ "$(stat -c %u "$dir" 2>/dev/null)" = "$uid" ] || continue
    if [ "$(cat "$dir/comm" 2>/dev/null)" = "Restovane" ]; then
        reason="another Restovane of this user runs (pid ${dir#/proc/}); its watch would end this test's processes."
        case "$CI" in
        true | TRUE | True | 1)
            echo "FAILED: $reason Under CI no test may be skipped: run it where user namespaces are allowed."
            exit 1
            ;;
        esac
        echo "SKIPPED: $reason"
        exit 77
    fi
done
exec "$@"
