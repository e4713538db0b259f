#!/usr/bin/env bash
# The real game headless against the local backend stand-in over HTTPS with verification on, from a
# fresh data folder, with no region (the locale names no country, so the consent rules of the EU
# apply) and the stand-in's settings document (consent enabled): the player is created on the first
# boot, the settings are fetched, later calls are signed, the scripted driver answers the consent
# popup, and analytics events reach the stream.
# Usage: StandinRun.sh <rotharvester> <backend-standin> <work dir> <stand-in settings document>
set -euo pipefail
game="$1" standin="$2" work="$3" settings="$4"
rm -rf "$work" && mkdir -p "$work"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 \
    -addext subjectAltName=IP:127.0.0.1 -keyout "$work/key.pem" -out "$work/cert.pem" >/dev/null 2>&1
"$standin" --port 0 --cert "$work/cert.pem" --key "$work/key.pem" --protocol --settings "$settings" \
    >"$work/standin.log" 2>&1 &
standin_pid=$!
trap 'kill $standin_pid 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    grep -q "listening on" "$work/standin.log" && break
    sleep 0.1
done
base=$(sed -n 's/.*listening on \(https:[^ ]*\).*/\1/p' "$work/standin.log" | head -1)
[ -n "$base" ] || { echo "the stand-in did not start"; cat "$work/standin.log"; exit 1; }
LC_ALL=C LANG=C "$game" --headless --autoplay --frames 1800 --fixed-dt 0.0166667 --seed 7 --data-dir "$work/data" \
    --backend-live "$base/" --backend-ca "$work/cert.pem" --events-url "$base/events" >"$work/game.log" 2>&1
grep -q '"method":"POST","path":"/users"' "$work/standin.log" || { echo "no player creation"; exit 1; }
grep -q 'request_data_hash' "$work/standin.log" || { echo "no signed call"; exit 1; }
grep -q '"method":"GET","path":"/games-settings"' "$work/standin.log" || { echo "no settings fetch"; exit 1; }
[ "$(grep -c '"path":"/gdpr/consent"' "$work/standin.log")" -ge 2 ] || { echo "consent not answered"; exit 1; }
grep -q '"method":"POST","path":"/events"' "$work/standin.log" || { echo "no analytics events"; exit 1; }
grep -q "GameManager: play starts" "$work/game.log" || { echo "the game did not reach play"; exit 1; }
# The signing key lives only in the protected store, never in the preferences file.
! grep -q "creation_key\|authCreationKey" "$work/data/prefs.json" 2>/dev/null || { echo "key in prefs"; exit 1; }
echo "played against the stand-in at $base"
