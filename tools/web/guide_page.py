"""A manual page as HTML beside the designer page (`make web`): the students' guide and the glossary it names, read
offline in any browser. Links between the pages put beside the designer go to their HTML; the rest of the manual
is named by its file in the sources' docs/.
Usage: guide_page.py PAGE.md OUT.html [NAME.md ...: the other pages put beside it]"""
import html
import os
import re
import sys

import markdown

source, target, beside = sys.argv[1], sys.argv[2], set(sys.argv[3:])
text = open(source, encoding="utf-8").read()


# A link to a page put beside this one opens its HTML; the rest of the manual is not beside the page, so its pages
# are named where they are found among the sources instead of linked.
def relink(match):
    label, href = match.group(1), match.group(2)
    name, _, anchor = href.partition("#")
    if name in beside or name == os.path.basename(source):
        return "[%s](%s%s)" % (label, name[:-3] + ".html", "#" + anchor if anchor else "")
    return "%s（`docs/%s`）" % (label, name)


text = re.sub(r"\[([^\]]*)\]\(([\w.-]+\.md(?:#[\w-]*)?)\)", relink, text)
body = markdown.markdown(text, extensions=["tables", "fenced_code", "sane_lists"])
title = re.search(r"^# (.+)$", text, re.M)
page = """<!DOCTYPE html>
<html lang="ja">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>%s</title>
<style>
body { max-width: 52em; margin: 1.5em auto; padding: 0 1em; line-height: 1.7;
       font-family: "IPAGothic", "IPAexGothic", "Noto Sans CJK JP", sans-serif; color: #1a1a1a; }
nav { font-size: 0.95em; margin-bottom: 1em; }
code, pre { font-family: monospace; background: #f3f3f3; }
pre { padding: 0.6em; overflow-x: auto; line-height: 1.4; }
table { border-collapse: collapse; }
th, td { border: 1px solid #bbb; padding: 0.2em 0.5em; vertical-align: top; }
</style>
</head>
<body>
<nav><a href="designer.html">カム設計ページへ戻る</a></nav>
<main>
%s
</main>
</body>
</html>
""" % (html.escape(title.group(1) if title else os.path.basename(source)), body)
os.makedirs(os.path.dirname(os.path.abspath(target)), exist_ok=True)
with open(target + ".part", "w", encoding="utf-8") as out:
    out.write(page)
os.replace(target + ".part", target)
