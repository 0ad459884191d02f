#!/usr/bin/env python3
"""Runs `cvpack check` over the scripts of all script cases and over the project's own
scripts, and looks for false alarms.

A case whose run ends without an error (exit status 0) must give no finding, unless it is
about the fault the check reports: such cases are listed below with the reason. A listed
case must give a finding, so that the list does not outlive its cases. Cases that end
with a run-time error may give any finding. Every script in the directories given with
--clean (the examples, the benchmarks) must give none.

docs/packaging.md describes the check and its findings.
"""

import argparse
import re
import subprocess
import sys
import tempfile
from pathlib import Path

import run_cases

# Cases that run cleanly but are about what the check reports.
ABOUT_THEIR_FAULT = {
    "arithmetic/numeric.case": "NUMERIC given two arguments leaves the second as text",
    "arithmetic/succ_digits.case": "SUCC given two arguments, and a call without its ')'",
    "dispatch/beep_and_play.case": "PLAY given more arguments than it reads",
    "dispatch/info_and_warn.case": "INFO and WARN show only their first argument",
    "dispatch/leading_parts_and_run_ons.case":
        "words that run on into the next keyword, EN and EX among them, and lines that only "
        "a GOTO or STOP passes over",
    "dispatch/lines_that_do_nothing.case": "END does nothing, also without an IF",
    "dispatch/stop.case": "no line runs after STOP",
    "external/built_in_names_win.case": "names that only the loaded library knows",
    "external/callback_done.case": "names that only the loaded library knows",
    "external/result_in_the_block.case": "names that only the loaded library knows",
    "flow/block_words_when_skipping.case":
        "unknown words inside a block that a false IF skips, never run",
    "flow/en_counts_as_else_when_skipped.case": "EN runs as END but counts as ELSE when skipped",
    "flow/exit_at_top_level.case": "no line runs after EXIT at top level",
    "flow/exit_restores_repeat_depth.case": "a REPEAT that its subroutine never closes",
    "flow/gosub_and_exit.case": "no line runs after EXIT at top level",
    "flow/goto_computed_and_blanks.case": "the lines a GOTO jumps over",
    "flow/goto_first_of_two_labels.case": "two labels of one name",
    "flow/goto_label_match.case": "the lines a GOTO jumps over",
    "flow/goto_long_label.case": "the lines a GOTO jumps over",
    "flow/jump_to_last_line_ends_run.case": "the lines a GOTO jumps over",
    "flow/until_in_subroutine_closes_caller_loop.case":
        "an UNTIL in a subroutine that closes its caller's REPEAT",
    "functions/missing_close_parenthesis.case": "calls without their ')'",
    "functions/missing_close_parenthesis_more.case": "calls without their ')'",
    "functions/under_read_leftovers.case": "functions given more arguments than they read",
    "lists/pointer_operations.case": "LIST SEEK without its index",
    "packaging/utf8_source_shows_in_the_code_page.case": "characters the code page lacks",
    "scanner/argument_led_by_call.case": "calls followed by more than their arguments, and a "
                                         "call without its ')'",
    "scanner/argument_splitting.case": "commands given more arguments than they read, and "
                                       "quotes never closed",
    "scanner/quoted_and_inserted_blanks_kept.case": "INFO given a second argument",
    "scanner/unread_arguments_not_scanned.case": "arguments that a command never reads",
    "strings/substr_of_itself.case": "SUBSTR given more arguments than it reads",
    "variables/assignment_forms.case": "an assignment's value cut at a comma",
    "variables/assignment_word_and_value_edges.case": "an assignment's value cut at a comma",
}

FINDING = re.compile(rb"^(.*):(\d+):(\d+): (error|warning): .+$")


def check(cvpack, target, scripts, code_page=""):
    """Runs one check over all scripts, in the code page given or cvpack's default; returns
    the findings of each, by script path, and whether the tool's exit status agrees with the
    errors it reported."""
    shown = {target.visible_path(path).encode("latin-1"): path for path in scripts}
    page = ["--codepage", code_page] if code_page else []
    result = subprocess.run(target.command(cvpack, ["check"] + page +
                                           [target.visible_path(path) for path in scripts]),
                            capture_output=True, timeout=600)
    findings = {path: [] for path in scripts}
    problems = []
    for line in run_cases.split_lines(result.stdout):
        line = line.rstrip(b"\r")
        match = FINDING.match(line)
        if match is None or match.group(1) not in shown:
            problems.append(f"not a finding: {run_cases.visible(line)}")
            continue
        findings[shown[match.group(1)]].append(line)
    any_error = any(b": error: " in line for lines in findings.values() for line in lines)
    if result.returncode != (1 if any_error else 0):
        problems.append(f"cvpack check exited with {result.returncode}")
    if result.stderr:
        problems.append("cvpack check wrote to standard error: " +
                        run_cases.visible(result.stderr))
    return findings, problems


def main():
    parser = argparse.ArgumentParser(description="Looks for false alarms of cvpack check.")
    parser.add_argument("--cvpack", required=True)
    parser.add_argument("--wine", action="store_true", help="run cvpack.exe through Wine")
    parser.add_argument("--clean", nargs="*", default=[], metavar="DIR",
                        help="directories whose .cvs scripts must give no finding")
    parser.add_argument("cases", metavar="CASES", help="the directory of the script cases")
    options = parser.parse_args()

    target = (run_cases.WineTarget if options.wine else run_cases.NativeTarget)(options.cvpack)
    cvpack = Path(options.cvpack).resolve()
    problems = []
    with tempfile.TemporaryDirectory(prefix="corvane-check-") as temp:
        scripts = {}
        for path, name in run_cases.find_cases([options.cases], None):
            case = run_cases.read_case(path, name)
            if not case.script:
                continue
            script = Path(temp) / name.replace("/", "_").replace(".case", ".cvs")
            script.write_bytes(b"".join(line + b"\n" for line in case.script))
            scripts[script] = case
        clean = [path.resolve() for directory in options.clean
                 for path in sorted(Path(directory).rglob("*.cvs"))]
        pages = {case.code_page for case in scripts.values()} | {""}
        findings, problems = {}, []
        for page in sorted(pages):
            group = [path for path, case in scripts.items() if case.code_page == page]
            found, trouble = check(cvpack, target, group + (clean if not page else []), page)
            findings.update(found)
            problems.extend(trouble)

    for script, case in scripts.items():
        found = findings[script]
        if case.name in ABOUT_THEIR_FAULT and not found:
            problems.append(f"{case.name}: listed as about its fault, but nothing is found")
        elif case.exit_status == 0 and case.name not in ABOUT_THEIR_FAULT and found:
            problems.append(f"{case.name} runs cleanly, but the check finds:")
            problems.extend("  " + run_cases.visible(line) for line in found)
    for script in clean:
        if findings[script]:
            problems.append(f"{script}:")
            problems.extend("  " + run_cases.visible(line) for line in findings[script])
    listed = set(ABOUT_THEIR_FAULT) - {case.name for case in scripts.values()}
    problems.extend(f"{name}: listed, but there is no such case" for name in sorted(listed))

    for problem in problems:
        print(problem)
    print(f"{len(scripts)} cases and {len(clean)} scripts checked, "
          f"{len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
