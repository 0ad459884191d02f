// The TextMate grammar of editors/vscode tokenised by the tokenizer of VS Code itself
// (vscode-textmate on the Oniguruma engine): each case is a script, a piece of one of its
// lines, and the scope that piece must get, or must not get.
//
//   node grammar_test.js GRAMMAR.json
"use strict";
require("./packages");
const assert = require("assert/strict");
const fs = require("fs");
const path = require("path");
const textmate = require("vscode-textmate");
const oniguruma = require("vscode-oniguruma");

const grammarPath = process.argv[2];
const create = "DIALOG CREATE,T,-1,0,200,100,";

// [script lines, line index, piece, scope that must be there ("!scope": must not)]
const cases = [
    [["INFO hello"], 0, "INFO", "keyword.other.command"],
    [["  INFO hello"], 0, "INFO", "keyword.other.command"],
    // A tab belongs to the command word: the line selects nothing (run-time error 1).
    [["\tINFO hello"], 0, "INFO", "!keyword.other.command"],
    [["\tINFO hello"], 0, "INFO", "invalid.illegal"],
    [["\tREM note"], 0, "REM", "!comment.line"],
    [["INFO\thello"], 0, "INFO", "!keyword.other.command"],
    // Items only where DIALOG CREATE reads them: behind its title and numbers, and in the
    // lines its "-" continues it to.
    [[create + "BUTTON(b;1;1;50;20;OK)"], 0, "BUTTON", "entity.name.type.item"],
    [[create + "-", "LIST(l;1;1;50;50)"], 1, "LIST", "entity.name.type.item"],
    [["LIST(l;1;1;50;50)"], 0, "LIST", "!entity.name.type.item"],
    [[create + "BUTTON(b;1;1;50;20;OK)", "LIST(l;1;1;50;50)"], 1, "LIST",
     "!entity.name.type.item"],
    [["LIST 1,ADD,BUTTON(x)"], 0, "BUTTON", "!entity.name.type.item"],
    // "|" and ";" are plain text outside an item's parameters.
    [["INFO a|b"], 0, "|", "!punctuation.separator"],
    [["INFO a;b"], 0, ";", "!punctuation.separator"],
    [["INFO a,b"], 0, ",", "punctuation.separator"],
    [[create + "BUTTON(b;1;1;50;20;OK)"], 0, ";", "punctuation.separator"],
    [[create + "POPUP(Open|Save)"], 0, "|", "punctuation.separator"],
    // Only %1 to %9 and %A to %Z can be set (%0 = x is error 5).
    [["%A = 1"], 0, "=", "keyword.operator.assignment"],
    [["%0 = x"], 0, "=", "!keyword.operator.assignment"],
    // The words a command or an item reads, and only where it reads them.
    [["WAIT EVENT"], 0, "EVENT", "support.constant"],
    [["WAIT EVENT, 5"], 0, "EVENT", "support.constant"],
    [["INFO EVENT"], 0, "EVENT", "!support.constant"],
    [[create + "COMBO(c;1;1;50;50;;LIST;SORTED;EXIT)"], 0, "SORTED", "constant.language.item-word"],
    [[create + "COMBO(c;1;1;50;50;;LIST;SORTED;EXIT)"], 0, ";LIST", "constant.language.item-word"],
    [[create + "COMBO(c;1;1;50;50;;LIST;SORTED;EXIT)"], 0, "EXIT", "constant.language.item-word"],
    [[create + "EDIT(e;1;1;50;20;;PASSWORD)"], 0, "PASSWORD", "constant.language.item-word"],
    [[create + "BITMAP(p;1;1;50;50;a.bmp;CLICK;HAND)"], 0, "HAND", "constant.language.item-word"],
    [[create + "BUTTON(b;1;1;50;20;OK;HAND)"], 0, "HAND", "!constant.language.item-word"],
    [[create + "TEXT(t;1;1;50;20;CLICK)"], 0, "CLICK", "!constant.language.item-word"],
    [[create + "DLGTYPE(ONTOP;NOMIN)"], 0, "ONTOP", "constant.language.item-word"],
];

async function tokenizer() {
    const wasm = fs.readFileSync(path.join(path.dirname(require.resolve("vscode-oniguruma")),
                                           "onig.wasm")).buffer;
    await oniguruma.loadWASM(wasm);
    const registry = new textmate.Registry({
        onigLib: Promise.resolve({
            createOnigScanner: (patterns) => new oniguruma.OnigScanner(patterns),
            createOnigString: (text) => new oniguruma.OnigString(text),
        }),
        loadGrammar: async () => textmate.parseRawGrammar(fs.readFileSync(grammarPath, "utf8"),
                                                          grammarPath),
    });
    return registry.loadGrammar("source.corvane");
}

// The scopes of the token where the piece begins (a leading ";" of the piece is skipped).
function scopesAt(grammar, lines, index, piece) {
    let state = textmate.INITIAL;
    let tokens;
    for (let i = 0; i <= index; ++i) {
        const result = grammar.tokenizeLine(lines[i], state);
        state = result.ruleStack;
        tokens = result.tokens;
    }
    const at = lines[index].indexOf(piece) + (piece.length > 1 && piece[0] === ";" ? 1 : 0);
    assert.ok(at >= 0, `${piece} is not in ${lines[index]}`);
    const token = tokens.find((t) => t.startIndex <= at && at < t.endIndex);
    return token.scopes;
}

(async () => {
    const grammar = await tokenizer();
    const failures = [];
    for (const [lines, index, piece, wanted] of cases) {
        const scopes = scopesAt(grammar, lines, index, piece);
        const absent = wanted.startsWith("!");
        const scope = absent ? wanted.slice(1) : wanted;
        const has = scopes.some((s) => s.startsWith(scope));
        if (has === absent) {
            failures.push(`${JSON.stringify(lines)} line ${index + 1}, ${JSON.stringify(piece)}: ` +
                          `${absent ? "must not be" : "must be"} ${scope}, has ${scopes.join(" ")}`);
        }
    }
    if (failures.length > 0) {
        console.error(failures.join("\n"));
        process.exit(1);
    }
    console.log("grammar: every piece has its scope");
})().catch((error) => {
    console.error(error);
    process.exit(1);
});
