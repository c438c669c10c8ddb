#!/usr/bin/env python3
# bench/to_text_speed.py - times a conversion to text against `xxd -p` on the
# same binary, in paired runs, and prints the medians and their ratio:
#   bench/to_text_speed.py TALLIX2 LIST.bin ROM [RUNS]
# Both write a file beside LIST.bin. A valid list of about 21 MB for ROM
# type 2:  bench/to_text_lists.py long build/tallix2 2 110000 /tmp/big2.bin
# Not a test: the numbers depend on the machine.
import os
import statistics
import subprocess
import sys
import time


def timed(args, stdout, cwd):
    start = time.perf_counter()
    subprocess.run(args, stdout=stdout, stdin=subprocess.DEVNULL, cwd=cwd, check=False)
    return time.perf_counter() - start


def main():
    tallix2, source, rom = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3]
    runs = int(sys.argv[4]) if len(sys.argv) > 4 else 11
    folder = os.path.dirname(source)
    text = os.path.join(folder, "to_text_speed.txt")
    hexed = os.path.join(folder, "to_text_speed.hex")
    ours, theirs, ratios = [], [], []
    for _ in range(runs):
        if os.path.exists(text):
            os.remove(text)
        with open(os.devnull, "wb") as null:
            t = timed([tallix2, source, text, rom], null, folder)
        with open(hexed, "wb") as out:
            x = timed(["xxd", "-p", source], out, folder)
        ours.append(t)
        theirs.append(x)
        ratios.append(t / x)
    size = os.path.getsize(source) / 1e6
    print("%s, %.1f MB, rom %s, %d paired runs" % (os.path.basename(source), size, rom, runs))
    print("  tallix2 median %.3f s, xxd -p median %.3f s" % (statistics.median(ours),
                                                          statistics.median(theirs)))
    print("  ratio of medians %.3f, median of paired ratios %.3f" % (
        statistics.median(ours) / statistics.median(theirs), statistics.median(ratios)))
    os.remove(text)
    os.remove(hexed)


main()
