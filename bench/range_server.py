#!/usr/bin/env python3
"""Serves one folder on 127.0.0.1 with HEAD, GET and single byte ranges (206), one thread per
connection, bodies sent with sendfile. Only for bench/compare.sh.
usage: range_server.py FOLDER PORT"""
import http.server
import os
import re
import socketserver
import sys

ROOT = os.path.realpath(sys.argv[1])
RANGE = re.compile(r"^bytes=(\d*)-(\d*)$")


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def _open(self):
        path = os.path.realpath(os.path.join(ROOT, self.path.split("?", 1)[0].lstrip("/")))
        if not path.startswith(ROOT + os.sep) or not os.path.isfile(path):
            self.send_error(404)
            return None, 0, 0, 0
        size = os.path.getsize(path)
        first, last, status = 0, size - 1, 200
        m = RANGE.match(self.headers.get("Range", ""))
        if m and (m.group(1) or m.group(2)):
            if m.group(1):
                first = int(m.group(1))
                last = min(int(m.group(2)), size - 1) if m.group(2) else size - 1
            else:
                first = max(0, size - int(m.group(2)))
            if first >= size or first > last:
                self.send_response(416)
                self.send_header("Content-Range", "bytes */%d" % size)
                self.send_header("Content-Length", "0")
                self.end_headers()
                return None, 0, 0, 0
            status = 206
        self.send_response(status)
        if status == 206:
            self.send_header("Content-Range", "bytes %d-%d/%d" % (first, last, size))
        self.send_header("Accept-Ranges", "bytes")
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(last - first + 1))
        self.end_headers()
        return path, first, last, size

    def do_HEAD(self):
        self._open()

    def do_GET(self):
        path, first, last, _ = self._open()
        if not path:
            return
        self.wfile.flush()
        with open(path, "rb") as f:
            offset, left = first, last - first + 1
            while left > 0:
                try:
                    sent = os.sendfile(self.connection.fileno(), f.fileno(), offset, min(left, 1 << 24))
                except OSError:  # the client went away, as aria2c does after its first look
                    self.close_connection = True
                    return
                if sent <= 0:
                    break
                offset += sent
                left -= sent


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True


Server(("127.0.0.1", int(sys.argv[2])), Handler).serve_forever()
