#!/usr/bin/env python3
"""Installs the built program into a staging folder, checks what a desktop needs of it, starts
the installed driver from there, and builds the Debian package where dpkg-deb is present.

instalacao_test.py <build folder> <cmake> <cpack>
"""
import configparser
import json
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

IDENTIFIER = "com.orvane.velmora.eraser"
LOCALES = ["pt_BR", "pt_PT", "en", "es", "fr", "de", "it", "ja", "ar"]
PREFIX = "/usr"
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)


def read_desktop(path):
    parser = configparser.ConfigParser(interpolation=None, strict=True)
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    return parser["Desktop Entry"]


def check_tree(root, prefix):
    """What the installed tree under `root` must hold for a program installed to `prefix`."""
    program = f"{prefix}/bin/velmora"
    staged = lambda p: root / p.lstrip("/")
    for name in ("velmora", "velmora-headless"):
        check(os.access(staged(f"{prefix}/bin/{name}"), os.X_OK), f"{name} installed executable in {prefix}/bin")

    entry = read_desktop(staged(f"{prefix}/share/applications/{IDENTIFIER}.desktop"))
    check(entry.get("Type") == "Application", "desktop entry type")
    check(entry.get("Exec", "").split()[0] == program, f"Exec names {program}: {entry.get('Exec')}")
    check(entry.get("TryExec") == program, "TryExec names the program")
    for key in ("Name", "GenericName", "Comment"):
        check(entry.get(key), f"{key} without a language")
        for locale in LOCALES:
            check(entry.get(f"{key}[{locale}]"), f"{key}[{locale}]")
    check(len({entry[f"Comment[{l}]"] for l in LOCALES}) == len(LOCALES), "each language its own comment")
    icon = entry.get("Icon")
    for size in (16, 24, 32, 48, 64, 128, 256):
        check(staged(f"{prefix}/share/icons/hicolor/{size}x{size}/apps/{icon}.png").is_file(), f"icon {size}")

    metainfo = staged(f"{prefix}/share/metainfo/{IDENTIFIER}.metainfo.xml")
    component = ET.parse(metainfo).getroot()
    check(component.findtext("launchable") == f"{IDENTIFIER}.desktop", "metainfo launches the desktop entry")
    if shutil.which("appstreamcli"):
        run = subprocess.run(["appstreamcli", "validate", "--no-net", str(metainfo)], capture_output=True, text=True)
        check(run.returncode == 0, "metainfo validates: " + run.stdout + run.stderr)

    policy = ET.parse(staged(f"/usr/share/polkit-1/actions/{IDENTIFIER}.policy")).getroot()
    actions = policy.findall("action")
    check(len(actions) == 1, "one polkit action")
    action = actions[0]
    annotations = {a.get("key"): a.text for a in action.findall("annotate")}
    # pkexec picks the action whose path is the program it is asked to run.
    check(annotations.get("org.freedesktop.policykit.exec.path") == program, "the action is for the program")
    check(annotations.get("org.freedesktop.policykit.exec.allow_gui") == "true", "the action keeps the display")
    for rule in ("allow_any", "allow_inactive", "allow_active"):
        check(action.findtext(f"defaults/{rule}") == "auth_admin_keep", f"{rule} auth_admin_keep")
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    messages = {m.get(lang, "en"): m.text for m in action.findall("message")}
    for locale in LOCALES:
        check(messages.get(locale), f"polkit message in {locale}")


def start_driver(root, prefix, home):
    """Starts the installed driver and asks it what it is."""
    env = dict(os.environ, HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"),
               XDG_DATA_HOME=str(home / ".local/share"), VELMORA_IDIOMA="en")
    run = subprocess.run([str(root / prefix.lstrip("/") / "bin/velmora-headless")],
                         input='{"id": 1, "cmd": "sobre"}\n', capture_output=True, text=True, env=env, timeout=60)
    check(run.returncode == 0, f"driver exit code {run.returncode}: {run.stderr}")
    answers = [json.loads(line) for line in run.stdout.splitlines() if line.strip()]
    check(len(answers) == 1 and answers[0].get("id") == 1 and "versao" in answers[0].get("answer", {}),
          f"the driver answers sobre: {run.stdout}")


def main():
    build, cmake, cpack = Path(sys.argv[1]), sys.argv[2], sys.argv[3]
    with tempfile.TemporaryDirectory(prefix="velmora-instalacao-") as work:
        work = Path(work)
        stage = work / "stage"
        run = subprocess.run([cmake, "--install", str(build), "--prefix", PREFIX],
                             env=dict(os.environ, DESTDIR=str(stage)), capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout, run.stderr, file=sys.stderr)
            return 1
        # Nothing may land outside the staging folder.
        check(all(str(p).startswith(str(stage)) for p in stage.rglob("*")), "all inside DESTDIR")
        check_tree(stage, PREFIX)
        start_driver(stage, PREFIX, work / "home")

        if not (shutil.which("dpkg-deb") and shutil.which(cpack)):
            print("dpkg-deb or cpack missing: the Debian package was not built", file=sys.stderr)
        else:
            # gzip keeps the test quick; the package itself is what the release build makes.
            out = work / "deb"
            run = subprocess.run([cpack, "-G", "DEB", "-B", str(out), "--config", str(build / "CPackConfig.cmake"),
                                  "-D", "CPACK_DEBIAN_COMPRESSION_TYPE=gzip"], capture_output=True, text=True)
            check(run.returncode == 0, "cpack: " + run.stdout + run.stderr)
            debs = list(out.glob("velmora_*.deb"))
            check(len(debs) == 1, f"one package: {debs}")
            if debs:
                fields = subprocess.run(["dpkg-deb", "-f", str(debs[0]), "Depends", "Recommends"],
                                        capture_output=True, text=True).stdout
                for needed in ("libwebkit2gtk-4.1", "pkexec", "fdisk", "exfatprogs", "xdg-utils", "fonts-noto-cjk"):
                    check(needed in fields, f"package declares {needed}: {fields}")
                unpacked = work / "unpacked"
                subprocess.run(["dpkg-deb", "-x", str(debs[0]), str(unpacked)], check=True)
                check_tree(unpacked, "/usr")
        if failures:
            print(f"{len(failures)} failed", file=sys.stderr)
            return 1
        return 0


sys.exit(main())
