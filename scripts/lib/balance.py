"""The balance report: every bot policy plays the landscape run on seeds 1 to N, in parallel processes, and the
runs are gathered into a CSV (one row a run) and an HTML page with plots and the balance goals.

Run through ./scripts/balance, which builds the game and installs what this needs (python3-matplotlib).
"""

import argparse
import csv
import html
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor, as_completed

POLICIES = ["idle", "middle", "careful", "greedy"]
COLOURS = {"idle": "#9a9a9a", "middle": "#e0a030", "careful": "#3a78c8", "greedy": "#3aa45a"}
CSV_COLUMNS = ["policy", "seed", "seconds", "lost", "score", "hits", "coins", "money", "golden_modes", "speed",
               "shortest_warning", "coins_per_minute", "score_per_minute"]

# The goals the game is tuned for, measured on 20 seeds at 60 frames a second.
IDLE_LOSES_WITHIN = 90.0
CAREFUL_MEDIAN_AT_LEAST = 240.0
GREEDY_COINS_PER_MINUTE = 60.0
SHORTEST_WARNING = 1.2


def parse_arguments():
    parser = argparse.ArgumentParser(
        prog="./scripts/balance",
        description="Plays every bot policy on seeds 1 to N and writes the balance report (CSV and HTML).")
    parser.add_argument("--seeds", type=int, default=20, help="seeds per policy (default 20)")
    parser.add_argument("--minutes", type=float, default=10.0,
                        help="longest run, in minutes of play; a run still flying then ends there (default 10)")
    parser.add_argument("--fps", type=int, default=60, help="frames per second of the runs (default 60)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="runs played at once")
    parser.add_argument("--out", default="build/balance", help="folder of the report (default build/balance)")
    parser.add_argument("--binary", required=True, help="the game to run")
    arguments = parser.parse_args()
    if arguments.seeds < 1:
        parser.error("--seeds takes a whole number of at least 1")
    if not 0 < arguments.minutes <= 600:
        parser.error("--minutes takes a number above 0 and at most 600")
    if not 1 <= arguments.fps <= 1000:
        parser.error("--fps takes 1 to 1000")
    if arguments.jobs < 1:
        parser.error("--jobs takes a whole number of at least 1")
    return arguments


class Progress:
    """A bar on the terminal that fills as runs finish (a line every tenth when the output is not a terminal)."""

    def __init__(self, total):
        self.total = total
        self.done = 0
        self.start = time.monotonic()
        self.terminal = sys.stderr.isatty()
        self.last_tenth = -1

    def advance(self, label):
        self.done += 1
        elapsed = time.monotonic() - self.start
        left = elapsed / self.done * (self.total - self.done)
        text = f"{self.done}/{self.total} runs, {elapsed:.0f} s, about {left:.0f} s left ({label})"
        if self.terminal:
            width = 30
            filled = width * self.done // self.total
            sys.stderr.write("\r[" + "#" * filled + "." * (width - filled) + "] " + text + "\033[K")
            if self.done == self.total:
                sys.stderr.write("\n")
            sys.stderr.flush()
        elif self.done * 10 // self.total != self.last_tenth:
            self.last_tenth = self.done * 10 // self.total
            print("balance: " + text, file=sys.stderr, flush=True)


def play(arguments, policy, seed, runs_dir, data_root):
    report = os.path.join(runs_dir, f"{policy}-{seed}.json")
    frames = int(round(arguments.minutes * 60 * arguments.fps))
    command = [arguments.binary, "--headless", "--scene", "secondMode", "--bot", policy, "--seed", str(seed),
               "--fps", str(arguments.fps), "--frames", str(frames),
               "--data-dir", os.path.join(data_root, f"{policy}-{seed}"), "--bot-report", report]
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"{policy} on seed {seed} failed (exit status {result.returncode}): "
                           f"{result.stderr.strip() or result.stdout.strip()}")
    with open(report) as file:
        return json.load(file)


def play_all(arguments, runs_dir):
    jobs = [(policy, seed) for seed in range(1, arguments.seeds + 1) for policy in POLICIES]
    progress = Progress(len(jobs))
    runs = []
    with tempfile.TemporaryDirectory(prefix="featherline-balance-") as data_root:
        with ThreadPoolExecutor(max_workers=arguments.jobs) as pool:
            futures = {pool.submit(play, arguments, policy, seed, runs_dir, data_root): (policy, seed)
                       for policy, seed in jobs}
            for future in as_completed(futures):
                policy, seed = futures[future]
                runs.append(future.result())
                progress.advance(f"{policy} seed {seed}")
    runs.sort(key=lambda run: (POLICIES.index(run["policy"]), run["seed"]))
    return runs


def per_minute(value, seconds):
    return value / (seconds / 60.0) if seconds > 0 else 0.0


def write_csv(runs, path):
    with open(path, "w", newline="") as file:
        writer = csv.writer(file)
        writer.writerow(CSV_COLUMNS)
        for run in runs:
            warning = run["shortest_warning"]
            writer.writerow([run["policy"], run["seed"], f"{run['seconds']:.3f}", int(run["lost"]), run["score"],
                             run["hits"], run["coins"], run["money"], run["golden_modes"], f"{run['speed']:g}",
                             "" if warning is None else f"{warning:.3f}",
                             f"{per_minute(run['coins'], run['seconds']):.1f}",
                             f"{per_minute(run['score'], run['seconds']):.1f}"])


def by_policy(runs):
    return {policy: [run for run in runs if run["policy"] == policy] for policy in POLICIES}


def evaluate_goals(runs):
    """Each goal: (what it asks, the figure measured, whether it holds)."""
    groups = by_policy(runs)
    goals = []
    idle = groups["idle"]
    if idle:
        longest = max(run["seconds"] for run in idle)
        all_lost = all(run["lost"] for run in idle)
        goals.append((f"idle loses within {IDLE_LOSES_WITHIN:g} s on every seed",
                      f"longest idle run {longest:.1f} s" + ("" if all_lost else " (some still flying)"),
                      all_lost and longest <= IDLE_LOSES_WITHIN))
    careful = groups["careful"]
    if careful:
        median = statistics.median(run["seconds"] for run in careful)
        goals.append((f"careful survives a median of at least {CAREFUL_MEDIAN_AT_LEAST / 60:g} minutes",
                      f"median {median / 60:.2f} min", median >= CAREFUL_MEDIAN_AT_LEAST))
    greedy = groups["greedy"]
    if greedy:
        rate = statistics.median(per_minute(run["coins"], run["seconds"]) for run in greedy)
        goals.append((f"greedy earns at least {GREEDY_COINS_PER_MINUTE:g} coins a minute",
                      f"median {rate:.1f} coins a minute", rate >= GREEDY_COINS_PER_MINUTE))
    warnings = [run["shortest_warning"] for run in runs if run["shortest_warning"] is not None]
    if warnings:
        shortest = min(warnings)
        goals.append((f"the shortest warning stays at or above {SHORTEST_WARNING:g} s",
                      f"shortest {shortest:.2f} s", shortest >= SHORTEST_WARNING))
    return goals


def summary_rows(runs):
    rows = []
    for policy, group in by_policy(runs).items():
        if not group:
            continue
        seconds = [run["seconds"] for run in group]
        warnings = [run["shortest_warning"] for run in group if run["shortest_warning"] is not None]
        rows.append([policy, len(group), f"{statistics.median(seconds):.1f}", f"{min(seconds):.1f}",
                     f"{max(seconds):.1f}", sum(not run["lost"] for run in group),
                     f"{statistics.median(run['hits'] for run in group):g}",
                     f"{statistics.median(per_minute(run['coins'], run['seconds']) for run in group):.1f}",
                     f"{statistics.median(per_minute(run['money'], run['seconds']) for run in group):.1f}",
                     f"{statistics.median(per_minute(run['score'], run['seconds']) for run in group):.1f}",
                     f"{statistics.median(run['golden_modes'] for run in group):g}",
                     f"{min(warnings):.2f}" if warnings else "-"])
    return rows


SUMMARY_HEADER = ["policy", "runs", "median s", "shortest s", "longest s", "still flying", "median hits",
                  "coins/min", "money/min", "score/min", "golden modes", "shortest warning s"]


def plot(runs, out_dir, minutes):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    groups = by_policy(runs)
    images = []

    def save(figure, name, caption):
        figure.tight_layout()
        figure.savefig(os.path.join(out_dir, name), dpi=100)
        plt.close(figure)
        images.append((name, caption))

    # Survival: the share of runs still flying after t seconds.
    figure, axes = plt.subplots(figsize=(8, 4.5))
    for policy, group in groups.items():
        if not group:
            continue
        times = sorted(run["seconds"] for run in group if run["lost"])
        xs, ys = [0.0], [1.0]
        for index, t in enumerate(times):
            xs += [t, t]
            ys += [ys[-1], 1.0 - (index + 1) / len(group)]
        xs.append(minutes * 60)
        ys.append(ys[-1])
        axes.plot(xs, ys, label=policy, color=COLOURS[policy], linewidth=2)
    axes.axvline(IDLE_LOSES_WITHIN, color="#9a9a9a", linestyle=":", linewidth=1)
    axes.axvline(CAREFUL_MEDIAN_AT_LEAST, color="#3a78c8", linestyle=":", linewidth=1)
    axes.set_xlabel("seconds of play")
    axes.set_ylabel("share of runs still flying")
    axes.set_ylim(-0.02, 1.02)
    axes.set_xlim(0, minutes * 60)
    axes.legend()
    axes.grid(alpha=0.3)
    save(figure, "survival.png", "Survival per policy (dotted: 90 s and 4 minutes)")

    # Coins and score per minute of play, one dot per run.
    figure, (coins_axes, score_axes) = plt.subplots(1, 2, figsize=(10, 4.5))
    present = [policy for policy in POLICIES if groups[policy]]
    for axes, key, label in ((coins_axes, "coins", "coins a minute"), (score_axes, "score", "score a minute")):
        values = [[per_minute(run[key], run["seconds"]) for run in groups[policy]] for policy in present]
        axes.boxplot(values, labels=present, showfliers=False)
        for index, (policy, column) in enumerate(zip(present, values)):
            xs = [index + 1 + 0.18 * ((i % 5) - 2) / 2 for i in range(len(column))]
            axes.scatter(xs, column, color=COLOURS[policy], s=14, alpha=0.8, zorder=3)
        axes.set_ylabel(label)
        axes.grid(alpha=0.3, axis="y")
    coins_axes.axhline(GREEDY_COINS_PER_MINUTE, color="#3aa45a", linestyle=":", linewidth=1)
    save(figure, "per_minute.png", "Coins and score per minute of play, one dot per run (dotted: 60 coins)")

    # Warning: for every obstacle, the real time from its appearing to its reaching the player.
    figure, axes = plt.subplots(figsize=(10, 4.5))
    for policy, group in groups.items():
        xs = [w[0] for run in group for w in run["warnings"]]
        ys = [w[1] for run in group for w in run["warnings"]]
        if xs:
            axes.scatter(xs, ys, s=4, alpha=0.35, color=COLOURS[policy], label=policy)
    axes.axhline(SHORTEST_WARNING, color="#c83a3a", linestyle="--", linewidth=1, label=f"{SHORTEST_WARNING:g} s")
    axes.set_xlabel("seconds of play")
    axes.set_ylabel("warning (s)")
    axes.set_ylim(bottom=0)
    axes.legend(markerscale=3)
    axes.grid(alpha=0.3)
    save(figure, "warning.png", "Warning of every obstacle over the run: from its appearing to its reaching the player")

    # Speed over the run: the median over the runs still flying.
    figure, axes = plt.subplots(figsize=(8, 4.5))
    for policy, group in groups.items():
        by_second = {}
        for run in group:
            for sample in run["samples"]:
                by_second.setdefault(int(sample[0]), []).append(sample[1])
        if by_second:
            seconds = sorted(by_second)
            axes.plot(seconds, [statistics.median(by_second[s]) for s in seconds], label=policy,
                      color=COLOURS[policy], linewidth=2)
    axes.set_xlabel("seconds of play")
    axes.set_ylabel("forward speed (units/s)")
    axes.legend()
    axes.grid(alpha=0.3)
    save(figure, "speed.png", "Forward speed over the run (median of the runs still flying)")
    return images


def table(header, rows):
    head = "".join(f"<th>{html.escape(str(cell))}</th>" for cell in header)
    body = "".join("<tr>" + "".join(f"<td>{html.escape(str(cell))}</td>" for cell in row) + "</tr>" for row in rows)
    return f"<table><thead><tr>{head}</tr></thead><tbody>{body}</tbody></table>"


def write_html(path, arguments, runs, goals, images):
    goal_rows = "".join(
        f"<tr class=\"{'ok' if held else 'missed'}\"><td>{html.escape(goal)}</td><td>{html.escape(figure)}</td>"
        f"<td>{'holds' if held else 'missed'}</td></tr>" for goal, figure, held in goals)
    pictures = "".join(f"<figure><img src=\"{name}\" alt=\"{html.escape(caption)}\">"
                       f"<figcaption>{html.escape(caption)}</figcaption></figure>" for name, caption in images)
    page = f"""<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Featherline balance report</title>
<style>
body {{ font-family: sans-serif; margin: 2em auto; max-width: 1100px; color: #222; }}
table {{ border-collapse: collapse; margin: 1em 0; }}
th, td {{ border: 1px solid #ccc; padding: 0.3em 0.7em; text-align: right; }}
th:first-child, td:first-child {{ text-align: left; }}
tr.ok td:last-child {{ color: #1c7c34; font-weight: bold; }}
tr.missed td:last-child {{ color: #b42323; font-weight: bold; }}
figure {{ margin: 1.5em 0; }} img {{ max-width: 100%; }} figcaption {{ color: #555; }}
</style></head><body>
<h1>Featherline balance report</h1>
<p>{arguments.seeds} seeds &times; {len(POLICIES)} bot policies on the landscape run, at {arguments.fps} frames a
second, each run at most {arguments.minutes:g} minutes. The runs: <a href="balance.csv">balance.csv</a>, and
one JSON file a run in <code>runs/</code>.</p>
<h2>Goals</h2>
<table><thead><tr><th>goal</th><th>measured</th><th></th></tr></thead><tbody>{goal_rows}</tbody></table>
<h2>Policies</h2>
{table(SUMMARY_HEADER, summary_rows(runs))}
{pictures}
</body></html>
"""
    with open(path, "w") as file:
        file.write(page)


def main():
    arguments = parse_arguments()
    out_dir = os.path.abspath(arguments.out)
    runs_dir = os.path.join(out_dir, "runs")
    shutil.rmtree(runs_dir, ignore_errors=True)
    os.makedirs(runs_dir)
    print(f"balance: {arguments.seeds} seeds x {len(POLICIES)} policies, at most {arguments.minutes:g} minutes "
          f"each, {arguments.jobs} at a time", file=sys.stderr)
    try:
        runs = play_all(arguments, runs_dir)
    except RuntimeError as error:
        print(f"\nbalance: {error}", file=sys.stderr)
        return 1
    write_csv(runs, os.path.join(out_dir, "balance.csv"))
    goals = evaluate_goals(runs)
    images = plot(runs, out_dir, arguments.minutes)
    write_html(os.path.join(out_dir, "index.html"), arguments, runs, goals, images)
    for row in summary_rows(runs):
        print("  " + "  ".join(f"{header} {cell}" for header, cell in zip(SUMMARY_HEADER, row)))
    for goal, figure, held in goals:
        print(f"  {'holds ' if held else 'MISSED'}  {goal}: {figure}")
    print(f"balance: report in {os.path.join(out_dir, 'index.html')}, runs in {os.path.join(out_dir, 'balance.csv')}")
    return 0 if all(held for _, _, held in goals) else 1


if __name__ == "__main__":
    sys.exit(main())
