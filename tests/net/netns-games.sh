#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays seeded games of a host and two guests on three network namespaces each, joined by VDE
# switches with a wirefilter on each guest's link, as machines in three homes:
#   plain    no delay;
#   delayed  200 ms each way on the second guest's link: the same game, message for message
#            apart from the heartbeats, with the same ranking;
#   cut      the second guest's link cut for 7 s once a pair is found: the host shows the seat
#            away, the guest comes back with its seat's token and gets the public state, and
#            the game ends.
# The three tables play at the same time. Every log is checked as over loopback: no hidden
# face, each guest got what the host sent it, the host's ranking everywhere.
#   netns-games.sh KARTIX-TABLEBOT
# Exits 77 (skipped) where it cannot make namespaces or lacks the tools; everything it made is
# removed on exit, whatever happened.
set -euo pipefail

bot=$1
code=KRTX-2345
# Only a guard against a hang: each game takes seconds.
limit=50
# How long the cut link stays cut, in ms: longer than the 6 s after which a silent seat shows as
# away.
cut_ms=7000

skip() {
    echo "Skipped: $*"
    exit 77
}
[ "$(id -u)" -eq 0 ] || skip "making network namespaces needs root"
for tool in ip vde_switch wirefilter timeout; do
    command -v "$tool" >/dev/null 2>&1 ||
        skip "$tool not found (scripts/install-deps test installs iproute2 and vde2)"
done

prefix=kx$$
work=$(mktemp -d)
daemons=()
cleanup() {
    local status=$?
    trap - EXIT
    # The bots and switches run in the namespaces; the wirefilters are daemons of their own.
    jobs -p | xargs -r kill 2>/dev/null || true
    local ns namespaces
    namespaces=$(ip netns list | awk -v p="$prefix" 'index($1, p) == 1 { print $1 }')
    for ns in $namespaces; do
        ip netns pids "$ns" | xargs -r kill 2>/dev/null || true
    done
    for pidfile in "${daemons[@]}"; do
        if [ -s "$pidfile" ]; then
            kill "$(cat "$pidfile")" 2>/dev/null || true
        fi
    done
    for ns in $namespaces; do
        ip netns delete "$ns" || true
    done
    if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
        for log in "$work"/*/*.out "$work"/*/*.err; do
            [ -s "$log" ] && { echo "== $log"; tail -n 20 "$log"; }
        done
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

ip netns add "$prefix-probe" 2>/dev/null || skip "cannot make network namespaces here"
ip netns delete "$prefix-probe"

# Starts a daemon that writes its pid to the file, and remembers it for the cleanup.
daemon() {
    local pidfile=$1
    shift
    daemons+=("$pidfile")
    "$@"
}

# The second guest's cable: a wirefilter from its switch to the host's, with a delay.
cable() {
    local dir=$1 guest=$2 delay=$3
    daemon "$dir/wire-$guest.pid" wirefilter --daemon --pidfile "$dir/wire-$guest.pid" \
        -v "$dir/switch-$guest:$dir/switch-h" -d "$delay"
}

# Makes the namespaces NAME-h, NAME-g1 and NAME-g2 on 10.NET.0.0/24, each with a VDE switch
# whose tap is its network card, the guests' switches joined to the host's by wirefilters, the
# second guest's with the delay.
table() {
    local name=$1 net=$2 delay=$3
    local dir=$work/$name
    mkdir -p "$dir"
    local machine address=1
    for machine in h g1 g2; do
        local ns=$prefix-$name-$machine
        ip netns add "$ns"
        # Made here, so that it is there at once; the switch opens it once it runs.
        ip -n "$ns" tuntap add dev tap0 mode tap
        daemon "$dir/switch-$machine.pid" ip netns exec "$ns" vde_switch --daemon \
            --pidfile "$dir/switch-$machine.pid" --sock "$dir/switch-$machine" --tap tap0
        ip -n "$ns" addr add "10.$net.0.$address/24" dev tap0
        ip -n "$ns" link set tap0 up
        ip -n "$ns" link set lo up
        address=$((address + 1))
    done
    cable "$dir" g1 0
    cable "$dir" g2 "$delay"
}

# Plays the game of a table; with "cut", cuts the second guest's link once a pair is found and
# joins it again when the host shows the seat away. The host's news arrive on a pipe and are
# read with a time limit.
play() {
    local name=$1 net=$2 cut=${3:-}
    local dir=$work/$name
    mkfifo "$dir/news"
    ip netns exec "$prefix-$name-h" timeout "$limit" "$bot" --host --listen "10.$net.0.1" \
        --code "$code" --players 2 --remote 0,1 --seed 7 --log "$dir/host.jsonl" \
        --deal "$dir/deal.jsonl" >"$dir/news" 2>"$dir/host.err" &
    local host=$!
    exec {news}<"$dir/news"
    local line port=
    wait_for() {
        while read -r -t "$limit" -u "$news" line; do
            echo "$line" >>"$dir/host.out"
            case "$line" in "$1"*) return 0 ;; esac
        done
        echo "$name: the host never said \"$1\"" >&2
        return 1
    }
    wait_for "port " || return 1
    port=${line#port }
    local guest=1 guests=()
    for player in Babička Děda; do
        ip netns exec "$prefix-$name-g$guest" timeout "$limit" "$bot" \
            --join "10.$net.0.1:$port" --code "$code" --name "$player" --seed $((10 + guest)) \
            --log "$dir/guest$guest.jsonl" >"$dir/guest$guest.out" 2>&1 &
        guests+=($!)
        # One after the other, so that each takes the same seat every time.
        wait_for "seat $((guest - 1))" || return 1
        guest=$((guest + 1))
    done
    if [ "$cut" = cut ]; then
        wait_for "pair " || return 1
        kill "$(cat "$dir/wire-g2.pid")"
        local cut_at
        cut_at=$(date +%s%N)
        wait_for "away 1" || return 1
        # The cut lasts its length whenever the host noticed it: the seat must be away for
        # longer than the host's limit.
        local left=$((cut_ms - ($(date +%s%N) - cut_at) / 1000000))
        [ "$left" -le 0 ] || sleep "$((left / 1000)).$(printf %03d $((left % 1000)))"
        cable "$dir" g2 0
        echo "cut for $((($(date +%s%N) - cut_at) / 1000000)) ms" >"$dir/cut.out"
        wait_for "back 1" || return 1
    fi
    wait_for over || return 1
    local status=0
    for pid in "${guests[@]}" "$host"; do
        wait "$pid" || status=1
    done
    exec {news}<&-
    return "$status"
}

table plain 71 0
table delayed 72 200
table cut 73 0

started=$(date +%s%N)
declare -A games
play plain 71 &
games[plain]=$!
play delayed 72 &
games[delayed]=$!
play cut 73 cut &
games[cut]=$!
failed=0
for game in plain delayed cut; do
    wait "${games[$game]}" || { echo "the $game game did not end well" >&2; failed=1; }
done
echo "three tables played in $((($(date +%s%N) - started) / 1000000)) ms"
[ "$failed" -eq 0 ] || exit 1

check() {
    local name=$1
    shift
    local dir=$work/$name
    "$bot" --check --log "$dir/host.jsonl" --deal "$dir/deal.jsonl" \
        --guest "$dir/guest1.jsonl" --guest "$dir/guest2.jsonl" "$@" >"$dir/check.out" || {
        cat "$dir/check.out"
        echo "the $name game's logs show faults" >&2
        return 1
    }
    sed "s/^/$name: /" "$dir/check.out"
}
check plain
check delayed
check cut --away-seat 1
echo "cut: $(cat "$work/cut/cut.out")"

# The delay changes the times only: the same game, the same messages apart from heartbeats.
for what in ranking messages; do
    if [ "$(grep -a "^$what:" "$work/plain/check.out")" != \
        "$(grep -a "^$what:" "$work/delayed/check.out")" ]; then
        echo "at 200 ms of delay the $what differ from those without delay" >&2
        exit 1
    fi
done
echo "at 200 ms of delay: the same ranking and messages as without"
