"""The game's own web pages."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from pipeline import pages
from pipeline.jobs import ContentError


class PagesTest(unittest.TestCase):
    def test_a_page_has_its_heading_paragraphs_and_lists_with_text_escaped(self):
        html = pages.page("# Terms & <you>\nOne line\nwrapped.\n\n## Kept\n\n- a < b\n- c\n", "ja")
        self.assertIn('<html lang="ja">', html)
        self.assertIn("<h1>Terms &amp; &lt;you&gt;</h1>", html)
        self.assertIn("<p>One line wrapped.</p>\n<h2>Kept</h2>\n<ul><li>a &lt; b</li><li>c</li></ul>", html)

    def test_a_faulty_source_names_its_file(self):
        for name, text in [("terms.en.txt", "No title\n"), ("terms.en.txt", "# T\n\n- item\nloose\n"),
                           ("terms.fr.txt", "# T\n")]:
            with tempfile.TemporaryDirectory() as folder, self.subTest(name=name, text=text):
                (Path(folder) / "pages").mkdir()
                (Path(folder) / "pages" / name).write_text(text, encoding="utf-8")
                with self.assertRaisesRegex(ContentError, name):
                    list(pages.plan(Path(folder)))


if __name__ == "__main__":
    unittest.main()
