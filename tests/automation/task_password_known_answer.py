#!/usr/bin/env python3
"""Known answers of the older stored-password form of task files, made independently of the
program's own cipher code.

The form (docs/task-file.md): the password's bytes in the ANSI code page (Windows-1252 on a German
system) encrypted with Twofish in CFB mode with 8-bit feedback; the key is the SHA-1 digest of the
key string "Qm7TsLw2PxKe9VbNc4Rz" (20 bytes, a Twofish key padded with zero bytes to 24); the
initialisation vector is sixteen 0xFF bytes encrypted once with Twofish (ECB) under that key; the
cipher text is written in Base64 (standard alphabet).

SHA-1 and Base64 come from Python's standard library. Twofish is written out below from the
published algorithm description (Schneier et al., "Twofish: A 128-Bit Block Cipher", 1998) and
checked against the known answers published with it before anything else is computed.

    python3 task_password_known_answer.py     checks the cipher, prints the known answers
"""

import base64
import hashlib
import sys

# --- Twofish -----------------------------------------------------------------------------------

# The 4-bit permutations t0..t3 of q0 and q1.
Q_TABLES = (
    ((0x8, 0x1, 0x7, 0xD, 0x6, 0xF, 0x3, 0x2, 0x0, 0xB, 0x5, 0x9, 0xE, 0xC, 0xA, 0x4),
     (0xE, 0xC, 0xB, 0x8, 0x1, 0x2, 0x3, 0x5, 0xF, 0x4, 0xA, 0x6, 0x7, 0x0, 0x9, 0xD),
     (0xB, 0xA, 0x5, 0xE, 0x6, 0xD, 0x9, 0x0, 0xC, 0x8, 0xF, 0x3, 0x2, 0x4, 0x7, 0x1),
     (0xD, 0x7, 0xF, 0x4, 0x1, 0x2, 0x6, 0xE, 0x9, 0xB, 0x3, 0x0, 0x8, 0x5, 0xC, 0xA)),
    ((0x2, 0x8, 0xB, 0xD, 0xF, 0x7, 0x6, 0xE, 0x3, 0x1, 0x9, 0x4, 0x0, 0xA, 0xC, 0x5),
     (0x1, 0xE, 0x2, 0xB, 0x4, 0xC, 0x3, 0x7, 0x6, 0xD, 0xA, 0x5, 0xF, 0x9, 0x0, 0x8),
     (0x4, 0xC, 0x7, 0x5, 0x1, 0x6, 0x9, 0xA, 0x0, 0xE, 0xD, 0x8, 0x2, 0xB, 0x3, 0xF),
     (0xB, 0x9, 0x5, 0x1, 0xC, 0x3, 0xD, 0xE, 0x6, 0x4, 0x7, 0xF, 0x2, 0x0, 0x8, 0xA)),
)

MDS = ((0x01, 0xEF, 0x5B, 0x5B),
       (0x5B, 0xEF, 0xEF, 0x01),
       (0xEF, 0x5B, 0x01, 0xEF),
       (0xEF, 0x01, 0xEF, 0x5B))

RS = ((0x01, 0xA4, 0x55, 0x87, 0x5A, 0x58, 0xDB, 0x9E),
      (0xA4, 0x56, 0x82, 0xF3, 0x1E, 0xC6, 0x68, 0xE5),
      (0x02, 0xA1, 0xFC, 0xC1, 0x47, 0xAE, 0x3D, 0x19),
      (0xA4, 0x55, 0x87, 0x5A, 0x58, 0xDB, 0x9E, 0x03))

MDS_POLY = 0x169  # x^8 + x^6 + x^5 + x^3 + 1
RS_POLY = 0x14D   # x^8 + x^6 + x^3 + x^2 + 1
MASK = 0xFFFFFFFF


def ror4(x, n):
    return ((x >> n) | (x << (4 - n))) & 0xF


def q_permutation(t, x):
    a0, b0 = x >> 4, x & 0xF
    a1 = a0 ^ b0
    b1 = a0 ^ ror4(b0, 1) ^ ((8 * a0) & 0xF)
    a2, b2 = t[0][a1], t[1][b1]
    a3 = a2 ^ b2
    b3 = a2 ^ ror4(b2, 1) ^ ((8 * a2) & 0xF)
    a4, b4 = t[2][a3], t[3][b3]
    return 16 * b4 + a4


Q0 = [q_permutation(Q_TABLES[0], x) for x in range(256)]
Q1 = [q_permutation(Q_TABLES[1], x) for x in range(256)]


def gf_mul(a, b, poly):
    result = 0
    while b:
        if b & 1:
            result ^= a
        a <<= 1
        if a & 0x100:
            a ^= poly
        b >>= 1
    return result


def rol(x, n):
    return ((x << n) | (x >> (32 - n))) & MASK


def ror(x, n):
    return ((x >> n) | (x << (32 - n))) & MASK


def word_bytes(word):
    return [(word >> (8 * i)) & 0xFF for i in range(4)]


def bytes_word(b):
    return b[0] | b[1] << 8 | b[2] << 16 | b[3] << 24


def h(x, words):
    """The function h: x through the q-permutations keyed by the list of words, then the MDS."""
    y = word_bytes(x)
    lists = [word_bytes(w) for w in words]
    k = len(words)
    if k == 4:
        y = [Q1[y[0]] ^ lists[3][0], Q0[y[1]] ^ lists[3][1], Q0[y[2]] ^ lists[3][2], Q1[y[3]] ^ lists[3][3]]
    if k >= 3:
        y = [Q1[y[0]] ^ lists[2][0], Q1[y[1]] ^ lists[2][1], Q0[y[2]] ^ lists[2][2], Q0[y[3]] ^ lists[2][3]]
    l0, l1 = lists[0], lists[1]
    y = [Q1[Q0[Q0[y[0]] ^ l1[0]] ^ l0[0]],
         Q0[Q0[Q1[y[1]] ^ l1[1]] ^ l0[1]],
         Q1[Q1[Q0[y[2]] ^ l1[2]] ^ l0[2]],
         Q0[Q1[Q1[y[3]] ^ l1[3]] ^ l0[3]]]
    z = [0, 0, 0, 0]
    for row in range(4):
        for col in range(4):
            z[row] ^= gf_mul(MDS[row][col], y[col], MDS_POLY)
    return bytes_word(z)


def rs_word(chunk):
    """One word of the S vector: eight key bytes through the RS matrix."""
    return bytes_word([gf_mul_row(row, chunk) for row in RS])


def gf_mul_row(row, chunk):
    value = 0
    for factor, byte in zip(row, chunk):
        value ^= gf_mul(factor, byte, RS_POLY)
    return value


class Twofish:
    def __init__(self, key):
        # Keys shorter than a defined length are padded with zero bytes to the next one.
        length = next(n for n in (16, 24, 32) if len(key) <= n)
        key = bytes(key) + bytes(length - len(key))
        k = length // 8
        m = [bytes_word(key[4 * i:4 * i + 4]) for i in range(2 * k)]
        even, odd = m[0::2], m[1::2]
        s = [rs_word(key[8 * i:8 * i + 8]) for i in range(k)]
        self.sbox_key = list(reversed(s))
        rho = 0x01010101
        self.subkeys = []
        for i in range(20):
            a = h(2 * i * rho & MASK, even)
            b = rol(h((2 * i + 1) * rho & MASK, odd), 8)
            self.subkeys.append((a + b) & MASK)
            self.subkeys.append(rol((a + 2 * b) & MASK, 9))

    def g(self, x):
        return h(x, self.sbox_key)

    def encrypt(self, block):
        k = self.subkeys
        r = [bytes_word(block[4 * i:4 * i + 4]) ^ k[i] for i in range(4)]
        for rnd in range(16):
            t0 = self.g(r[0])
            t1 = self.g(rol(r[1], 8))
            f0 = (t0 + t1 + k[2 * rnd + 8]) & MASK
            f1 = (t0 + 2 * t1 + k[2 * rnd + 9]) & MASK
            r2 = ror(r[2] ^ f0, 1)
            r3 = rol(r[3], 1) ^ f1
            r = [r2, r3, r[0], r[1]]
        out = [r[2] ^ k[4], r[3] ^ k[5], r[0] ^ k[6], r[1] ^ k[7]]
        return bytes(b for word in out for b in word_bytes(word))


# Known answers published with the algorithm (ECB, plain text and keys as hex): the paper's
# appendix and the first entries of the tables test (ecb_tbl), where each key and plain text
# follow from the previous entries.
PUBLISHED = (
    ("00000000000000000000000000000000", "00000000000000000000000000000000",
     "9F589F5CF6122C32B6BFEC2F2AE8C35A"),
    ("00000000000000000000000000000000", "9F589F5CF6122C32B6BFEC2F2AE8C35A",
     "D491DB16E7B1C39E86CB086B789F5419"),
    ("9F589F5CF6122C32B6BFEC2F2AE8C35A", "D491DB16E7B1C39E86CB086B789F5419",
     "019F9809DE1711858FAAC3A3BA20FBC3"),
    ("000000000000000000000000000000000000000000000000", "00000000000000000000000000000000",
     "EFA71F788965BD4453F860178FC19101"),
    ("000000000000000000000000000000000000000000000000", "EFA71F788965BD4453F860178FC19101",
     "88B2B2706B105E36B446BB6D731A1E88"),
    ("EFA71F788965BD4453F860178FC191010000000000000000", "88B2B2706B105E36B446BB6D731A1E88",
     "39DA69D6BA4997D585B6DC073CA341B2"),
    ("0123456789ABCDEFFEDCBA98765432100011223344556677", "00000000000000000000000000000000",
     "CFD1D2E5A9BE9CDF501F13B892BD2248"),
    ("0123456789ABCDEFFEDCBA987654321000112233445566778899AABBCCDDEEFF",
     "00000000000000000000000000000000", "37527BE0052334B89F0CFCCAE87CFA20"),
)


def check_published():
    for key, plain, cipher in PUBLISHED:
        got = Twofish(bytes.fromhex(key)).encrypt(bytes.fromhex(plain)).hex().upper()
        if got != cipher:
            raise SystemExit("Twofish key %s: %s instead of %s" % (key, got, cipher))


# --- The stored form ---------------------------------------------------------------------------

KEY_STRING = b"Qm7TsLw2PxKe9VbNc4Rz"


def stored_form(password, key_string=KEY_STRING):
    cipher = Twofish(hashlib.sha1(key_string).digest())
    register = cipher.encrypt(b"\xFF" * 16)
    out = bytearray()
    for byte in password.encode("cp1252"):
        c = byte ^ cipher.encrypt(register)[0]
        out.append(c)
        register = register[1:] + bytes([c])
    return base64.b64encode(bytes(out)).decode("ascii")


# The passwords of the test: one block's worth and less, umlauts of the code page, and one longer
# than the sixteen bytes of the feedback register.
PASSWORDS = ("Geheim", "Grüße an Jürgen!", "Sommer-Urlaub 2024 & Ostsee: 14 Tage")


def main():
    check_published()
    print("Twofish: %d published known answers reproduced" % len(PUBLISHED))
    for password in PASSWORDS:
        print("%s -> %s" % (password, stored_form(password)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
