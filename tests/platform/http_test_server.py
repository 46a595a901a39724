#!/usr/bin/env python3
"""Runs a command while a small HTTP server answers on the loopback address.

The server plays the web server and, for requests with an absolute address, a proxy that asks for
Basic authentication and answers with the request line and the credentials it received. The
command finds the server's port in ZN_HTTP_PORT and a port nobody listens on in ZN_HTTP_CLOSED_PORT.
"""
import http.server
import os
import socket
import subprocess
import sys
import threading
import time


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def answer(self, status, body, headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        if self.path.startswith("http://"):
            credentials = self.headers.get("Proxy-Authorization")
            if not credentials:
                self.answer(407, b"", [("Proxy-Authenticate", 'Basic realm="proxy"')])
                return
            self.answer(200, f"{self.requestline}\n{credentials}\n".encode())
            return
        if self.path == "/dl/version.txt":
            accept = self.headers.get("Accept", "")
            self.answer(200, f"1146\r\n11.21.0 (Build 1146)\r\n{accept}\r\n".encode())
        elif self.path == "/huge":
            self.answer(200, b"x" * 100000)
        elif self.path == "/slow":
            time.sleep(5)
            self.answer(200, b"late\n")
        else:
            self.answer(404, b"Not Found\n")

    def log_message(self, *args):
        pass


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A client that gave up waiting (the time-out case) resets its connection.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def closed_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def main():
    server = Server(("127.0.0.1", 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    env = dict(os.environ, ZN_HTTP_PORT=str(server.server_address[1]), ZN_HTTP_CLOSED_PORT=str(closed_port()))
    result = subprocess.run(sys.argv[1:], env=env)
    server.shutdown()
    return result.returncode


if __name__ == "__main__":
    sys.exit(main())
