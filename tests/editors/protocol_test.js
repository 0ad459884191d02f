// The language server driven by the client side of the protocol libraries: the answers to
// each kind of request, the robustness cases, and the diagnostics of every example script
// and script case against what cvpack check finds in the same file.
//
//   node protocol_test.js CVLS CVPACK REPOSITORY
"use strict";
require("./packages");
const assert = require("assert/strict");
const childProcess = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const rpc = require("vscode-jsonrpc/node");
const protocol = require("vscode-languageserver-protocol");

const [cvls, cvpack, repository] = process.argv.slice(2);
const temp = fs.mkdtempSync(path.join(os.tmpdir(), "cvls-test-"));

// A server and a client connection on its standard input and output.
function start() {
    const server = childProcess.spawn(cvls, ["--stdio"], { stdio: ["pipe", "pipe", "inherit"] });
    const connection = rpc.createMessageConnection(new rpc.StreamMessageReader(server.stdout),
                                                   new rpc.StreamMessageWriter(server.stdin));
    const diagnostics = new Map();
    const waiting = new Map();
    connection.onNotification(protocol.PublishDiagnosticsNotification.type, (params) => {
        diagnostics.set(params.uri, params.diagnostics);
        const resolve = waiting.get(params.uri);
        if (resolve) {
            waiting.delete(params.uri);
            resolve(params.diagnostics);
        }
    });
    connection.listen();
    const exited = new Promise((resolve) => server.on("exit", (code) => resolve(code)));
    return {
        server, connection, exited,
        // The next diagnostics of the document.
        nextDiagnostics(uri) {
            return new Promise((resolve) => waiting.set(uri, resolve));
        },
        async initialize() {
            const result = await connection.sendRequest(protocol.InitializeRequest.type, {
                processId: process.pid, rootUri: null, capabilities: {},
                initializationOptions: { debounce: 0 },
            });
            connection.sendNotification(protocol.InitializedNotification.type, {});
            return result;
        },
        async open(uri, text) {
            const published = this.nextDiagnostics(uri);
            connection.sendNotification(protocol.DidOpenTextDocumentNotification.type, {
                textDocument: { uri, languageId: "corvane", version: 1, text },
            });
            return published;
        },
        request(method, params) {
            return connection.sendRequest(method, params);
        },
        async stop() {
            await connection.sendRequest(protocol.ShutdownRequest.type);
            connection.sendNotification(protocol.ExitNotification.type);
            const code = await exited;
            connection.dispose();
            return code;
        },
    };
}

function position(line, character) {
    return { line, character };
}

async function expectError(promise, code, text) {
    await assert.rejects(promise, (error) => {
        assert.equal(error.code, code);
        if (text) assert.match(error.message, text);
        return true;
    });
}

const script = [
    ":start",                         // 0
    "DIALOG CREATE,Demo,-1,0,200,100", // 1
    "INFOO hello",                    // 2
    "IF @EQUAL(%1,x)",                // 3
    "  GOSUB work",                   // 4
    "END",                            // 5
    "GOTO start",                     // 6
    ":work",                          // 7
    "%A = 1",                         // 8
    "EXIT",                           // 9
].join("\n");

async function requests() {
    const client = start();
    const init = await client.initialize();
    assert.equal(init.capabilities.textDocumentSync.change, 2);
    const uri = "file:///demo.cvs";
    const diagnostics = await client.open(uri, script);
    assert.ok(diagnostics.some((d) => d.message.includes("\"INFOO\" selects no command") &&
                                      d.range.start.line === 2 && d.severity === 1));
    const at = (line, character) => ({ textDocument: { uri }, position: position(line, character) });

    const commands = await client.request("textDocument/completion", at(2, 2));
    assert.ok(commands.items.some((item) => item.label === "INFO"));
    const functions = await client.request("textDocument/completion", at(3, 5));
    assert.ok(functions.items.some((item) => item.label === "EQUAL"));
    const labels = await client.request("textDocument/completion", at(4, 8));
    assert.deepEqual(labels.items.map((item) => item.label).sort(), ["start", "work"]);
    const operations = await client.request("textDocument/completion", at(1, 8));
    assert.ok(operations.items.some((item) => item.label === "CREATE"));

    const definition = await client.request("textDocument/definition", at(4, 10));
    assert.deepEqual(definition.range.start, position(7, 1));
    const references = await client.request("textDocument/references",
                                            { ...at(7, 2), context: { includeDeclaration: true } });
    assert.deepEqual(references.map((r) => r.range.start.line).sort(), [4, 7]);
    const rename = await client.request("textDocument/rename", { ...at(6, 6), newName: "begin" });
    assert.deepEqual(rename.changes[uri].map((e) => e.range.start.line).sort(), [0, 6]);
    // Hover and signatures are the reference's entries.
    const hover = await client.request("textDocument/hover", at(3, 6));
    assert.match(hover.contents.value, /@EQUAL\(text, text\)/);
    const commandHover = await client.request("textDocument/hover", at(4, 3));
    assert.match(commandHover.contents.value, /GOSUB label/);
    const operationHover = await client.request("textDocument/hover", at(1, 9));
    assert.match(operationHover.contents.value, /DIALOG CREATE, title/);
    const signature = await client.request("textDocument/signatureHelp", at(3, 13));
    assert.equal(signature.signatures[0].label, "@EQUAL(text, text)");
    assert.equal(signature.activeParameter, 1);
    const item = "file:///item.cvs";
    await client.open(item, "DIALOG CREATE,T,-1,0,200,100,BUTTON(ok;10;10;60;20;OK\nLIST 1,SEEK,");
    const itemSignature = await client.request("textDocument/signatureHelp",
                                               { textDocument: { uri: item }, position: position(0, 52) });
    assert.match(itemSignature.signatures[0].label, /^BUTTON\(name; top;/);
    assert.equal(itemSignature.activeParameter, 5);
    const seek = await client.request("textDocument/signatureHelp",
                                      { textDocument: { uri: item }, position: position(1, 12) });
    assert.equal(seek.signatures[0].label, "LIST list, SEEK, index");
    assert.equal(seek.activeParameter, 2);
    const symbols = await client.request("textDocument/documentSymbol", { textDocument: { uri } });
    assert.deepEqual(symbols.map((s) => s.name), ["start", "work"]);
    const folds = await client.request("textDocument/foldingRange", { textDocument: { uri } });
    assert.ok(folds.some((f) => f.startLine === 3 && f.endLine === 4));
    const subroutines = "file:///subroutines.cvs";
    await client.open(subroutines, ":a\nINFO x\nEXIT\nREM after it\n\n:b\nINFO y\nEXIT");
    const subroutineFolds = await client.request("textDocument/foldingRange",
                                                 { textDocument: { uri: subroutines } });
    assert.deepEqual(subroutineFolds.map((f) => [f.startLine, f.endLine]), [[0, 2], [5, 7]]);

    // The dialog's controls: completion where their names and events are read, navigation,
    // and a rename that follows the event texts built from a name.
    const dialogUri = "file:///dialog.cvs";
    const dialogLines = [
        "DIALOG CREATE,Demo,-1,0,200,100,BUTTON(ok;10;10;60;20;OK),-",
        "  EDIT(name;40;10;100;20;),POPUP(Open|Quit)",
        ":loop",
        "WAIT EVENT",
        "%E = @EVENT()",
        "IF @EQUAL(%E,OKBUTTON)",
        "  INFO @DLGTEXT(name)",
        "END",
        "DIALOG SET,name,x",
        "GOTO %E",
        ":OKBUTTON",
        "EXIT",
    ];
    await client.open(dialogUri, dialogLines.join("\n"));
    const place = (line, text, offset = 0) => ({
        textDocument: { uri: dialogUri },
        position: position(line, dialogLines[line].indexOf(text) + offset),
    });
    const labelsOf = async (where) =>
        (await client.request("textDocument/completion", where)).items.map((item) => item.label);
    const events = await labelsOf(place(5, "OKBUTTON"));
    for (const event of ["OKBUTTON", "OPENMENU", "QUITMENU", "CLOSE", "TIMER"])
        assert.ok(events.includes(event), event);
    assert.deepEqual((await labelsOf(place(8, "name"))).sort(), ["name", "ok"]);
    const itemTypes = await client.request("textDocument/completion", place(1, "EDIT"));
    const edit = itemTypes.items.find((item) => item.label === "EDIT");
    assert.match(edit.insertText, /^EDIT\(\$\{1:name\};\$\{2:top\};/);
    assert.equal(edit.insertTextFormat, 2);
    const controlHover = await client.request("textDocument/hover", place(5, "OKBUTTON", 3));
    assert.match(controlHover.contents.value, /`BUTTON` control \*\*ok\*\*, made at line 1; its events: `OKBUTTON`/);
    const control = await client.request("textDocument/definition", place(6, "name", 1));
    assert.deepEqual(control.range.start, position(1, dialogLines[1].indexOf("name")));
    const uses = await client.request("textDocument/references",
                                      { ...place(0, "ok;", 1), context: { includeDeclaration: true } });
    assert.deepEqual(uses.map((r) => r.range.start.line), [0, 5, 10]);
    const renamed = await client.request("textDocument/rename", { ...place(0, "ok;"), newName: "go" });
    assert.deepEqual(renamed.changes[dialogUri].map((e) => [e.range.start.line, e.newText]),
                     [[0, "go"], [5, "GO"], [10, "GO"]]);
    const controlSymbols = await client.request("textDocument/documentSymbol",
                                                { textDocument: { uri: dialogUri } });
    assert.deepEqual(controlSymbols.map((symbol) => symbol.name),
                     ["loop", "OKBUTTON", "ok", "name"]);
    const computedControl = "file:///computed-control.cvs";
    await client.open(computedControl, "DIALOG CREATE,T,-1,0,100,100,BUTTON(ok;1;1;50;20;OK)\n" +
                                       "DIALOG SET,%1,x");
    await expectError(client.request("textDocument/rename", {
        textDocument: { uri: computedControl }, position: position(0, 37), newName: "go",
    }), -32803, /line 2 is computed when the script runs/);

    // Semantic tokens as the runtime reads each line: short forms, a word glued to a comma,
    // nested calls, labels, variables, comments.
    const tokensUri = "file:///tokens.cvs";
    const tokenLines = ["DIA SET,x,y", "INFO,x", "INFO @SUCC(@LEN(abc))", ":lbl", "%A = 1",
                        "REM x", "GOSUB lbl"];
    await client.open(tokensUri, tokenLines.join("\n"));
    const legend = init.capabilities.semanticTokensProvider.legend.tokenTypes;
    const { data } = await client.request("textDocument/semanticTokens/full",
                                          { textDocument: { uri: tokensUri } });
    const tokens = [];
    for (let i = 0, line = 0, start = 0; i < data.length; i += 5) {
        line += data[i];
        start = data[i] === 0 ? start + data[i + 1] : data[i + 1];
        tokens.push(`${line}:${tokenLines[line].substr(start, data[i + 2])}:${legend[data[i + 3]]}`);
    }
    assert.deepEqual(tokens, ["0:DIA:keyword", "0:SET:enumMember", "2:INFO:keyword",
                              "2:@SUCC:macro", "2:@LEN:macro", "3::lbl:function",
                              "4:%A:variable", "5:REM x:comment", "6:GOSUB:keyword",
                              "6:lbl:function"]);

    // Fixes where they are certain.
    const fixes = async (text) => {
        const fixUri = `file:///fix${fixes.count = (fixes.count || 0) + 1}.cvs`;
        const found = await client.open(fixUri, text);
        const actions = await client.request("textDocument/codeAction", {
            textDocument: { uri: fixUri }, range: found[0].range, context: { diagnostics: found },
        });
        return actions.map((action) => [action.title, action.edit.changes[fixUri][0].newText]);
    };
    assert.deepEqual(await fixes("INFOO hi"), [["Change to INFO", "INFO"]]);
    assert.deepEqual(await fixes("INFO @UPPR(x)"), [["Change to @UPPER", "@UPPER"]]);
    assert.deepEqual(await fixes("LIST 1,CRATE"), [["Change to CREATE", "CREATE"]]);
    assert.deepEqual(await fixes("GOTO ende\n:end"), [["Change to end", "end"]]);
    assert.deepEqual(await fixes("GOSUB work\nSTOP"),
                     [["Create the label :work at the end of the script", "\n:work\n"]]);
    assert.deepEqual(await fixes("  IF %1\n    INFO x"),
                     [["Add END at the end of the script", "\n  END\n"]]);
    assert.deepEqual(await fixes("REPEAT\n  INFO x"),
                     [["Add UNTIL at the end of the script", "\nUNTIL \n"]]);

    // A one-character edit: the misspelled command loses its extra O.
    const edited = client.nextDiagnostics(uri);
    client.connection.sendNotification(protocol.DidChangeTextDocumentNotification.type, {
        textDocument: { uri, version: 2 },
        contentChanges: [{ range: { start: position(2, 4), end: position(2, 5) }, text: "" }],
    });
    assert.ok(!(await edited).some((d) => d.range.start.line === 2));

    // A label computed when the script runs cannot be followed by a rename.
    const computed = "file:///computed.cvs";
    await client.open(computed, ":a\nGOTO %1\nGOTO a");
    await expectError(client.request("textDocument/rename",
                                     { textDocument: { uri: computed }, position: position(0, 1),
                                       newName: "b" }),
                      -32803, /computed when the script runs/);

    // Robustness: unknown methods and documents, huge lines and scripts.
    await expectError(client.request("corvane/noSuchMethod", {}), -32601);
    assert.equal(await client.request("textDocument/hover",
                                      { textDocument: { uri: "file:///never.cvs" },
                                        position: position(0, 0) }), null);
    await expectError(client.request("textDocument/hover", at(500, 0)), -32602);
    const long = "file:///long.cvs";
    await client.open(long, "INFO " + "x".repeat(1 << 20));
    const many = "file:///many.cvs";
    const lines = [];
    for (let i = 0; i < 100000; ++i) lines.push(i % 10 === 0 ? `:l${i}` : `INFO line ${i}`);
    await client.open(many, lines.join("\n"));
    const near = await client.request("textDocument/completion",
                                      { textDocument: { uri: many }, position: position(99999, 2) });
    assert.ok(near.items.length > 0);
    assert.equal(await client.stop(), 0);
}

// Bytes that no client library would send: malformed JSON, a header without a length,
// and an exit without a shutdown.
async function rawBytes() {
    const server = childProcess.spawn(cvls, ["--stdio"], { stdio: ["pipe", "pipe", "inherit"] });
    let output = "";
    server.stdout.on("data", (data) => { output += data.toString("latin1"); });
    const frame = (body) => Buffer.concat([Buffer.from(`Content-Length: ${body.length}\r\n\r\n`), body]);
    server.stdin.write(frame(Buffer.from("{\"jsonrpc\": \"2.0\", \"id\": 1, \"method\": ")));
    server.stdin.write(frame(Buffer.from([0x7b, 0xff, 0xfe, 0x7d])));
    server.stdin.write(Buffer.from("X-Nothing: 1\r\n\r\n"));
    server.stdin.write(frame(Buffer.from("{\"jsonrpc\":\"2.0\",\"id\":2,\"method\":\"shutdown\"}")));
    server.stdin.write(frame(Buffer.from("{\"jsonrpc\":\"2.0\",\"id\":3,\"method\":\"initialize\",\"params\":{}}")));
    server.stdin.write(frame(Buffer.from("{\"jsonrpc\":\"2.0\",\"method\":\"exit\"}")));
    const code = await new Promise((resolve) => server.on("exit", resolve));
    assert.equal((output.match(/"code":-32700/g) || []).length, 3, output);
    assert.match(output, /"code":-32002[^}]*\},"id":2/);
    assert.equal(code, 1);
}

// The scripts of the examples and of the script cases, as editors would open them: those
// that are UTF-8 without carriage returns.
function scripts() {
    const found = [];
    const walk = (dir, take) => {
        for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
            const full = path.join(dir, entry.name);
            if (entry.isDirectory()) walk(full, take);
            else take(full);
        }
    };
    walk(path.join(repository, "examples"), (file) => {
        if (file.endsWith(".cvs")) found.push([file, fs.readFileSync(file)]);
    });
    walk(path.join(repository, "tests", "scripts"), (file) => {
        if (!file.endsWith(".case")) return;
        const lines = fs.readFileSync(file, "latin1").split("\n");
        const end = lines.findIndex((line) => line.startsWith("---- "));
        const body = lines.slice(0, end < 0 ? lines.length : end);
        if (body.length === 0) return;
        const name = path.join(temp, path.relative(repository, file).replace(/[\\/]/g, "_") + ".cvs");
        const bytes = Buffer.from(body.join("\n") + "\n", "latin1");
        fs.writeFileSync(name, bytes);
        found.push([name, bytes]);
    });
    return found.filter(([, bytes]) => !bytes.includes(13) &&
                                       Buffer.from(bytes.toString("utf8")).equals(bytes));
}

async function sameAsCvpack() {
    const files = scripts();
    const checked = childProcess.spawnSync(cvpack, ["check", ...files.map(([file]) => file)],
                                           { encoding: "utf8", maxBuffer: 1 << 26 });
    const expected = new Map(files.map(([file]) => [file, []]));
    for (const line of checked.stdout.split("\n")) {
        const match = /^(.*):(\d+):(\d+): (error|warning): (.*)$/.exec(line);
        if (match) expected.get(match[1]).push(`${match[2]}:${match[3]} ${match[4]}: ${match[5]}`);
    }
    const client = start();
    await client.initialize();
    for (const [file, bytes] of files) {
        const uri = "file://" + file;
        const diagnostics = await client.open(uri, bytes.toString("utf8"));
        const got = diagnostics.map((d) => `${d.range.start.line + 1}:${d.range.start.character + 1} ` +
                                           `${d.severity === 1 ? "error" : "warning"}: ${d.message}`);
        assert.deepEqual(got, expected.get(file), file);
        client.connection.sendNotification(protocol.DidCloseTextDocumentNotification.type,
                                           { textDocument: { uri } });
    }
    assert.equal(await client.stop(), 0);
    return files.length;
}

(async () => {
    try {
        await requests();
        await rawBytes();
        const count = await sameAsCvpack();
        console.log(`cvls: requests, raw bytes and ${count} scripts as cvpack check finds them`);
    } finally {
        fs.rmSync(temp, { recursive: true, force: true });
    }
})().catch((error) => {
    console.error(error);
    process.exit(1);
});
