#!/usr/bin/env python3
"""Writes the desktop entry, the AppStream metainfo and the polkit policy of the installed
program, with their texts in the nine languages from textos/<language>.ftl.

gerar.py <textos folder> <output folder> <full path of the installed program>
"""
import sys
from pathlib import Path
from xml.sax.saxutils import escape, quoteattr

IDENTIFIER = "com.orvane.velmora.eraser"
ACTION = IDENTIFIER + ".admin"
# The catalogue's languages and the locale names the desktop, AppStream and polkit match them
# by; English is also each file's untranslated text.
LANGUAGES = [("pt-BR", "pt_BR"), ("pt-PT", "pt_PT"), ("en", "en"), ("es", "es"), ("fr", "fr"),
             ("de", "de"), ("it", "it"), ("ja", "ja"), ("ar", "ar")]
KEYS = ["nome-generico", "comentario", "descricao", "polkit-descricao", "polkit-mensagem"]


def read_texts(path):
    texts = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        key, sep, value = line.partition(" = ")
        if not sep or key not in KEYS or key in texts:
            sys.exit(f"{path}:{number}: expected one of {KEYS} once, as 'key = text'")
        texts[key] = value.strip()
    missing = [k for k in KEYS if k not in texts]
    if missing:
        sys.exit(f"{path}: missing {missing}")
    return texts


def desktop_value(text):
    # A desktop entry value: its own escapes; a ';' would end a list value.
    return text.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t")


def desktop_entry(texts, program):
    lines = ["[Desktop Entry]", "Type=Application", "Name=Velmora"]
    lines += [f"Name[{locale}]=Velmora" for _, locale in LANGUAGES]
    lines.append("GenericName=" + desktop_value(texts["en"]["nome-generico"]))
    lines += [f"GenericName[{locale}]=" + desktop_value(texts[code]["nome-generico"]) for code, locale in LANGUAGES]
    lines.append("Comment=" + desktop_value(texts["en"]["comentario"]))
    lines += [f"Comment[{locale}]=" + desktop_value(texts[code]["comentario"]) for code, locale in LANGUAGES]
    lines += [
        f"TryExec={program}",
        f"Exec={program} --apagar %F",
        f"Icon={IDENTIFIER}",
        "Terminal=false",
        "Categories=Utility;System;",
        "Keywords=erase;wipe;secure;delete;disk;certificate;",
        "StartupWMClass=velmora",
        "StartupNotify=true",
        "",
    ]
    return "\n".join(lines)


def translated(texts, tag, key, indent):
    """An XML element in English, then one per other language."""
    out = [f"{indent}<{tag}>{escape(texts['en'][key])}</{tag}>"]
    out += [f"{indent}<{tag} xml:lang={quoteattr(locale)}>{escape(texts[code][key])}</{tag}>"
            for code, locale in LANGUAGES if code != "en"]
    return out


def metainfo(texts):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<component type="desktop-application">',
             f"  <id>{IDENTIFIER}</id>",
             "  <metadata_license>CC0-1.0</metadata_license>",
             "  <project_license>LicenseRef-proprietary</project_license>",
             "  <name>Velmora</name>",
             "  <developer_name>Orvane</developer_name>"]
    lines += translated(texts, "summary", "comentario", "  ")
    lines += ["  <description>"]
    lines += translated(texts, "p", "descricao", "    ")
    lines += ["  </description>",
              f'  <launchable type="desktop-id">{IDENTIFIER}.desktop</launchable>',
              "  <categories>",
              "    <category>Utility</category>",
              "    <category>System</category>",
              "  </categories>",
              "  <content_rating type=\"oars-1.1\"/>",
              "  <provides><binary>velmora</binary></provides>",
              "</component>",
              ""]
    return "\n".join(lines)


def policy(texts, program):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE policyconfig PUBLIC "-//freedesktop//DTD PolicyKit Policy Configuration 1.0//EN"',
             ' "http://www.freedesktop.org/standards/PolicyKit/1/policyconfig.dtd">',
             "<policyconfig>",
             "  <vendor>Orvane</vendor>",
             f"  <icon_name>{IDENTIFIER}</icon_name>",
             f'  <action id="{ACTION}">']
    lines += translated(texts, "description", "polkit-descricao", "    ")
    lines += translated(texts, "message", "polkit-mensagem", "    ")
    # The password is asked once and kept for the session's few minutes, as for other tools.
    lines += ["    <defaults>",
              "      <allow_any>auth_admin_keep</allow_any>",
              "      <allow_inactive>auth_admin_keep</allow_inactive>",
              "      <allow_active>auth_admin_keep</allow_active>",
              "    </defaults>",
              f'    <annotate key="org.freedesktop.policykit.exec.path">{escape(program)}</annotate>',
              '    <annotate key="org.freedesktop.policykit.exec.allow_gui">true</annotate>',
              "  </action>",
              "</policyconfig>",
              ""]
    return "\n".join(lines)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    source, output, program = Path(sys.argv[1]), Path(sys.argv[2]), sys.argv[3]
    if not program.startswith("/"):
        sys.exit("the program's path must be absolute: " + program)
    # Exec and TryExec carry the path unquoted: a prefix that would need quoting is refused.
    if any(c in program for c in " \t\n\"'\\`$%;=<>|&*?#()[]{}~"):
        sys.exit("install to a prefix without spaces or special characters: " + program)
    texts = {code: read_texts(source / f"{code}.ftl") for code, _ in LANGUAGES}
    output.mkdir(parents=True, exist_ok=True)
    for name, content in [(f"{IDENTIFIER}.desktop", desktop_entry(texts, program)),
                          (f"{IDENTIFIER}.metainfo.xml", metainfo(texts)),
                          (f"{IDENTIFIER}.policy", policy(texts, program))]:
        target = output / name
        if not target.exists() or target.read_text(encoding="utf-8") != content:
            target.write_text(content, encoding="utf-8")


main()
