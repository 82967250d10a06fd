#!/usr/bin/env python3
"""Re-creates the manpages/ files of the packages named below and docs/*.txt
from those Debian 12 packages, which must be installed
(apt-get install --no-install-recommends PACKAGE...; nothing here is needed
to run the tests). Each file holds lines of running text as a reader sees
them: 40 to 220 characters with a letter outside ASCII, no line twice,
taken evenly from the pages of the package in the order of their names.

Usage: tests/texts/gather.py
"""

import concurrent.futures
import os
import re
import subprocess
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))

# Translated manual pages: package and the folders of /usr/share/man it fills.
MANPAGES = {
    "manpages-cs": ["cs"],
    "manpages-de": ["de"],
    "manpages-el": ["el"],
    "manpages-fr": ["fr"],
    "manpages-hu": ["hu"],
    "manpages-ja": ["ja"],
    "manpages-mk": ["mk"],
    "manpages-pl": ["pl"],
    "manpages-ru": ["ru"],
    "manpages-sr": ["sr"],
    "manpages-uk": ["uk"],
    "manpages-zh": ["zh_CN", "zh_TW"],
}
# And the pages for programmers, of every language that has them.
MANPAGES.update({f"manpages-{language}-dev": [folder] for language, folder in [
    ("cs", "cs"), ("da", "da"), ("de", "de"), ("es", "es"), ("fr", "fr"), ("it", "it"),
    ("ja", "ja"), ("nl", "nl"), ("pl", "pl"), ("pt-br", "pt_BR"), ("ru", "ru"), ("uk", "uk")]})
MANPAGE_LINES = 30

# Documents in HTML: package and language.
DOCS = (
    [("debian-reference-" + language, language)
     for language in ["de", "en", "es", "fr", "id", "it", "ja", "pt", "pt-br", "zh-cn", "zh-tw"]]
    + [("maint-guide", "en")]
    + [("maint-guide-" + language, language)
       for language in ["ca", "de", "es", "fr", "it", "ja", "ru", "vi", "zh-cn", "zh-tw"]]
)
# The handbook ships every language in one package, a folder each.
HANDBOOK = "debian-handbook"
DOC_LINES = 60


def Files(package, pattern):
    listed = subprocess.run(["dpkg", "-L", package], capture_output=True, text=True,
                            check=True).stdout.splitlines()
    return sorted(path for path in listed
                  if re.search(pattern, path) and os.path.isfile(path) and not os.path.islink(path))


def ManPage(path):
    man = subprocess.run(["man", "-E", "UTF-8", "-l", path], capture_output=True,
                         env=dict(os.environ, MANWIDTH="2000"))
    plain = subprocess.run(["col", "-b"], input=man.stdout, capture_output=True).stdout
    return plain.decode("utf-8", "replace").splitlines()


def Html(path):
    # Without the links to the neighbour pages, which are not running text.
    with open(path, encoding="utf-8") as page:
        html = re.sub(r'<ul class="docnav[^"]*">.*?</ul>|<div class="nav(header|footer)">.*?</div>',
                      "", page.read(), flags=re.S)
    out = subprocess.run(["w3m", "-dump", "-cols", "2000", "-T", "text/html", "-I", "UTF-8",
                          "-O", "UTF-8"], input=html.encode("utf-8"), capture_output=True)
    return out.stdout.decode("utf-8", "replace").splitlines()


# Bytes of a character in the code pages text is most often garbled by.
def Bytes(c, charset):
    try:
        return c.encode(charset)
    except UnicodeEncodeError:
        return c.encode("latin-1") if ord(c) < 0x100 else None


# Whether a run of non-ASCII characters is UTF-8 read as a code page: those
# lines are garbled already, as some translated pages are.
def LooksGarbled(line):
    if "\ufffd" in line or re.search("[\x80-\x9f]", line):
        return True
    for charset in ("cp1252", "cp1250", "iso8859_2"):
        run = b""
        for c in line + " ":
            b = Bytes(c, charset) if ord(c) >= 0x80 else None
            if b is not None:
                run += b
                continue
            if re.search(rb"[\xc2-\xdf][\x80-\xbf]|[\xe0-\xef][\x80-\xbf]{2}|[\xf0-\xf4][\x80-\xbf]{3}",
                         run):
                return True
            run = b""
    return False


def Fits(line):
    return (40 <= len(line) <= 220
            and any(ord(c) > 0x7F and unicodedata.category(c).startswith("L") for c in line)
            and not LooksGarbled(line))


def Pick(pages, render, count):
    with concurrent.futures.ThreadPoolExecutor(6) as pool:
        texts = list(pool.map(render, pages))
    seen = set()
    lines = []
    for text in texts:
        for line in text:
            line = line.strip()
            if Fits(line) and " ".join(line.split()) not in seen:
                seen.add(" ".join(line.split()))
                lines.append(line)
    if len(lines) <= count:
        return lines
    return [lines[i * len(lines) // count] for i in range(count)]


def Write(path, lines):
    if not lines:
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.writelines(line + "\n" for line in lines)
    print(f"{os.path.relpath(path, HERE)}: {len(lines)} lines")


def Language(folder):
    # de_DE or de-DE as de; pt-BR, zh-CN and zh-TW keep their country.
    language, _, country = folder.replace("_", "-").lower().partition("-")
    return language + "-" + country if country and language in ("pt", "zh") else language


def main():
    for package, folders in MANPAGES.items():
        for folder in folders:
            pages = Files(package, rf"/man/{folder}/man[1-8]/")
            name = package if len(folders) == 1 else "manpages-" + Language(folder)
            Write(os.path.join(HERE, "manpages", name + ".txt"),
                  Pick(pages, ManPage, MANPAGE_LINES))
    for package, language in DOCS:
        name = package if package.endswith("-" + language) else package + "-" + language
        Write(os.path.join(HERE, "docs", name + ".txt"),
              Pick(Files(package, r"\.html$"), Html, DOC_LINES))
    root = "/usr/share/doc/debian-handbook/html"
    for folder in sorted(os.listdir(root)):
        pages = Files(HANDBOOK, rf"/html/{re.escape(folder)}/[^/]*\.html$")
        if pages:
            Write(os.path.join(HERE, "docs", f"{HANDBOOK}-{Language(folder)}.txt"),
                  Pick(pages, Html, DOC_LINES))


if __name__ == "__main__":
    main()
