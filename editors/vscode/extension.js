// The Corvane extension: starts the language server cvls for .cvs files, and offers the
// tasks cvpack build, run and check for the script in the editor, whose findings the
// problem matcher $cvpack reads. A debugger type joins here as a "debuggers" contribution.
"use strict";
const vscode = require("vscode");
const { LanguageClient } = require("vscode-languageclient/node");

let client;

function cvpackTask(command, script, definition) {
    const cvpack = vscode.workspace.getConfiguration("corvane").get("cvpack.path", "cvpack");
    const task = new vscode.Task(definition || { type: "cvpack", command, script },
                                 vscode.TaskScope.Workspace, `${command} ${script}`, "cvpack",
                                 new vscode.ProcessExecution(cvpack, [command, script]),
                                 ["$cvpack"]);
    task.group = command === "build" ? vscode.TaskGroup.Build : undefined;
    return task;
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
}

function deactivate() {
    return client ? client.stop() : undefined;
}

module.exports = { activate, deactivate };
