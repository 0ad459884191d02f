// The client libraries of the editor tests come from npm: "npm ci" in tests/editors installs
// them. A test requires this first, so that without them it says so and stops.
"use strict";
try {
    require.resolve("vscode-jsonrpc");
    require.resolve("vscode-textmate");
} catch {
    console.error("the test needs its npm packages: run \"npm ci\" in tests/editors");
    process.exit(1);
}
