#!/usr/bin/env python3
# bench/to_text_identity.py - checks that two builds of tallix2 convert
# binaries to text alike: same standard output, standard error, exit status,
# destination bytes and files left in the folder, for both ROM types, on
# lists compiled by the first build, their truncations, directly written and
# random binaries, and the special sources and destinations:
#   bench/to_text_identity.py OLD_TALLIX2 NEW_TALLIX2 [quick]
# Prints each difference and a closing "N passed, N failed" line; exits 1 on
# any difference. Not a test: run it by hand after a change to a conversion
# to text.
import concurrent.futures
import os
import random
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import to_text_lists as lists  # noqa: E402


def compile_list(tallix2, text, rom, case, work, through_pipe):
    """Compiles `text` with `tallix2`; returns the binary bytes."""
    d = tempfile.mkdtemp(dir=work)
    with open(os.path.join(d, "in.txt"), "wb") as f:
        f.write(text)
    args = [tallix2, "in.txt", "out.bin", str(rom)] + (["/CASE"] if case else [])
    if not through_pipe:
        subprocess.run(args, cwd=d, input=b"y", capture_output=True)
        data = open(os.path.join(d, "out.bin"), "rb").read() \
            if os.path.exists(os.path.join(d, "out.bin")) else b""
    else:
        # A pipe is written in place, with no size limit: for long lists.
        data = lists.run_into_pipe(args, d, b"y", os.path.join(d, "out.bin"))[1]
    shutil.rmtree(d)
    return data


def run(tallix2, case):
    """Runs one case in a fresh folder; returns what a user sees of it."""
    name, data, rom, setup = case
    d = tempfile.mkdtemp(dir=WORK)
    try:
        src = os.path.join(d, "in.bin")
        if data is not None:
            with open(src, "wb") as f:
                f.write(data)
        args = [tallix2, "in.bin", "out.txt", str(rom)]
        stdin = b""
        fifo = None
        if setup == "case":
            args.append("/CASE")
        elif setup == "exists-y" or setup == "exists-n":
            with open(os.path.join(d, "out.txt"), "wb") as f:
                f.write(b"old bytes\r\n")
            os.chmod(os.path.join(d, "out.txt"), 0o640)
            stdin = b"y" if setup == "exists-y" else b"n"
        elif setup == "full":
            os.symlink("/dev/full", os.path.join(d, "out.txt"))
            stdin = b"y"
        elif setup == "null":
            os.symlink("/dev/null", os.path.join(d, "out.txt"))
            stdin = b"y"
        elif setup == "pipe":
            fifo = os.path.join(d, "out.txt")
            stdin = b"y"
        elif setup == "proc-mem":
            os.symlink("/proc/self/mem", src)
        elif setup == "folder":
            os.mkdir(src)
        elif setup == "missing":
            pass
        if fifo:
            p, piped = lists.run_into_pipe(args, d, stdin, fifo)
        else:
            p = subprocess.run(args, cwd=d, input=stdin, capture_output=True, timeout=120)
            piped = None
        out = os.path.join(d, "out.txt")
        if setup in ("full", "null", "pipe"):
            text = piped
        else:
            text = open(out, "rb").read() if os.path.isfile(out) else None
        mode = os.stat(out).st_mode if os.path.isfile(out) and not os.path.islink(out) else None
        return (p.stdout.replace(d.encode(), b"DIR"), p.stderr, p.returncode, text, mode,
                sorted(os.listdir(d)))
    finally:
        shutil.rmtree(d, ignore_errors=True)


def cases(quick):
    rnd = random.Random(7)
    out = []
    # Lists compiled by the old build, both ROM types, with and without /CASE.
    compiled = []
    jobs = []
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        for rom in (1, 2):
            for seed in range(40 if not quick else 8):
                games = rnd.choice([0, 1, 2, 3, 5, 10, 30])
                text = lists.text_list(rom, random.Random(seed * 10 + rom), games)
                case = seed % 3 == 0
                jobs.append(("compiled r%d s%d" % (rom, seed), rom,
                             pool.submit(compile_list, OLD, text, rom, case, WORK, False)))
            # Long lists, across the 64 KiB buffers.
            for seed, games in ((100, 3000), (101, 1200)):
                text = lists.text_list(rom, random.Random(seed), games)
                jobs.append(("long r%d s%d" % (rom, seed), rom,
                             pool.submit(compile_list, OLD, text, rom, False, WORK, True)))
        for name, rom, job in jobs:
            compiled.append((name, rom, job.result()))
    for name, rom, data in compiled:
        out.append((name, data))
    # Every truncation of a few small compiled lists.
    small = [c for c in compiled if 0 < len(c[2]) < 700]
    for name, rom, data in small[: (6 if not quick else 2)]:
        for n in range(len(data)):
            out.append(("%s cut %d" % (name, n), data[:n]))
    # Binaries written directly: old records, odd counts, tokens anywhere.
    for seed in range(60 if not quick else 10):
        r = random.Random(1000 + seed)
        games = r.choice([1, 2, 4, 8, 20])
        out.append(("direct 200 s%d" % seed, lists.bin200(r, games)))
        out.append(("direct 199 s%d" % seed, lists.bin199(r, games)))
    d200 = lists.bin200(random.Random(5), 6)
    d199 = lists.bin199(random.Random(5), 6)
    for n in range(len(d200)):
        out.append(("direct 200 cut %d" % n, d200[:n]))
    for n in range(len(d199)):
        out.append(("direct 199 cut %d" % n, d199[:n]))
    big = lists.bin199(random.Random(9), 9000)
    out.append(("direct 199 long", big))
    out.append(("direct 200 long", lists.bin200(random.Random(9), 9000)))
    # Random bytes, and damage to compiled lists.
    for seed in range(80 if not quick else 10):
        r = random.Random(2000 + seed)
        size = r.choice([1, 2, 3, 4, 5, 19, 20, 21, 40, 100, 300, 5000, 70000, 140000])
        out.append(("random s%d" % seed, bytes(r.getrandbits(8) for _ in range(size))))
    for name, rom, data in compiled[:20]:
        if len(data) < 30:
            continue
        for k in range(10):
            b = bytearray(data)
            i = rnd.randrange(len(b))
            b[i] = rnd.choice([0x00, 0x01, 0x2F, 0x30, 0x80, 0xF6, 0xF9, 0xFF, rnd.getrandbits(8)])
            out.append(("%s byte %d" % (name, i), bytes(b)))
    out.append(("empty", b""))
    out.append(("one zero", b"\0"))
    out.append(("zeros", b"\0" * 70000))
    out.append(("ffs", b"\xff" * 70000))
    result = []
    for name, data in out:
        for rom in (1, 2):
            result.append((name, data, rom, None))
    sample = [(n, d) for n, d in out if d is not None and len(d) > 0][:: (7 if not quick else 20)]
    for name, data in sample:
        for rom in (1, 2):
            for setup in ("case", "exists-y", "exists-n", "full", "null", "pipe"):
                result.append((name + " " + setup, data, rom, setup))
    for rom in (1, 2):
        for setup in ("proc-mem", "folder", "missing"):
            result.append((setup, None, rom, setup))
    return result


def main():
    global OLD, WORK
    OLD, new = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    quick = len(sys.argv) > 3 and sys.argv[3] == "quick"
    WORK = tempfile.mkdtemp(prefix="to_text_identity_")
    try:
        all_cases = cases(quick)
        passed = failed = 0

        def check(case):
            return case, run(OLD, case), run(new, case)

        with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
            for case, a, b in pool.map(check, all_cases):
                if a == b:
                    passed += 1
                else:
                    failed += 1
                    name, _, rom, setup = case
                    print("DIFFERS: %s, rom %d, %s" % (name, rom, setup))
                    for label, x, y in zip(("stdout", "stderr", "status", "text", "mode",
                                            "folder"), a, b):
                        if x != y:
                            print("  %s: old %r\n  %s  new %r" % (label, x if not isinstance(
                                x, bytes) else x[:300], " " * len(label),
                                y if not isinstance(y, bytes) else y[:300]))
        print("%d passed, %d failed" % (passed, failed))
        return 1 if failed else 0
    finally:
        shutil.rmtree(WORK, ignore_errors=True)


OLD = WORK = None
sys.exit(main())
