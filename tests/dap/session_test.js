// Debugging sessions driven by the debug protocol's test client through cvpack dap:
//   node session_test.js CVPACK RUNTIME
// RUNTIME is zorerc, zorer (under a display, in its parity mode) or zorer.exe (under Wine).
'use strict';
const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { DebugClient } = require('@vscode/debugadapter-testsupport');

const [cvpack, runtime] = process.argv.slice(2).map((p) => path.resolve(p));
const runtimeName = path.basename(runtime).replace(/\.exe$/i, '');
// Generous: only a hung session fails on it, never a slow one that goes on.
const kPatience = 120000;

const fixture = [
  "REM the debugger's fixture",     // 1
  '%A = 1',                         // 2
  'LIST 1,CREATE',                  // 3
  'LIST 1,ADD,first',               // 4
  'LIST 1,ADD,second',              // 5
  'GOSUB Count',                    // 6
  'INFO counted %A',                // 7
  'DIALOG CREATE,Fixture,-1,0,200,100,BUTTON(go)', // 8
  ':Loop',                          // 9
  'WAIT EVENT',                     // 10
  '%E = @EVENT()',                  // 11
  'IF @EQUAL(%E,GOBUTTON)',         // 12
  '  INFO pressed',                 // 13
  '  %P = yes',                     // 14
  'END',                            // 15
  'IF @EQUAL(%E,CLOSE)',            // 16
  '  EXIT',                         // 17
  'END',                            // 18
  'GOTO Loop',                      // 19
  ':Count',                         // 20
  '%I = 0',                         // 21
  'REPEAT',                         // 22
  '  %I = @SUCC(%I)',               // 23
  'UNTIL @EQUAL(%I,5)',             // 24
  '%A = %I',                        // 25
  'EXIT',                           // 26
];

function client() {
  const env = Object.assign({}, process.env);
  if (runtimeName === 'zorer') env.ZORER_SCRIPTED_USER = '1';
  const dc = new DebugClient(cvpack, 'dap', 'corvane', { env });
  dc.defaultTimeout = kPatience;
  // DAP_VERBOSE=1 shows what the program wrote and where it stopped, to find a fault.
  if (process.env.DAP_VERBOSE) {
    dc.on('output', (e) => process.stderr.write(`[${e.body.category}] ${e.body.output}`));
    dc.on('stopped', (e) => process.stderr.write(`[stopped] ${JSON.stringify(e.body)}\n`));
  }
  return dc;
}

async function launch(dc, folder, script, extra) {
  await dc.start();
  const capabilities = await dc.initializeRequest();
  assert.ok(capabilities.body.supportsConditionalBreakpoints);
  const initialized = dc.waitForEvent('initialized');
  await dc.launchRequest(Object.assign({ program: script, runtime, cwd: folder }, extra));
  await initialized;
}

async function stopAt(dc, stopping, reason, line) {
  const event = await stopping;
  assert.strictEqual(event.body.reason, reason);
  const trace = await dc.stackTraceRequest({ threadId: 1 });
  if (line !== undefined) assert.strictEqual(trace.body.stackFrames[0].line, line);
  return { event, frames: trace.body.stackFrames };
}

async function variable(dc, scopeName, name) {
  const scopes = (await dc.scopesRequest({ frameId: 1 })).body.scopes;
  const scope = scopes.find((s) => s.name === scopeName);
  const variables = (await dc.variablesRequest({ variablesReference: scope.variablesReference })).body.variables;
  return variables.find((v) => v.name === name);
}

async function refused(request) {
  await assert.rejects(request);
}

async function sessionThroughTheScript(folder) {
  const script = path.join(folder, 'fixture.cvs');
  fs.writeFileSync(script, fixture.join('\n') + '\n');
  const dc = client();
  await launch(dc, folder, script, { scriptedUser: '' });

  const lines = (await dc.setBreakpointsRequest({
    source: { path: script },
    breakpoints: [
      { line: 1 },                                  // a REM: moves to line 2
      { line: 5, logMessage: 'A is %A,@COUNT(1) items' },
      { line: 23, hitCondition: '=3' },
      { line: 24, condition: '@EQUAL(%I,5)' },
    ],
  })).body.breakpoints;
  assert.deepStrictEqual(lines.map((b) => [b.verified, b.line]),
    [[true, 2], [true, 5], [true, 23], [true, 24]]);
  const labels = (await dc.setFunctionBreakpointsRequest({ breakpoints: [{ name: 'Count' }, { name: 'Nowhere' }] })).body.breakpoints;
  assert.deepStrictEqual(labels.map((b) => [b.verified, b.line]), [[true, 21], [false, undefined]]);
  await dc.setExceptionBreakpointsRequest({ filters: ['errors'] });
  await refused(dc.nextRequest({ threadId: 1 }));  // not started yet

  let stopping = dc.waitForEvent('stopped');
  await dc.configurationDoneRequest();
  await stopAt(dc, stopping, 'breakpoint', 2);

  // Stepping onto the logpoint logs; stepping into the GOSUB stops on the label's breakpoint.
  const logged = dc.assertOutput('console', 'A is 1,1 items');
  for (const line of [3, 4, 5, 6]) {
    stopping = dc.waitForEvent('stopped');
    await dc.nextRequest({ threadId: 1 });
    await stopAt(dc, stopping, 'step', line);
  }
  await logged;
  stopping = dc.waitForEvent('stopped');
  await dc.stepInRequest({ threadId: 1 });
  let stop = await stopAt(dc, stopping, 'function breakpoint', 21);
  assert.deepStrictEqual(stop.frames.map((f) => [f.name, f.line]), [[':Count', 21], ['(start)', 6]]);

  stopping = dc.waitForEvent('stopped');
  await dc.continueRequest({ threadId: 1 });
  await stopAt(dc, stopping, 'breakpoint', 23);
  assert.strictEqual((await variable(dc, 'Variables', '%I')).value, '2');
  const evaluations = [
    ['@SUBSTR(abcdef,2,3)', 'bc'],
    ['@COUNT(1)', '2'],
    ['I is %I', 'I is 2'],
  ];
  for (const [expression, result] of evaluations) {
    assert.strictEqual((await dc.evaluateRequest({ expression, context: 'repl' })).body.result, result);
  }
  await refused(dc.evaluateRequest({ expression: '@NOSUCH(1)', context: 'watch' }));
  const list = await variable(dc, 'Lists', 'list 1');
  const parts = (await dc.variablesRequest({ variablesReference: list.variablesReference })).body.variables;
  assert.deepStrictEqual(parts.slice(0, 2).map((v) => [v.name, v.value]), [['count', '2'], ['pointer', '0']]);
  const items = parts.find((v) => v.name === 'items');
  const page = (await dc.variablesRequest({ variablesReference: items.variablesReference, start: 1, count: 1 })).body.variables;
  assert.deepStrictEqual(page.map((v) => v.value), ['second']);
  const scopes = (await dc.scopesRequest({ frameId: 1 })).body.scopes;
  await dc.setVariableRequest({ variablesReference: scopes[0].variablesReference, name: '%I', value: '3' });
  assert.strictEqual((await variable(dc, 'Variables', '%I')).value, '3');

  stopping = dc.waitForEvent('stopped');
  await dc.continueRequest({ threadId: 1 });
  await stopAt(dc, stopping, 'breakpoint', 24);
  assert.strictEqual((await variable(dc, 'Variables', '%I')).value, '5');

  const transcript = dc.assertOutput('stdout', 'box\t64\tCorvane\tcounted 5');
  // Over the UNTIL, out of the subroutine behind its GOSUB, into the next line.
  const steps = [['nextRequest', 25], ['stepOutRequest', 7], ['stepInRequest', 8], ['nextRequest', 10]];
  for (const [request, line] of steps) {
    stopping = dc.waitForEvent('stopped');
    await dc[request]({ threadId: 1 });
    await stopAt(dc, stopping, 'step', line);
  }
  const button = await variable(dc, 'Dialog', 'go');
  const control = (await dc.variablesRequest({ variablesReference: button.variablesReference })).body.variables;
  assert.deepStrictEqual(control.map((v) => v.name), ['kind', 'text', 'value', 'state', 'position']);
  assert.strictEqual(control[0].value, 'BUTTON');

  // Stepping over WAIT runs until an event comes: a pause stops it there.
  await dc.nextRequest({ threadId: 1 });
  await refused(dc.stepInRequest({ threadId: 1 }));  // running
  await refused(dc.customRequest('frobnicate'));
  dc.outputStream.write('Content-Length: 9\r\n\r\n{"seq":}x');
  assert.strictEqual((await dc.threadsRequest()).body.threads.length, 1);
  stopping = dc.waitForEvent('stopped');
  await dc.pauseRequest({ threadId: 1 });
  stop = await stopAt(dc, stopping, 'pause', 10);
  assert.strictEqual(stop.event.body.description, 'waits for an event');

  // A button pressed while stopped: its event comes once the run goes on.
  await dc.setBreakpointsRequest({ source: { path: script }, breakpoints: [{ line: 13 }] });
  await dc.evaluateRequest({ expression: 'press go', context: 'repl' });
  stopping = dc.waitForEvent('stopped');
  await dc.continueRequest({ threadId: 1 });
  await stopAt(dc, stopping, 'breakpoint', 13);
  await transcript;
  assert.strictEqual((await variable(dc, 'Variables', '%E')).value, 'GOBUTTON');

  const terminated = dc.waitForEvent('terminated');
  await dc.terminateRequest();
  await terminated;
  await dc.stop();
}

async function sessionToAnError(folder) {
  const script = path.join(folder, 'failing.cvs');
  fs.writeFileSync(script, '%A = 1\nGOTO Nowhere\nINFO never\n');
  const dc = client();
  await launch(dc, folder, script, { args: ['first one', 'two'] });
  await dc.setExceptionBreakpointsRequest({ filters: [], filterOptions: [{ filterId: 'errors', condition: '12' }] });
  const stopping = dc.waitForEvent('stopped');
  await dc.configurationDoneRequest();
  const stop = await stopAt(dc, stopping, 'exception', 2);
  assert.match(stop.event.body.text, /error 12 at line 2 \(GOTO: no label ":Nowhere"\)/);
  assert.strictEqual((await dc.evaluateRequest({ expression: '[%1] [%2]' })).body.result, '[first one] [two]');
  const info = (await dc.exceptionInfoRequest({ threadId: 1 })).body;
  assert.strictEqual(info.exceptionId, 'error 12');
  const errorLine = dc.assertOutput('stderr', `${runtimeName}: error 12 at line 2`);
  const exited = dc.waitForEvent('exited');
  await dc.continueRequest({ threadId: 1 });
  await errorLine;
  assert.strictEqual((await exited).body.exitCode, 12);
  await dc.stop();
}

(async () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'corvane-dap-'));
  try {
    await sessionThroughTheScript(folder);
    await sessionToAnError(folder);
    console.log(`dap sessions with ${path.basename(runtime)}: passed`);
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
