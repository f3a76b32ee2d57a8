#!/usr/bin/env python3
"""Times the game's start-up to its first window on screen against a bare Qt
window with one button, and compares their peak memory, running the two in
turn (A B A B ...). Usage: startup.py BIN_DIR [ROUNDS]"""
import os
import statistics
import subprocess
import sys
import time


def run_once(program):
    """Wall time in ms from start to exit, and the peak resident set in KiB."""
    start = time.perf_counter()
    process = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    elapsed = (time.perf_counter() - start) * 1000.0
    if status != 0:
        sys.exit(f"{program} exited with status {status}")
    return elapsed, usage.ru_maxrss


def main():
    bin_dir = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    programs = {"game": os.path.join(bin_dir, "bench-startup-game"),
                "baseline": os.path.join(bin_dir, "bench-startup-baseline")}
    times = {name: [] for name in programs}
    memory = {name: [] for name in programs}
    for name, program in programs.items():  # warms the caches up
        run_once(program)
    for _ in range(rounds):
        for name, program in programs.items():
            elapsed, rss = run_once(program)
            times[name].append(elapsed)
            memory[name].append(rss)

    game_ms, base_ms = (statistics.median(times[n]) for n in ("game", "baseline"))
    game_kb, base_kb = (statistics.median(memory[n]) for n in ("game", "baseline"))
    print(f"start-up to the first window, median of {rounds} rounds (A B A B ...):")
    print(f"  game:     {game_ms:7.1f} ms  {game_kb / 1024:6.1f} MiB peak")
    print(f"  baseline: {base_ms:7.1f} ms  {base_kb / 1024:6.1f} MiB peak")
    print(f"  ratio: time {game_ms / base_ms:.2f}, memory {game_kb / base_kb:.2f} (target <= 1.25)")


if __name__ == "__main__":
    main()
