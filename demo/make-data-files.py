#!/usr/bin/env python3
"""Make the files the demo environment needs before zentrova-demo.exe writes the rest.

Usage:
    make-data-files.py TOTAL_SIZE < LIST

LIST has one line per file, as "zentrova-demo.exe files" prints it with the paths turned into
Linux paths: KIND <TAB> SHARE <TAB> PATH. KIND "datafile" is a PST-like data file of SHARE percent
of TOTAL_SIZE (scripts/make-pst-corpus.py, one seed per file); "sqlite" is a Firefox database
(places.sqlite or key4.db) with the tables Firefox keeps. A file that exists with the wanted size
(data files) or at all (databases) is left as it is, so that a second run costs nothing.
"""
import importlib.util
import os
import sqlite3
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location(
    "make_pst_corpus", os.path.join(HERE, "..", "scripts", "make-pst-corpus.py"))
corpus = importlib.util.module_from_spec(spec)
spec.loader.exec_module(corpus)

PLACES = [
    ("https://www.tagesschau.de/", "tagesschau.de - Nachrichten"),
    ("https://www.muster-gmbh.de/", "Muster GmbH"),
    ("https://www.bahn.de/", "Deutsche Bahn"),
    ("https://www.dwd.de/", "Deutscher Wetterdienst"),
]


def make_places(path):
    db = sqlite3.connect(path)
    db.executescript("""
        PRAGMA page_size = 32768;
        CREATE TABLE moz_places (id INTEGER PRIMARY KEY, url LONGVARCHAR, title LONGVARCHAR,
            rev_host LONGVARCHAR, visit_count INTEGER DEFAULT 0, last_visit_date INTEGER);
        CREATE TABLE moz_bookmarks (id INTEGER PRIMARY KEY, type INTEGER, fk INTEGER DEFAULT NULL,
            parent INTEGER, position INTEGER, title LONGVARCHAR, dateAdded INTEGER);
        CREATE TABLE moz_historyvisits (id INTEGER PRIMARY KEY, place_id INTEGER,
            visit_date INTEGER, visit_type INTEGER);
    """)
    for n, (url, title) in enumerate(PLACES, 1):
        host = url.split("/")[2][::-1] + "."
        db.execute("INSERT INTO moz_places VALUES (?, ?, ?, ?, ?, ?)",
                   (n, url, title, host, 3 * n, 1735000000000000 + n))
        db.execute("INSERT INTO moz_bookmarks VALUES (?, 1, ?, 3, ?, ?, ?)",
                   (n, n, n - 1, title, 1734000000000000 + n))
        db.execute("INSERT INTO moz_historyvisits VALUES (?, ?, ?, 1)", (n, n, 1735000000000000 + n))
    db.commit()
    db.close()


def make_key4(path):
    db = sqlite3.connect(path)
    db.executescript("""
        CREATE TABLE metaData (id PRIMARY KEY UNIQUE ON CONFLICT REPLACE, item1, item2);
        CREATE TABLE nssPrivate (id PRIMARY KEY UNIQUE ON CONFLICT ABORT, a0, a1, a2, a3);
    """)
    db.execute("INSERT INTO metaData VALUES ('password', ?, ?)", (os.urandom(20), os.urandom(80)))
    db.commit()
    db.close()


def main():
    total = corpus.parse_size(sys.argv[1])
    seed = 0
    for line in sys.stdin:
        if not line.strip():
            continue
        kind, share, path = line.rstrip("\r\n").split("\t", 2)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        if kind == "datafile":
            seed += 1
            size = total * int(share) // 100
            if os.path.exists(path) and os.path.getsize(path) == size:
                continue
            print(f"  {size >> 20:5d} MiB  {path}", flush=True)
            with open(path + ".part", "wb") as f:
                corpus.generate(f, size, seed)
            os.replace(path + ".part", path)
        elif kind == "sqlite" and not os.path.exists(path):
            (make_key4 if os.path.basename(path) == "key4.db" else make_places)(path)


if __name__ == "__main__":
    main()
