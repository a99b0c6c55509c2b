#!/usr/bin/env python3
"""Checks erase certificates the way anyone holding one could: take the text of the page's
velmora-dados element, hash it with SHA-256 and compare the first ten bytes with the code the
page shows (its meta element, its title and the emphasised code in the footer).

Usage: conferir_certificado.py PAGE.html|FOLDER [...]   exit status 0 when every page checks.
"""
import hashlib
import html
import json
import pathlib
import re
import sys

DATA = re.compile(rb'<script type="application/json" id="velmora-dados">(.*?)</script>', re.S)
META = re.compile(rb'<meta name="velmora-codigo" content="([^"]*)">')
CODE_FORM = re.compile(r'^[0-9A-F]{4}(-[0-9A-F]{4}){4}$')


def code_of(data: bytes) -> str:
    hexed = hashlib.sha256(data).hexdigest().upper()[:20]
    return "-".join(hexed[i:i + 4] for i in range(0, 20, 4))


def check(page: bytes) -> list:
    problems = []
    data = DATA.findall(page)
    meta = META.findall(page)
    if len(data) != 1 or len(meta) != 1:
        return ["expected one data element and one code meta element"]
    shown = meta[0].decode("ascii")
    if not CODE_FORM.match(shown):
        problems.append(f"shown code {shown!r} is not XXXX-XXXX-XXXX-XXXX-XXXX")
    if code_of(data[0]) != shown:
        problems.append(f"code {shown} does not match the data (hash gives {code_of(data[0])})")
    text = page.decode("utf-8")
    title = re.search(r"<title>(.*?)</title>", text, re.S)
    if not title or shown not in html.unescape(title.group(1)):
        problems.append("the title does not carry the code")
    if f"<b>{shown}</b>" not in text:
        problems.append("the footer does not emphasise the code")
    if data[0]:
        if b"<" in data[0]:
            problems.append("the data element holds a raw '<'")
        record = json.loads(data[0].decode("utf-8"))
        if list(record) != ["produto", "cabecalho", "trabalho", "emitido"] or record["produto"] != "Velmora":
            problems.append("the data is not a Velmora certificate record")
    return problems


def pages(args):
    for arg in args:
        path = pathlib.Path(arg)
        yield from sorted(path.glob("*.html")) if path.is_dir() else [path]


def main(args) -> int:
    found = failed = 0
    for path in pages(args):
        found += 1
        problems = check(path.read_bytes())
        for problem in problems:
            print(f"{path.name}: {problem}")
        failed += bool(problems)
        if not problems:
            print(f"{path.name}: ok")
    if found == 0:
        print("no certificate pages given")
        return 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
