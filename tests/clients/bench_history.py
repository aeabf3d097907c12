#!/usr/bin/python3
"""Drives tarn_bench_cli's history as a rig's script would, against tarn_supply_sim on free loopback
ports: uploads and runs recorded for real and read back, a run killed with SIGKILL in the middle
and read back, two processes recording at once, exports, and the exit statuses of `history`.

Usage: bench_history.py PATH/TO/tarn_bench_cli PATH/TO/tarn_supply_sim
"""
import json
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

cli, supply_program = sys.argv[1:3]
failures = []
passed = 0


def check(name, actual, expected):
    global passed
    if actual == expected:
        passed += 1
    else:
        failures.append(name)
        print(f"FAIL {name}: got {actual!r}, expected {expected!r}")


def start_supply(*options):
    supply = subprocess.Popen([supply_program, "--listen", "127.0.0.1:0", *options],
                              stdout=subprocess.PIPE, text=True)
    match = re.search(r"127\.0\.0\.1:(\d+)$", supply.stdout.readline().strip())
    if not match:
        supply.kill()
        sys.exit("the supply did not start")
    return supply, f"tcp://127.0.0.1:{match.group(1)}"


def tool(*arguments):
    return subprocess.run([cli, *arguments], cwd=work, capture_output=True, text=True, timeout=60)


def records(*filters):
    listed = tool("history", "list", "--json", *filters)
    lines = [json.loads(line) for line in listed.stdout.splitlines()]
    return [l for l in lines if l["type"] == "record"]


with tempfile.TemporaryDirectory() as work:
    # The tool finds its history in the user's data location; this test's own.
    os.environ["XDG_DATA_HOME"] = os.path.join(work, "data")
    os.environ["XDG_CONFIG_HOME"] = os.path.join(work, "config")
    history_file = os.path.join(work, "data", "tarn_bench", "history.sqlite")
    tool("generate", "sine", "-o", "sine.csv")
    supply, address = start_supply("--speed", "20")

    ran = tool("upload", "sine.csv", "--connect", address, "--run", "--until-end", "--json")
    check("upload and run", ran.returncode, 0)
    run_samples = json.loads(ran.stdout.splitlines()[-1])["samples"]
    found = records()
    check("newest first", [(r["record"], r["kind"], r["outcome"]) for r in found],
          [("R2", "run", "ended"), ("U1", "upload", "verified")])
    check("the run names its upload", found[0]["upload"], found[1]["uid"])
    check("what the upload was", (found[1]["channel"], found[1]["steps"], found[1]["cycles"],
                                  found[1]["endState"], found[1]["dialect"], found[1]["address"]),
          (1, 30, 1, "OFF", "built-in", address))
    check("the instrument's identity", found[1]["identity"].split(",")[1], "Simulated Supply")
    check("every sample recorded", found[0]["samples"], run_samples)

    check("export", tool("history", "export", "R2", "--sequence", "again.csv",
                         "--trace", "trace.csv").returncode, 0)
    with open(os.path.join(work, "sine.csv")) as a, open(os.path.join(work, "again.csv")) as b:
        check("the sequence exported is the file uploaded", b.read(), a.read())
    with open(os.path.join(work, "trace.csv")) as f:
        trace = f.read().splitlines()
    check("the trace exported", (trace[0], len(trace)),
          ("time,voltage,current,output,step_no,cycle", run_samples + 1))

    refusing, refusing_address = start_supply("--refuse-step", "3")
    check("refused upload", tool("upload", "sine.csv", "--connect", refusing_address,
                                 "--channel", "2").returncode, 6)
    refused = records("--outcome", "refused")
    check("the refused step", [(r["record"], r["step"], r["channel"]) for r in refused],
          [("U3", 2, 2)])
    check("filters", [r["record"] for r in records("--channel", "1", "--kind", "upload")], ["U1"])
    refusing.kill()
    refusing.wait()

    # Two processes recording at once: a run going on while another upload is recorded.
    running = subprocess.Popen([cli, "run", "--connect", address, "--for", "3", "--json"],
                               cwd=work, stdout=subprocess.PIPE, text=True)
    running.stdout.readline()
    second, second_address = start_supply()
    check("recorded beside a run", tool("upload", "sine.csv", "--connect", second_address,
                                        "--channel", "3").returncode, 0)
    check("the run beside it", running.wait(timeout=30), 0)
    check("both recorded", sorted(r["record"] for r in records("--since", "2000-01-01")),
          ["R2", "R4", "U1", "U3", "U5"])
    second.kill()
    second.wait()

    # Killed in the middle of a run: the history stays readable, with the samples up to its last
    # write, and names the run as cut off.
    slow, slow_address = start_supply()
    killed = subprocess.Popen([cli, "upload", "sine.csv", "--connect", slow_address, "--run",
                               "--until-end", "--json"], cwd=work, stdout=subprocess.PIPE,
                              text=True)
    # The upload's result comes first; the run starts right after it.
    for line in killed.stdout:
        if json.loads(line)["type"] == "result":
            break
    time.sleep(2.5)
    killed.send_signal(signal.SIGKILL)
    killed.wait()
    slow.kill()
    slow.wait()
    listed = tool("history", "list", "--kind", "run", "--json")
    check("readable after SIGKILL", listed.returncode, 0)
    cut = records("--kind", "run")[0]
    check("the killed run", (cut["record"], cut["outcome"]), ("R7", "cut-off"))
    check("its samples up to the last write", 10 <= cut["samples"] <= 40, True)
    check("its trace can be exported",
          tool("history", "export", "R7", "--trace", "cut.csv").returncode, 0)
    with open(os.path.join(work, "cut.csv")) as f:
        check("every sample written", len(f.read().splitlines()), cut["samples"] + 1)

    # The exit statuses of the tool.
    check("no such record", tool("history", "show", "R99").returncode, 1)
    check("not a record", tool("history", "show", "yesterday").returncode, 2)
    check("an upload has no trace", tool("history", "export", "U1", "--trace", "x.csv").returncode,
          2)
    check("not a date", tool("history", "list", "--since", "soon").returncode, 2)
    secret = tool("history", "list", "--history", "postgresql://bench:s3cret@127.0.0.1/line")
    check("a password is refused", (secret.returncode, "s3cret" in secret.stderr), (2, False))
    check("no action", tool("history").returncode, 2)

    # A file that is not a history is set aside, never overwritten, and a new one started.
    with open(history_file, "wb") as f:
        f.write(b"not a database\n")
    fresh = tool("history", "list")
    check("a file set aside", (fresh.returncode, "set aside as" in fresh.stderr), (0, True))
    aside = [n for n in os.listdir(os.path.dirname(history_file)) if ".set-aside-" in n]
    with open(os.path.join(os.path.dirname(history_file), aside[0]), "rb") as f:
        check("kept as it was", f.read(), b"not a database\n")
    supply.kill()
    supply.wait()

print(f"{passed} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
