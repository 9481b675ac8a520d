"""The asset build's progress: a live line on a terminal, a few plain lines in a log."""
from __future__ import annotations

import io
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "assets"))

import build  # noqa: E402


class Terminal(io.StringIO):
    def isatty(self):
        return True


def run(stream, total, fail_at=()):
    """Steps a progress over `total` jobs, failing those in `fail_at`; returns the text."""
    progress = build.Progress(total, stream)
    for i in range(1, total + 1):
        progress.step(i, f"Game/file{i}.svg")
        if i in fail_at:
            progress.interrupt()
            stream.write(f"assets: failed Game/file{i}.svg\n")
    progress.finish(len(fail_at))
    return stream.getvalue()


class LogProgress(unittest.TestCase):
    def test_plain_lines_at_each_tenth(self):
        for total in (1, 7, 10, 1000, 7731):
            with self.subTest(total=total):
                lines = run(io.StringIO(), total).splitlines()
                self.assertNotIn("\r", "".join(lines))
                self.assertLessEqual(len(lines), 12)
                self.assertEqual(lines[0], f"assets: [1/{total}] Game/file1.svg")
                self.assertEqual(lines[-2], f"assets: [{total}/{total}] Game/file{total}.svg")
                self.assertEqual(lines[-1], f"assets: {total} of {total} made")
                counts = [int(line.split("[")[1].split("/")[0]) for line in lines[:-1]]
                self.assertEqual(counts, sorted(set(counts)))

    def test_failures_are_counted_and_keep_their_own_lines(self):
        text = run(io.StringIO(), 1000, fail_at=(3, 500))
        self.assertIn("assets: failed Game/file3.svg\n", text)
        self.assertTrue(text.endswith("assets: 998 of 1000 made, 2 failed\n"))

    def test_nothing_to_do_prints_nothing(self):
        self.assertEqual(run(io.StringIO(), 0), "")


class TerminalProgress(unittest.TestCase):
    def test_one_live_line_then_a_newline(self):
        text = run(Terminal(), 50)
        self.assertEqual(text.count("\r"), 50)
        self.assertEqual(text.count("\n"), 2)        # the live line's end and the summary
        self.assertTrue(text.endswith("\nassets: 50 of 50 made\n"))

    def test_failure_message_starts_on_a_line_of_its_own(self):
        text = run(Terminal(), 5, fail_at=(2,))
        before, _, _ = text.partition("assets: failed")
        self.assertTrue(before.endswith("\n"))


if __name__ == "__main__":
    unittest.main()
