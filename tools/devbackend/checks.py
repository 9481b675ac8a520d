"""What each endpoint expects in its form, so the log can say where a request departs from it.

Fields come in the listed order. Integer fields are always sent and must read as integers; a
text field is left out when its value is empty, so a missing text is no fault.
"""

import json
import re

INTEGER = re.compile(r"^-?\d+$")
INTEGERS = {"GaidType", "H", "W", "ScreenOrientation", "AdTypeId", "ResetQueue", "YOB", "AdNetworkId",
            "AdPriceLevel", "T", "ErrorType", "RuleId", "RewardIgnore", "TimerSec"}
OPTIONAL = {"YOB", "Gender"}  # only sent when the content rating is not "children"
ALWAYS = {"Test"}  # "1" or "0", never empty

DEFAULT = ["Bundle", "GAID", "GaidType", "OSint"]
MEDIATION = DEFAULT + ["Test", "SDKVerC", "BundleVer", "H", "W", "ScreenOrientation", "Lang", "OSV", "Make",
                       "Model", "AdTypeId", "ResetQueue", "YOB", "Gender"]
AD_EVENT = DEFAULT + ["AdNetworkId", "AdPriceLevel", "TambroAdId", "BundleVer", "AdTypeId", "T", "SDKVerC"]

FORMS = {
    "/api/init": MEDIATION + ["AdTypeList"],
    "/api/gs": MEDIATION,
    "/api/session": DEFAULT + ["OSV", "BundleVer", "TimerSec", "SDKVerC"],
    "/api/install": DEFAULT + ["SDKVerC", "UtmRaw"],
    "/api/ETRateApp": DEFAULT + ["BundleVer", "T", "SDKVerC", "RuleId", "AdPriceLevel"],
    "/api/ETAdLoaded": AD_EVENT,
    "/api/ETLoadFailed": AD_EVENT + ["ErrorType"],
    "/api/ETShow": AD_EVENT + ["RuleId"],
    "/api/ETShowError": AD_EVENT + ["Error"],
    "/api/ETClick": AD_EVENT + ["RuleId"],
    "/api/ETReward": AD_EVENT + ["RuleId", "RewardIgnore"],
    "/report": DEFAULT + ["SDKVerC", "OSV", "Make", "Model", "BundleVer", "Details", "Report", "T"],
    "/ev01/api/events": DEFAULT + ["BundleVer", "Uid", "D"],
    "/ev02/api/events": DEFAULT + ["BundleVer", "Uid", "D"],
}
EVENT_MEMBERS = ["U0", "U1", "U2", "U3", "T"]


def notes(path, fields):
    """Texts saying how the fields depart from what the endpoint expects; empty when they do not."""
    expected = FORMS.get(path)
    if expected is None:
        return []
    found = []
    names = [name for name, _ in fields]
    for name in sorted({n for n in names if names.count(n) > 1}):
        found.append("%s sent %d times" % (name, names.count(name)))
    unknown = [n for n in names if n not in expected]
    if unknown:
        found.append("not a field of this request: " + ", ".join(unknown))
    known = [n for n in names if n in expected]
    if known != sorted(known, key=expected.index):
        found.append("order is %s; expected %s" % (", ".join(known), ", ".join(n for n in expected if n in known)))
    for name in expected:
        if name in (INTEGERS | ALWAYS) - OPTIONAL and name not in names:
            found.append("missing " + name)
    for name, value in fields:
        if name in INTEGERS and not INTEGER.match(value):
            found.append("%s is not an integer: %r" % (name, value))
        if value == "" and name not in INTEGERS:
            found.append("%s is empty (an empty text is left out)" % name)
    if "D" in names and path.endswith("/events"):
        found.extend(_batch_notes(dict(fields)["D"]))
    return found


def _batch_notes(text):
    try:
        batch = json.loads(text)
    except ValueError as problem:
        return ["D is not JSON: %s" % problem]
    if not isinstance(batch, list):
        return ["D is not a JSON array"]
    for index, record in enumerate(batch):
        if not isinstance(record, dict) or list(record) != EVENT_MEMBERS:
            return ["D[%d] is not an object with members %s in order" % (index, ", ".join(EVENT_MEMBERS))]
    return []
