#!/usr/bin/env python3
# bench/to_text_lists.py - writes made-up code lists for the checks and the
# timing of the conversions to text:
#   to_text_lists.py text ROM SEED GAMES OUT.txt   a text list to compile
#   to_text_lists.py bin ROM SEED GAMES OUT.bin    a binary written directly,
#                                                  with what the compile never
#                                                  writes (old records, tokens
#                                                  in names, odd counts)
#   to_text_lists.py random SEED SIZE OUT.bin      random bytes
#   to_text_lists.py long TALLIX2 ROM GAMES OUT.bin a text list of GAMES games
#                                                  compiled by TALLIX2 into a
#                                                  named pipe: no size limit
# ROM is 1 (GS 1.99) or 2 (GS 2.00). The same arguments give the same bytes.
import os
import random
import subprocess
import sys
import threading
import time

WORDS = ["infinite", "health", "unlimited", "lives", "have", "key", "always", "player",
         "activate", "energy", "team", "maximum", "missiles", "money", "time", "ammo",
         "max", "level", "select", "moon", "jump", "a%b", "x$y", "&", "*", ">", "^"]
NAMES = ["Starlane", "Drifters", "Deep", "Harbor", "Test", "Pilot", "Moss", "Quarry",
         "Velvet", "Orbit", "Tin", "Lantern", "Hollow", "Reef"]


def text_list(rom, rnd, games):
    out = []
    for g in range(games):
        if rnd.random() < 0.05:
            out.append("# a comment\r\n")
        name = " ".join(rnd.choice(NAMES) for _ in range(rnd.randint(1, 3)))
        out.append('"%s %d"\r\n' % (name[:20], g))
        if rom == 1 and rnd.random() < 0.3:
            out.append('"Master Code"\r\n')
            for _ in range(rnd.randint(1, 2)):
                out.append("D%07X %04X\r\n" % (rnd.getrandbits(28), rnd.getrandbits(16)))
        for _ in range(rnd.randint(0, 12)):
            desc = " ".join(rnd.choice(WORDS) for _ in range(rnd.randint(1, 4)))[:28]
            off = " .off" if rnd.random() < 0.3 else ""
            out.append('"%s"%s\r\n' % (desc, off))
            for _ in range(rnd.randint(1, 5)):
                out.append("%08X %04X\r\n" % (rnd.getrandbits(32), rnd.getrandbits(16)))
        out.append(".end\r\n\r\n")
    return "".join(out).encode("latin-1")


def some_bytes(rnd, low, high, tokens):
    n = rnd.randint(low, high)
    return bytes(rnd.choice(tokens) if rnd.random() < 0.3 else rnd.randint(1, 0xFF)
                 for _ in range(n))


def bin200(rnd, games):
    tokens = list(range(0xF6, 0x100))
    body = bytearray()
    for _ in range(games):
        body += some_bytes(rnd, 1, 30, tokens) + b"\0"
        codes = rnd.randint(0, 6)
        body.append(codes)
        for _ in range(codes):
            body += some_bytes(rnd, 0, 30, tokens) + b"\0"
            count = rnd.choice([0x00, 0x01, 0x03, 0x7F, 0x80, 0x81, 0x83, 0x85, 0xFF])
            body.append(count)
            lines = count - 0x80 if count > 0x80 else count
            body += bytes(rnd.getrandbits(8) for _ in range(6 * min(lines, 8)))
    header = rnd.choice([games, 0, games + 3, max(games - 1, 1)])
    return header.to_bytes(4, "big") + bytes(body)


def pad(x):
    n = x & 1
    if (x + n) % 4 == 2:
        n += 2
    return n


def bin199(rnd, games):
    tokens = list(range(0xF9, 0x100)) + [ord(c) for c in "$%&*>^"]
    body = bytearray(b"--- New Game ---\x0000")
    for _ in range(games):
        if rnd.random() < 0.15:
            body.append(0)  # an old record
        first = bytes([rnd.randint(1, 0xFE)])
        body += first + some_bytes(rnd, 0, 30, tokens) + b"\0"
        codes = rnd.randint(0, 5)
        master = rnd.choice([0, 0, 1, 2])
        body += bytes([0x30 + codes, 0x30 + master])
        for _ in range(master):
            body += b"\0" * pad(len(body))
            body += bytes(rnd.getrandbits(8) for _ in range(6)) + b"\0\0"
        for _ in range(codes):
            body += some_bytes(rnd, 0, 30, tokens) + b"\0"
            lines = rnd.randint(0, 4)
            body += bytes([0x30 + lines, rnd.choice([0x30, 0x31, 0x32, 0x00])])
            body += b"\0" * pad(len(body))
            for _ in range(lines):
                body += bytes(rnd.getrandbits(8) for _ in range(6)) + b"\0\0"
    if rnd.random() < 0.8:
        body += b"\xff" * 14
    return bytes(body)


def run_into_pipe(args, cwd, stdin, fifo):
    """Runs `args` writing into the named pipe `fifo`, read here from before
    the start; returns the process result and the bytes that came through."""
    os.mkfifo(fifo)
    fd = os.open(fifo, os.O_RDONLY | os.O_NONBLOCK)
    p = subprocess.Popen(args, cwd=cwd, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE)
    got = []

    def drain():
        while True:
            try:
                chunk = os.read(fd, 1 << 16)
            except BlockingIOError:
                chunk = None
            if chunk:
                got.append(chunk)
            elif p.poll() is not None:
                try:
                    rest = os.read(fd, 1 << 20)
                except BlockingIOError:
                    rest = b""
                if not rest:
                    return
                got.append(rest)
            else:
                time.sleep(0.001)

    t = threading.Thread(target=drain)
    t.start()
    out, err = p.communicate(stdin, timeout=120)
    t.join()
    os.close(fd)
    return subprocess.CompletedProcess(args, p.returncode, out, err), b"".join(got)


def long_list(tallix2, rom, games, out):
    folder = os.path.dirname(os.path.abspath(out))
    text = os.path.join(folder, "long_list.txt")
    with open(text, "wb") as f:
        f.write(text_list(rom, random.Random(42), games))
    fifo = os.path.join(folder, "long_list.bin")
    data = run_into_pipe([os.path.abspath(tallix2), text, fifo, str(rom)], folder, b"y", fifo)[1]
    os.remove(fifo)
    os.remove(text)
    with open(out, "wb") as f:
        f.write(data)


def main():
    kind = sys.argv[1]
    if kind == "long":
        long_list(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), sys.argv[5])
        return
    if kind == "random":
        rnd = random.Random(int(sys.argv[2]))
        data = bytes(rnd.getrandbits(8) for _ in range(int(sys.argv[3])))
        out = sys.argv[4]
    else:
        rom, rnd, games, out = int(sys.argv[2]), random.Random(int(sys.argv[3])), \
            int(sys.argv[4]), sys.argv[5]
        if kind == "text":
            data = text_list(rom, rnd, games)
        else:
            data = bin199(rnd, games) if rom == 1 else bin200(rnd, games)
    with open(out, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
