#!/usr/bin/env python3
"""Start-up time and peak memory of Ortavi against a bare Qt Widgets window of the same size.

Each program is started in turn, several times, under Xvfb (a display of its own unless
DISPLAY is already set). Time is from just before the start to the first paint of the main
window, as the program reports it; memory is the peak resident set size of the process. The
processor time (user and system, until the process ends just after that paint) is shown
beside them: on a busy machine it moves less than the wall-clock time.

The instructions to the first paint are counted with valgrind's callgrind: each program runs
under it until that paint is done and then ends at once, without tearing its windows down. The
count is the same from run to run whatever else the machine is doing, so it is the figure to
compare changes by; --count-runs 0 leaves it out.

Usage: python3 tools/measure_startup.py [--runs N] [--count-runs N] [--callgrind-out FOLDER]
                                        [--build BUILD_FOLDER]
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def start_display():
    if os.environ.get("DISPLAY"):
        return None, os.environ["DISPLAY"]
    for number in range(90, 120):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}") and not os.path.exists(f"/tmp/.X{number}-lock"):
            break
    display = f":{number}"
    server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        if os.path.exists(f"/tmp/.X11-unix/X{number}"):
            break
        time.sleep(0.05)
    time.sleep(0.2)
    return server, display


def run_once(program, cwd, env):
    start = time.time_ns()
    process = subprocess.Popen([program], cwd=cwd, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    shown = None
    for line in process.stdout:
        parts = line.decode().split()
        if len(parts) == 2 and parts[0] == "shown":
            shown = int(parts[1])
    _, status, usage = os.wait4(process.pid, 0)
    if shown is None or status != 0:
        raise RuntimeError(f"{program} did not report its window (exit status {status})")
    return (shown - start) / 1e6, usage.ru_maxrss / 1024.0, (usage.ru_utime + usage.ru_stime) * 1000.0


def count_once(program, cwd, env, out_file):
    """Instructions the program runs to the end of its first paint, counted by callgrind."""
    process = subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out_file}", program],
                             cwd=cwd, env=dict(env, ORTAVI_REPORT_SHOWN="quick"),
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if process.returncode != 0 or b"shown " not in process.stdout:
        raise RuntimeError(f"{program} did not report its window under callgrind "
                           f"(exit status {process.returncode}): {process.stderr.decode()[-2000:]}")
    with open(out_file) as data:
        for line in data:
            match = re.match(r"(?:summary|totals):\s*(\d+)", line)
            if match:
                return int(match.group(1))
    raise RuntimeError(f"no instruction count in {out_file}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--count-runs", type=int, default=3,
                        help="starts of each program under callgrind (0: no instruction count)")
    parser.add_argument("--callgrind-out", help="keep callgrind's files here, for callgrind_annotate")
    parser.add_argument("--build", default="build")
    args = parser.parse_args()
    if args.count_runs > 0 and shutil.which("valgrind") is None:
        sys.exit("valgrind is not installed: install it or pass --count-runs 0")

    programs = {
        "Ortavi": os.path.abspath(os.path.join(args.build, "Ortavi")),
        "bare window": os.path.abspath(os.path.join(args.build, "tools", "bench", "bare_window")),
    }
    for name, path in programs.items():
        if not os.access(path, os.X_OK):
            sys.exit(f"{name} is not built: {path}")

    server, display = start_display()
    folder = tempfile.mkdtemp(prefix="ortavi-startup-")
    try:
        # Ortavi runs from a copy of its program folder, as installed, so that the measured
        # starts write their ortavi.ini there.
        program_folder = os.path.join(folder, "program")
        os.makedirs(program_folder)
        ortavi = os.path.join(program_folder, "Ortavi")
        shutil.copy2(programs["Ortavi"], ortavi)
        build_folder = os.path.dirname(programs["Ortavi"])
        for entry in os.listdir(build_folder):
            if entry.startswith("libKVL") or entry.endswith(".dat"):
                shutil.copy2(os.path.join(build_folder, entry), program_folder)
        if os.path.isdir(os.path.join(build_folder, "Data")):
            shutil.copytree(os.path.join(build_folder, "Data"), os.path.join(program_folder, "Data"))
        if not os.path.exists(os.path.join(program_folder, "names.dat")):
            # Without the real calendar the name-day window would start lighter than it does
            # for a user, or stop the start with an error box: no figure is better than that.
            sys.exit(f"{build_folder} has no names.dat: build the ortavi_content target first")
        programs["Ortavi"] = ortavi

        # A temporary folder of their own: the program's single-instance socket and its decoded
        # name days go there, away from any Ortavi another user of the machine runs.
        private_temp = os.path.join(folder, "tmp")
        os.makedirs(private_temp)
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", ORTAVI_REPORT_SHOWN="1", TMPDIR=private_temp)
        counts = {name: [] for name in programs}
        if args.callgrind_out:
            os.makedirs(args.callgrind_out, exist_ok=True)
        for run in range(args.count_runs):
            for name, path in programs.items():
                stem = "ortavi" if name == "Ortavi" else "bare"
                out_folder = args.callgrind_out or folder
                counts[name].append(count_once(path, program_folder, env,
                                               os.path.join(out_folder, f"callgrind.{stem}.{run + 1}")))
        results = {name: ([], [], []) for name in programs}
        run_once(programs["Ortavi"], program_folder, env)  # warm the file cache for both
        run_once(programs["bare window"], program_folder, env)
        for _ in range(args.runs):
            for name, path in programs.items():
                ms, mib, cpu = run_once(path, program_folder, env)
                results[name][0].append(ms)
                results[name][1].append(mib)
                results[name][2].append(cpu)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
        if server is not None:
            server.terminate()
            server.wait()

    median = {name: (statistics.median(t), statistics.median(m)) for name, (t, m, _) in results.items()}
    print(f"{args.runs} runs each, medians (min-max)"
          + (f"; instructions: {args.count_runs} runs each under callgrind" if args.count_runs else ""))
    for name, (ms, mib) in median.items():
        times, memory, cpu = results[name]
        line = (f"  {name:12s} first window shown {ms:7.1f} ms ({min(times):.1f}-{max(times):.1f})"
                f"   peak memory {mib:6.1f} MiB ({min(memory):.1f}-{max(memory):.1f})"
                f"   processor time to exit {statistics.median(cpu):6.1f} ms")
        if counts[name]:
            line += (f"   instructions to first paint {statistics.median(counts[name]) / 1e6:7.1f} M"
                     f" ({min(counts[name]) / 1e6:.1f}-{max(counts[name]) / 1e6:.1f})")
        print(line)
    ortavi, bare = median["Ortavi"], median["bare window"]
    ratios = f"  ratio        time {ortavi[0] / bare[0]:.2f}x"
    if counts["Ortavi"]:
        ratios += f"   instructions {statistics.median(counts['Ortavi']) / statistics.median(counts['bare window']):.2f}x"
    print(ratios + f"   memory {ortavi[1] / bare[1]:.2f}x")


if __name__ == "__main__":
    main()
