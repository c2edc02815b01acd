#!/usr/bin/env bash
# Plays seeded campaigns of the reference player side by side, one per core, and summarises
# them: run_campaigns.sh BUILD_FOLDER [CAMPAIGNS] [DIFFICULTY] [OUT_FOLDER]
#   BUILD_FOLDER  where quillane_balance was built (build/tests after the test command)
#   CAMPAIGNS     seeds 1..CAMPAIGNS (50)
#   DIFFICULTY    Easy, Normal or Hard: the station the player picks on every map (Normal)
#   OUT_FOLDER    one CSV per campaign, all.csv, summary.md and curves.svg (balance-DIFFICULTY)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
campaigns=${2:-50}
difficulty=${3:-Normal}
out=${4:-balance-$difficulty}
mkdir -p "$out"
rm -f "$out"/campaign-*.csv
seq 1 "$campaigns" | xargs -P "$(nproc)" -I{} sh -c \
  "'$build/tools/balance/quillane_balance' --seed {} --difficulty $difficulty --runs 60 --out '$out/campaign-{}.csv' >/dev/null"
python3 "$here/summarize.py" "$out" "$difficulty"
