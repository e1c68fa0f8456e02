#!/bin/sh
# Runs one test that starts or ends processes of this user by name ("iTunes.exe", Restovane).
# Another Restovane of this user would end the test's own stand-ins: the test is skipped then.
# Where the machine allows it the test runs in its own user and PID namespace, so that what it
# ends by name can only be its own; otherwise it runs as it is.
uid=$(id -u)
for dir in /proc/[0-9]*; do
    [ "$(stat -c %u "$dir" 2>/dev/null)" = "$uid" ] || continue
    if [ "$(cat "$dir/comm" 2>/dev/null)" = "Restovane" ]; then
        echo "SKIPPED: another Restovane of this user runs (pid ${dir#/proc/}); its watch would end this test's processes."
        exit 77
    fi
done

isolate="unshare --user --map-current-user --pid --fork --mount --mount-proc"
if $isolate true 2>/dev/null; then
    # A shell as process 1 of the namespace: the test is not process 1, whose signals differ.
    exec $isolate sh -c '"$@"; exit $?' sh "$@"
fi
echo "Note: no PID namespace here; the test sees every process of this user."
exec "$@"
