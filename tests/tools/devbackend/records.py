"""The answer records the SDK reads, member by member, and a strict check of a value against one."""

INT, FLOAT, TEXT, BOOL = "int", "float", "text", "bool"

BLOCK = {m: TEXT for m in ("Y", "C", "S", "I", "V", "T", "D")}
RULE = {"U": INT, "A": INT, "L": INT, "V": INT, "S": INT, "P": INT, "B": [BLOCK], "T": TEXT, "D": TEXT,
        "I": TEXT, "C": TEXT, "Y": TEXT, "iP": INT, "iB": INT, "R": INT}
QUEUE = {"A": INT, "R": [RULE]}
SCENARIO = {"Q": [QUEUE]}
GLOBAL = {"P": TEXT, "RD": TEXT, "V": TEXT, "SessionPeriod": INT, "K": INT, "F": INT, "PV": TEXT, "CR": INT,
          **{m: FLOAT for m in ("Banner_IO_Screen_H", "Banner_IO_Screen_W", "Banner_Icon_H", "Banner_Screen_H",
                                "Banner_Screen_W", "Inter_Icon_H", "Inter_Screen_H", "Inter_Screen_W")}}
REWARD = {"I": BOOL, "D": INT, "S": INT, "N": INT}
RATE = {"N": INT, "Q": INT}
INIT = {"G": GLOBAL, "R": REWARD, "A": RATE, "E": TEXT, "Q": [QUEUE]}
EVENTS = {"Result": INT}


def problems(value, record, where="answer"):
    """What in value does not read as record: a list of texts, empty when it reads."""
    if isinstance(record, list):
        if not isinstance(value, list):
            return ["%s is not an array" % where]
        return [p for i, item in enumerate(value) for p in problems(item, record[0], "%s[%d]" % (where, i))]
    if isinstance(record, dict):
        if not isinstance(value, dict):
            return ["%s is not an object" % where]
        return [p for name, kind in record.items() if name in value
                for p in problems(value[name], kind, where + "." + name)]
    if record == BOOL:
        ok = isinstance(value, bool)
    elif record == INT:
        ok = isinstance(value, int) and not isinstance(value, bool) and -2**31 <= value < 2**31
    elif record == FLOAT:
        ok = isinstance(value, (int, float)) and not isinstance(value, bool)
    else:
        ok = isinstance(value, str)
    return [] if ok else ["%s is not %s: %r" % (where, record, value)]
