"""The page at "/" in headless Chromium: the request log shows a request made before it loaded."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from backend import AUTH, Backend

SKIPPED = 77  # ctest's SKIP_RETURN_CODE for this test


def chromium():
    return shutil.which("chromium") or shutil.which("chromium-browser")


class Page(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = chromium()
        if not cls.browser:
            raise unittest.SkipTest("chromium is not installed (Debian package chromium; scripts/setup installs it)")
        cls.profile = tempfile.mkdtemp(prefix="devbackend-page-")
        probe = cls.run_browser(["--dump-dom", "about:blank"])
        if probe.returncode != 0:
            raise unittest.SkipTest("chromium cannot start here: " + probe.stderr.decode(errors="replace")[-400:])
        cls.backend = Backend()

    @classmethod
    def tearDownClass(cls):
        cls.backend.stop()
        shutil.rmtree(cls.profile, ignore_errors=True)

    @classmethod
    def run_browser(cls, arguments):
        # The virtual time budget lets the page's scripts fetch and render without waiting in real time.
        return subprocess.run([cls.browser, "--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
                               "--user-data-dir=" + cls.profile, "--virtual-time-budget=5000",
                               "--window-size=1400,1300"] + arguments,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)

    def test_the_log_shows_a_request_with_its_fields_and_the_knobs(self):
        self.backend.set_fault("/api/ETShow", "status", status=503, times=1)
        self.backend.request("POST", "/api/ETShow" + AUTH, fields=[("Bundle", "com.toothyzoo"), ("RuleId", "4711")])
        dom = self.run_browser(["--dump-dom", self.backend.url + "/"]).stdout.decode()
        log = dom[dom.index('id="log"'):]
        self.assertIn("/api/ETShow", log)
        self.assertIn("4711", log)
        self.assertIn("503", log)
        self.assertIn("missing GaidType", log)  # the form's departures are shown beside it
        self.assertIn("token=***", log)
        self.assertNotIn("dev-token-5f2c9a71", dom)
        self.assertIn("<option>bomb</option>", dom)  # the knobs came from /_dev/info
        self.assertIn("<option>/ev02/api/events</option>", dom)
        self.assertEqual(self.backend.requests()[-1]["path"], "/api/ETShow", "the page itself is not recorded")

    def test_a_screenshot_is_drawn(self):
        shot = os.path.join(self.profile, "page.png")
        self.run_browser(["--screenshot=" + shot, self.backend.url + "/"])
        with open(shot, "rb") as png:
            self.assertEqual(png.read(8), b"\x89PNG\r\n\x1a\n")


if __name__ == "__main__":
    result = unittest.main(exit=False).result
    if result.wasSuccessful() and result.skipped and result.testsRun <= len(result.skipped):
        sys.exit(SKIPPED)
    sys.exit(0 if result.wasSuccessful() else 1)
