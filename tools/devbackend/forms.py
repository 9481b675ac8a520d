"""Request bodies into ordered (name, value) fields: multipart/form-data and url-encoded."""

import re
from urllib.parse import parse_qsl


class FormError(ValueError):
    pass


def _parameter(header, name):
    match = re.search(r'(?:^|;)\s*%s="([^"]*)"' % name, header) or \
        re.search(r'(?:^|;)\s*%s=([^;\s]*)' % name, header)
    return match.group(1) if match else None


def parse_multipart(body, boundary):
    """Fields in body order; values are UTF-8 text. Raises FormError on a malformed body."""
    delimiter = b"--" + boundary.encode("latin-1")
    if not body.startswith(delimiter):
        raise FormError("body does not start with the boundary")
    fields = []
    position = len(delimiter)
    while True:
        if body.startswith(b"--", position):
            return fields  # closing delimiter
        if not body.startswith(b"\r\n", position):
            raise FormError("boundary not followed by a line end at byte %d" % position)
        head_end = body.find(b"\r\n\r\n", position + 2)
        if head_end < 0:
            raise FormError("part without a blank line after its headers")
        headers = body[position + 2:head_end].decode("utf-8", "replace").split("\r\n")
        next_delimiter = body.find(b"\r\n" + delimiter, head_end + 4)
        if next_delimiter < 0:
            raise FormError("part not closed by the boundary")
        disposition = next((h.split(":", 1)[1] for h in headers
                            if h.lower().startswith("content-disposition:")), "")
        name = _parameter(disposition, "name")
        if name is None:
            raise FormError("part without a name in Content-Disposition")
        value = body[head_end + 4:next_delimiter].decode("utf-8", "replace")
        fields.append([name, value])
        position = next_delimiter + 2 + len(delimiter)


def parse_form(content_type, body):
    """Fields of a POST body by its Content-Type; an empty body has none."""
    if not body:
        return []
    kind = content_type.split(";", 1)[0].strip().lower()
    if kind == "multipart/form-data":
        boundary = _parameter(content_type, "boundary")
        if not boundary:
            raise FormError("multipart Content-Type without a boundary")
        return parse_multipart(body, boundary)
    if kind == "application/x-www-form-urlencoded":
        return [[k, v] for k, v in parse_qsl(body.decode("utf-8", "replace"), keep_blank_values=True)]
    raise FormError("unsupported Content-Type %r" % content_type)
