"""Sets the game's own web pages, the privacy policy and the licence terms, from short text sources.

A source is `pages/NAME.LANGUAGE.txt`: a first line `# Title`, then paragraphs parted by blank lines. A paragraph
that starts with `## ` is a heading, and one whose lines start with `- ` is a list. The page is
`pages/NAME.LANGUAGE.html`, which the title screen opens in the system browser.
"""
import re
from html import escape

from .jobs import ContentError, Job, write_text

SOURCES = ["pages/*.txt"]

# The night stage of the menus: deep indigo ground, one bright outline colour for headings.
STYLE = """
body { margin: 0; background: #120f2e; color: #e9e6ff; font: 17px/1.6 "M+ 1p", "M PLUS 1p", sans-serif; }
main { max-width: 40em; margin: 0 auto; padding: 2em 1.5em 4em; }
h1 { font-size: 1.8em; color: #ffffff; border-bottom: 2px solid #7fd8ff; padding-bottom: 0.3em; }
h2 { font-size: 1.2em; color: #7fd8ff; margin-top: 1.8em; }
li { margin: 0.3em 0; }
"""


def paragraph(block):
    lines = block.splitlines()
    if lines[0].startswith("## "):
        return f"<h2>{escape(block[3:].strip())}</h2>"
    if all(line.startswith("- ") for line in lines):
        return "<ul>" + "".join(f"<li>{escape(line[2:].strip())}</li>" for line in lines) + "</ul>"
    if any(line.startswith("- ") for line in lines):
        raise ValueError("a list holds nothing but lines that start with '- '")
    return f"<p>{escape(' '.join(line.strip() for line in lines))}</p>"


def page(text, language):
    head, _, body = text.partition("\n")
    if not head.startswith("# "):
        raise ValueError("the first line is `# Title`")
    title = escape(head[2:].strip())
    blocks = [paragraph(block) for block in re.split(r"\n\s*\n", body.strip()) if block.strip()]
    return (f'<!DOCTYPE html>\n<html lang="{language}">\n<head>\n<meta charset="utf-8">\n'
            f'<meta name="viewport" content="width=device-width, initial-scale=1">\n<title>{title}</title>\n'
            f"<style>{STYLE}</style>\n</head>\n<body>\n<main>\n<h1>{title}</h1>\n"
            + "\n".join(blocks) + "\n</main>\n</body>\n</html>\n")


def plan(content):
    for path in sorted(content.glob(SOURCES[0])):
        name, _, language = path.stem.partition(".")
        if not name or language not in ("en", "ja"):
            raise ContentError(f"{path}: a page is named NAME.en.txt or NAME.ja.txt")
        try:
            html = page(path.read_text(encoding="utf-8"), language)
        except ValueError as error:
            raise ContentError(f"{path}: {error}") from None
        yield Job(str(path), write_text, f"pages/{path.stem}.html", html)
