// The Corvane extension: starts the language server cvls for .cvs files, and offers the
// tasks cvpack build, run and check for the script in the editor, whose findings the
// problem matcher $cvpack reads, and the debugger type "corvane", whose adapter is cvpack dap.
"use strict";
const vscode = require("vscode");
const { LanguageClient } = require("vscode-languageclient/node");

let client;

function cvpackTask(command, script, definition) {
    const cvpack = cvpackPath();
    const task = new vscode.Task(definition || { type: "cvpack", command, script },
                                 vscode.TaskScope.Workspace, `${command} ${script}`, "cvpack",
                                 new vscode.ProcessExecution(cvpack, [command, script]),
                                 ["$cvpack"]);
    task.group = command === "build" ? vscode.TaskGroup.Build : undefined;
    return task;
}

function cvpackPath() {
    return vscode.workspace.getConfiguration("corvane").get("cvpack.path", "cvpack");
}

function activeScript() {
    const editor = vscode.window.activeTextEditor;
    return editor && editor.document.languageId === "corvane" ? editor.document.fileName : null;
}

function activate(context) {
    const server = vscode.workspace.getConfiguration("corvane").get("server.path", "cvls");
    client = new LanguageClient("corvane", "Corvane language server",
                                { command: server, args: ["--stdio"] },
                                { documentSelector: [{ language: "corvane" }] });
    client.start();
    context.subscriptions.push(vscode.tasks.registerTaskProvider("cvpack", {
        provideTasks() {
            const script = activeScript();
            return script ? ["build", "run", "check"].map((command) => cvpackTask(command, script)) : [];
        },
        resolveTask(task) {
            const script = task.definition.script || activeScript();
            return script ? cvpackTask(task.definition.command, script, task.definition) : undefined;
        },
    }));
    // The debug adapter speaks the protocol on its standard streams, as cvpack dap does.
    context.subscriptions.push(vscode.debug.registerDebugAdapterDescriptorFactory("corvane", {
        createDebugAdapterDescriptor() {
            return new vscode.DebugAdapterExecutable(cvpackPath(), ["dap"]);
        },
    }));
}

function deactivate() {
    return client ? client.stop() : undefined;
}

module.exports = { activate, deactivate };
