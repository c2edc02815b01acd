#!/usr/bin/env python3
"""Reads the campaign CSVs of a folder (run_campaigns.sh writes them) and writes all.csv,
summary.md (a table of the figures per flight and per campaign) and curves.svg (money, ship
value and the danger level along the campaign, median and quartiles over the seeds)."""
import csv
import glob
import os
import statistics
import sys

# What a player spends at the station and on the map per flight, in minutes, for the play time.
STATION_MINUTES = 3.0


def quartiles(values):
    values = sorted(values)
    if not values:
        return (0, 0, 0)
    if len(values) < 4:
        m = statistics.median(values)
        return (values[0], m, values[-1])
    q = statistics.quantiles(values, n=4)
    return (q[0], q[1], q[2])


def read(folder):
    campaigns = []
    for path in sorted(glob.glob(os.path.join(folder, "campaign-*.csv"))):
        with open(path, newline="") as f:
            rows = list(csv.DictReader(f))
        if rows:
            campaigns.append(rows)
    return campaigns


def curve_svg(campaigns, path, title):
    """Three panels side by side: purse at launch, ship value, weighted level, by flight."""
    series = [("money_at_launch", "Purse at launch ($)"), ("ship_value", "Ship value ($)"),
              ("weighted_level", "Danger (weighted level)")]
    width, height, pad = 1200, 420, 60
    panel = (width - pad) / len(series)
    # Flights that at least half of the campaigns reached: the tail of a few long campaigns
    # would otherwise be read as the curve.
    longest = max(r for r in range(1, max(len(c) for c in campaigns) + 1)
                  if sum(len(c) >= r for c in campaigns) * 2 >= len(campaigns))
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'font-family="DejaVu Sans, sans-serif" font-size="12">',
           f'<rect width="{width}" height="{height}" fill="#10131c"/>',
           f'<text x="{width / 2}" y="24" fill="#e8e8f0" font-size="16" text-anchor="middle">{title}</text>']
    for i, (key, label) in enumerate(series):
        x0 = pad + i * panel
        w, top, bottom = panel - pad, 50, height - 50
        by_run = [[float(c[r][key]) for c in campaigns if r < len(c)] for r in range(longest)]
        bands = [quartiles(v) for v in by_run if v]
        peak = max(b[2] for b in bands) or 1.0
        sx = lambda r: x0 + w * r / max(len(bands) - 1, 1)
        sy = lambda v: bottom - (bottom - top) * v / peak
        out.append(f'<rect x="{x0}" y="{top}" width="{w}" height="{bottom - top}" fill="#181c28" stroke="#39405a"/>')
        band = [f"{sx(r):.1f},{sy(b[2]):.1f}" for r, b in enumerate(bands)]
        band += [f"{sx(r):.1f},{sy(b[0]):.1f}" for r, b in reversed(list(enumerate(bands)))]
        out.append(f'<polygon points="{" ".join(band)}" fill="#4f8cff" fill-opacity="0.25"/>')
        line = " ".join(f"{sx(r):.1f},{sy(b[1]):.1f}" for r, b in enumerate(bands))
        out.append(f'<polyline points="{line}" fill="none" stroke="#7fb0ff" stroke-width="2.5"/>')
        out.append(f'<text x="{x0 + w / 2}" y="{top - 8}" fill="#e8e8f0" text-anchor="middle">{label}</text>')
        out.append(f'<text x="{x0 - 6}" y="{top + 4}" fill="#9aa3c0" text-anchor="end">{peak:,.0f}</text>')
        out.append(f'<text x="{x0 - 6}" y="{bottom + 4}" fill="#9aa3c0" text-anchor="end">0</text>')
        out.append(f'<text x="{x0 + w / 2}" y="{bottom + 30}" fill="#9aa3c0" text-anchor="middle">'
                   f'flight 1 to {len(bands)}: median, quartiles shaded</text>')
    out.append("</svg>")
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")


def main():
    folder, difficulty = sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else "Normal"
    campaigns = read(folder)
    if not campaigns:
        sys.exit(f"no campaign CSVs in {folder}")
    rows = [r for c in campaigns for r in c]
    with open(os.path.join(folder, "all.csv"), "w", newline="") as f:
        writer = csv.DictWriter(f, fieldnames=list(rows[0].keys()))
        writer.writeheader()
        writer.writerows(rows)

    def median(key, subset=rows):
        return statistics.median(float(r[key]) for r in subset)

    won = [c for c in campaigns if c[-1]["campaign_won"] == "1"]
    # The player falls back to the Easy station after losses in a row; the per-flight figures
    # are those of the flights at the difficulty asked for.
    chosen = [r for r in rows if r["difficulty"] == difficulty] or rows
    fallback = len(rows) - len(chosen)
    lost_share = sum(int(r["lost"]) for r in chosen) / len(chosen)
    lost_share_all = sum(int(r["lost"]) for r in rows) / len(rows)
    deliveries = [sum(1 for r in c if r["lost"] == "0") for c in campaigns]
    flight_minutes = [sum(float(r["flight_seconds"]) for r in c) / 60 for c in campaigns]
    play_hours = [(m + STATION_MINUTES * len(c)) / 60 for m, c in zip(flight_minutes, campaigns)]
    early = [r for r in chosen if int(r["run"]) <= 3 and r["lost"] == "0"]
    middle = [r for r in chosen if 8 <= int(r["run"]) <= 12 and r["lost"] == "0"]
    lines = [
        f"# {difficulty}: {len(campaigns)} campaigns, {len(rows)} flights, {len(chosen)} of them at {difficulty}",
        "",
        "| figure | median | quartiles |",
        "|---|---|---|",
    ]

    def add(name, values, unit=""):
        q = quartiles(values)
        lines.append(f"| {name} | {q[1]:,.1f}{unit} | {q[0]:,.1f} – {q[2]:,.1f}{unit} |")

    add("flight time", [float(r["flight_seconds"]) for r in chosen], " s")
    add("enemy groups met per flight", [float(r["groups_met"]) for r in chosen])
    add("enemy ships met per flight", [float(r["enemies_met"]) for r in chosen])
    add("enemy ships destroyed per flight", [float(r["enemies_destroyed"]) for r in chosen])
    add("tiles lost per flight", [float(r["tiles_lost"]) for r in chosen])
    add("earned by an early delivery (flights 1–3)", [float(r["earned"]) for r in early], " $")
    add("earned by a mid-campaign delivery (flights 8–12)", [float(r["earned"]) for r in middle], " $")
    add("flights per campaign", [len(c) for c in campaigns])
    add("deliveries per campaign", deliveries)
    add("play time per campaign (flights + 3 min a station visit)", play_hours, " h")
    lines += [
        "",
        f"- Ships lost: {lost_share * 100:.1f} % of the flights at {difficulty}"
        + (f"; {lost_share_all * 100:.1f} % of all flights, with the {fallback} flown on Easy after losses in a row."
           if fallback else "."),
        f"- Campaigns won: {len(won)} of {len(campaigns)}; flights that ran out of time: "
        f"{sum(int(r['timed_out']) for r in rows)}.",
        f"- First ship: ${median('ship_value', [c[0] for c in campaigns]):,.0f} of the starting purse "
        f"(median over the seeds); its purse at launch ${median('money_at_launch', [c[0] for c in campaigns]):,.0f}.",
    ]
    with open(os.path.join(folder, "summary.md"), "w") as f:
        f.write("\n".join(lines) + "\n")
    curve_svg(campaigns, os.path.join(folder, "curves.svg"), f"Reference player, {difficulty}: {len(campaigns)} campaigns")
    print("\n".join(lines))


if __name__ == "__main__":
    main()
