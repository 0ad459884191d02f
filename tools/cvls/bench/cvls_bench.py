#!/usr/bin/env python3
"""Times the language server on large scripts, as an editor uses it: opening a script of
100,000 lines, and on one of 10,000 lines the diagnostics after a one-character edit and a
completion; and the server's memory then. A benchmark, not a test: it prints figures.

    python3 tools/cvls/bench/cvls_bench.py build/native/tools/cvls/cvls
"""
import json
import subprocess
import sys
import time


class Server:
    def __init__(self, program):
        self.process = subprocess.Popen([program, "--stdio"], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE)
        self.next_id = 0

    def send(self, message):
        body = json.dumps(dict(message, jsonrpc="2.0")).encode()
        self.process.stdin.write(b"Content-Length: %d\r\n\r\n" % len(body) + body)
        self.process.stdin.flush()

    def receive(self):
        header = b""
        while not header.endswith(b"\r\n\r\n"):
            header += self.process.stdout.read(1)
        length = int(header.split(b":")[1].split(b"\r")[0])
        return json.loads(self.process.stdout.read(length))

    def request(self, method, params):
        self.next_id += 1
        self.send({"id": self.next_id, "method": method, "params": params})
        while True:
            message = self.receive()
            if message.get("id") == self.next_id:
                return message

    def diagnostics(self):
        while True:
            message = self.receive()
            if message.get("method") == "textDocument/publishDiagnostics":
                return message

    def memory_kib(self):
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        return 0


def script(lines):
    block = ["REM one of many", ":label{n}", "%A = @SUM(%A,1)", "IF @EQUAL(%A,{n})",
             "  INFO reached {n}", "END", "LIST 1,ADD,item {n}", "GOSUB label{n}",
             "DIALOG SET,edit{n},text", "EXIT"]
    return "\n".join(block[i % len(block)].format(n=i // len(block)) for i in range(lines))


def main():
    server = Server(sys.argv[1])
    server.request("initialize", {"capabilities": {}, "initializationOptions": {"debounce": 0}})
    server.send({"method": "initialized", "params": {}})

    start = time.perf_counter()
    server.send({"method": "textDocument/didOpen", "params": {"textDocument": {
        "uri": "file:///big.cvs", "languageId": "corvane", "version": 1,
        "text": script(100000)}}})
    server.diagnostics()
    print(f"open 100,000 lines, diagnostics published: {1000 * (time.perf_counter() - start):.0f} ms")
    server.send({"method": "textDocument/didClose",
                 "params": {"textDocument": {"uri": "file:///big.cvs"}}})
    server.diagnostics()

    uri = "file:///medium.cvs"
    server.send({"method": "textDocument/didOpen", "params": {"textDocument": {
        "uri": uri, "languageId": "corvane", "version": 1, "text": script(10000)}}})
    server.diagnostics()
    edits = []
    for version in range(2, 22):
        start = time.perf_counter()
        server.send({"method": "textDocument/didChange", "params": {
            "textDocument": {"uri": uri, "version": version},
            "contentChanges": [{"range": {"start": {"line": 5002, "character": 5},
                                          "end": {"line": 5002, "character": 5}},
                                "text": "x"}]}})
        server.diagnostics()
        edits.append(1000 * (time.perf_counter() - start))
    completions = []
    for _ in range(20):
        start = time.perf_counter()
        server.request("textDocument/completion", {"textDocument": {"uri": uri},
                                                   "position": {"line": 5002, "character": 8}})
        completions.append(1000 * (time.perf_counter() - start))
    edits.sort()
    completions.sort()
    print(f"10,000 lines, one-character edit to diagnostics: median {edits[len(edits) // 2]:.1f} ms")
    print(f"10,000 lines, completion: median {completions[len(completions) // 2]:.1f} ms")
    print(f"server memory, peak resident: {server.memory_kib() / 1024:.1f} MB")
    server.request("shutdown", None)
    server.send({"method": "exit"})
    server.process.wait()


if __name__ == "__main__":
    main()
