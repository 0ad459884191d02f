// Other windows as scripts see them: the operation words of WINDOW, the window names, the
// letters of the window functions, POSITION's rules, clicks and keystroke texts, as tables
// against a fake desktop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interp/interpreter.h"
#include "keywords/language.h"
#include "support/recording_ports.h"
#include "system/keystrokes.h"

namespace corvane {
namespace {

// Parts are joined with "; " and an empty list gives "", which is how the tables below write that
// nothing was done.
std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts)
        out += (out.empty() ? "" : "; ") + part;
    return out;
}

// The tests share one pattern: run script lines against the fake desktop, then compare its log,
// its key events and the script variables with text.
class WindowControl : public ::testing::Test {
protected:
    // The third value is the parent window, so 2, 3, 4 and 5 form one chain: "Frame" holds the
    // MDIClient, which holds "Doc1", which holds "Deep". Window 7 keeps the default rectangle,
    // whose corner at 100,50 and size of 400 by 300 go into the expected numbers below.
    WindowControl() {
        auto& windows = ports.desktop.windows;
        windows[1] = {"Untitled - Notepad", "Notepad"};
        windows[2] = {"Frame", "FrameClass"};
        windows[3] = {"", "MDIClient", 2};
        windows[4] = {"Doc1", "DocClass", 3};
        windows[5] = {"Deep", "Edit", 4};
        // The class name is longer than the 127 characters that @WINCLASS gives back.
        windows[6] = {"Long", std::string(200, 'k')};
        windows[7] = {"Target", "TargetClass"};
        windows[8] = {"Small", "SmallClass"};
        // State 2 is minimised, which makes ACTIVATE restore this window.
        windows[8].showState = 2;
    }

    // Runs the lines as a script; the run error it ended with.
    int Run(std::vector<std::string> lines) {
        // Only the lines and the position are set anew. Variables live on from one run to the
        // next, and tests rely on that when they set %H or read %B around a run.
        in.ScriptLines = std::move(lines);
        in.CurrentLine = 0;
        in.RunLines();
        return in.RunError;
    }
    // The value of %A after running %A = value.
    std::string Value(const std::string& value) {
        Run({"%A = " + value});
        return *in.VariableSlot('A');
    }

    // Must stay above the interpreter: members are built in the order of declaration, and the
    // interpreter is built from these ports.
    testing::RecordingPorts ports;
    Interpreter in{ports.ports, ScriptLanguage()};
};

TEST_F(WindowControl, OperationWordsByThePackedRule) {
    struct Case {
        const char* word;
        const char* log;  // what was done to window 7 ("" for nothing)
        int error;
    };
    // Each word is run with the arguments "Target, 5, 6". For P they are top and left, so the
    // window goes to left 6, top 5 and keeps its size. For a click they are x and y inside the
    // window: x is 100 + 5 = 105, and 105 * 64 = 6720 in mouse units, which fits a screen 1024
    // wide. One letter more can change the operation: CL closes, CLI clicks, and C alone is error
    // 14.
    const Case cases[] = {
        {"A", "foreground 7", 0},
        {"activate", "foreground 7", 0},
        {"M", "show 7 maximized", 0},
        {"IC", "show 7 minimized", 0},
        {"NO", "show 7 normal", 0},
        {"P", "place 7 6,5,406,305", 0},
        {"ONT", "topmost 7", 0},
        {"ONTOP", "topmost 7", 0},
        {"CL", "close 7", 0},
        {"SE", "foreground 7", 0},
        {"H", "show 7 hide", 0},
        {"SET", "text 7 5", 0},
        {"RC", "foreground 7; mouse 6720,4779; right down; right up", 0},
        {"CLI", "foreground 7; mouse 6720,4779; left down; left up", 0},
        {"click", "foreground 7; mouse 6720,4779; left down; left up", 0},
        {"TOP", "", 14},
        {"ON", "", 14},
        {"C", "", 14},
        {"I", "", 14},
        {"N", "", 14},
        {"O", "", 14},
        {"R", "", 14},
        {"S", "", 14},
        {"TEXT", "", 14},
        {"MINIMIZE", "", 14},
        {"RESTORE", "", 14},
        {"SHOW", "", 14},
    };
    for (const Case& c : cases) {
        ports.desktop.log.clear();
        // The rows find the window by its title and depend on its default rectangle, and a row may
        // move, close or retitle it, so each starts with a new one.
        ports.desktop.windows[7] = {"Target", "TargetClass"};
        EXPECT_EQ(Run({std::string("WINDOW ") + c.word + ", Target, 5, 6"}), c.error) << c.word;
        EXPECT_EQ(Joined(ports.desktop.log), c.log) << c.word;
    }
}

TEST_F(WindowControl, MissingArgumentsAndWindows) {
    EXPECT_EQ(Run({"WINDOW ACTIVATE"}), 2);
    EXPECT_EQ(Run({"WINDOW , Target"}), 2);
    EXPECT_EQ(Run({"WINDOW SEND, Target"}), 2);
    EXPECT_EQ(Run({"WINDOW CLICK, Target, 5"}), 2);
    // The missing argument is found before the window is touched; a complete SEND or CLICK would
    // have logged "foreground 7".
    EXPECT_TRUE(ports.desktop.log.empty());
    // A missing window: OK false where the operation reports it, no error.
    EXPECT_EQ(
        Run({"WINDOW MAXIMIZE, Nowhere", "%A = @OK()", "WINDOW SEND, Nowhere, x", "%B = @OK()"}),
        0);
    EXPECT_EQ(*in.VariableSlot('A'), "");
    EXPECT_EQ(*in.VariableSlot('B'), "");
    EXPECT_TRUE(ports.desktop.keys.empty());
    // A coordinate that is not a number clicks nothing.
    EXPECT_EQ(Run({"WINDOW CLICK, Target, x, 5", "WINDOW RCLICK, Target, 5, -"}), 0);
    // Not even the activation that comes before a click has happened.
    EXPECT_TRUE(ports.desktop.log.empty());
    // ACTIVATE restores a minimised window instead of bringing it forward.
    Run({"WINDOW ACTIVATE, Small"});
    EXPECT_EQ(Joined(ports.desktop.log), "show 8 restore");
}

// A window number such as %4 is passed through a variable, because "%4" written in the script
// would itself be read as a variable. The four values stand for an existing window, a number
// without a window, no number, and zero.
TEST_F(WindowControl, WindowNames) {
    *in.VariableSlot('H') = "%4";
    *in.VariableSlot('M') = "%99";
    *in.VariableSlot('X') = "%abc";
    *in.VariableSlot('Z') = "%0";
    struct Case {
        const char* call;
        const char* result;
    };
    // A title must match whole but without case, and "#" looks for a class. With two arguments the
    // second names a window at any depth below the first, as "Deep" is, and there case counts:
    // "doc1" does not find "Doc1". An empty second argument gives the first window itself.
    const Case cases[] = {
        {"@WINEXISTS(#Notepad)", "%1"},
        {"@WINEXISTS(Untitled - Notepad)", "%1"},
        {"@WINEXISTS(UNTITLED - notepad)", "%1"},
        {"@WINEXISTS(Untitled)", ""},
        {"@WINEXISTS()", ""},
        {"@WINEXISTS(#)", ""},
        {"@WINEXISTS(%H)", "%4"},
        {"@WINEXISTS(%M)", ""},
        {"@WINEXISTS(%X)", ""},
        {"@WINEXISTS(%Z)", ""},
        {"@WINEXISTS(Frame, Doc1)", "%4"},
        {"@WINEXISTS(Frame, doc1)", ""},
        {"@WINEXISTS(Frame, Deep)", "%5"},
        {"@WINEXISTS(Frame, Doc)", ""},
        {"@WINEXISTS(Untitled - Notepad, Doc1)", ""},
        {"@WINEXISTS(Nowhere, Doc1)", ""},
        {"@WINEXISTS(Frame,)", "%2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Value(c.call), c.result) << c.call;
    }
}

TEST_F(WindowControl, DescriptionAndGeometryLetters) {
    ports.desktop.foreground = 1;
    struct Case {
        const char* call;
        std::string result;
        const char* ok;  // @OK() after the call
    };
    // The parts come in the order of the letters, joined with "|": "hw" gives height, then width.
    // @WINACTIVE skips a letter it does not know, such as X, while @WINPOS ends with error 13.
    // @WINTEXT of a missing window leaves OK true, unlike @WINPOS.
    const Case cases[] = {
        {"@WINACTIVE()", "Untitled - Notepad", "1"},
        {"@WINACTIVE(NC)", "Untitled - Notepad|Notepad", "1"},
        {"@WINACTIVE(i)", "1", "1"},
        {"@WINACTIVE(IXN)", "1|Untitled - Notepad", "1"},
        {"@WINTEXT(#Notepad)", "Untitled - Notepad", "1"},
        {"@WINCLASS(Untitled - Notepad)", "Notepad", "1"},
        {"@WINCLASS(Long)", std::string(127, 'k'), "1"},
        {"@WINTEXT(Nowhere)", "", "1"},
        {"@WINPOS(Target, LTWH)", "100|50|400|300", "1"},
        {"@WINPOS(Target, hw)", "300|400", "1"},
        {"@WINPOS(Small, S)", "2", "1"},
        {"@WINPOS(Target, S)", "1", "1"},
        {"@WINPOS(Target,)", "", ""},
        {"@WINPOS(Nowhere, LT)", "", ""},
        {"@WINATPOINT(5, 5)", "%1", "1"},
        {"@WINATPOINT(-1, 5)", "%0", "1"},
    };
    for (const Case& c : cases) {
        // Without this a row behind a failing one, such as the first @WINATPOINT, could start with
        // OK still false.
        in.NumberValid = true;
        Run({std::string("%A = ") + c.call, "%B = @OK()"});
        EXPECT_EQ(*in.VariableSlot('A'), c.result) << c.call;
        EXPECT_EQ(*in.VariableSlot('B'), c.ok) << c.call;
    }
    EXPECT_EQ(Run({"%A = @WINPOS(Target, LQ)"}), 13);
    // The letters are checked even when the window does not exist.
    EXPECT_EQ(Run({"%A = @WINPOS(Nowhere, Q)"}), 13);
    EXPECT_EQ(Run({"%A = @WINATPOINT(5, y)"}), 13);
    // The table's last row left "%0" here, so a failing call does not keep the old value.
    EXPECT_EQ(*in.VariableSlot('A'), "");
    ports.desktop.foreground = kNoWindow;
    // Without a foreground window the result is wholly empty, with no "|" left between the parts.
    EXPECT_EQ(Value("@WINACTIVE(NCI)"), "");
}

TEST_F(WindowControl, PositionRules) {
    struct Case {
        const char* values;
        const char* placed;
    };
    // The values are top, left, width and height; the log has left, top, right and bottom. With
    // "10, 20" the right edge is 20 + 400 = 420. A position of -1 or one that is no number keeps
    // the current one, an empty one counts as 0, and a size that is missing, 0 or negative keeps
    // the current size.
    const Case cases[] = {
        {"10, 20", "place 7 20,10,420,310"},
        {"-1, -1, 200, 100", "place 7 100,50,300,150"},
        {", , 200, 100", "place 7 0,0,200,100"},
        {"x, y, 0, -5", "place 7 100,50,500,350"},
        {"", "place 7 0,0,400,300"},
    };
    for (const Case& c : cases) {
        ports.desktop.log.clear();
        // The rows that keep a position or size need the known rectangle, not the one the row
        // before placed.
        ports.desktop.windows[7].rect = {100, 50, 500, 350};
        EXPECT_EQ(Run({std::string("WINDOW POSITION, Target, ") + c.values, "%A = @OK()"}), 0);
        EXPECT_EQ(Joined(ports.desktop.log), c.placed) << c.values;
        EXPECT_EQ(*in.VariableSlot('A'), "1") << c.values;
    }
    Run({"WINDOW POSITION, Nowhere, 1, 2", "%A = @OK()"});
    EXPECT_EQ(*in.VariableSlot('A'), "");
}

// A point far outside the window clicks at the nearest screen edge: the sum with the window's
// corner never overflows, and the mouse never goes off the screen.
TEST_F(WindowControl, ClickPointsClampedToTheScreen) {
    struct Case {
        const char* point;
        const char* mouse;
    };
    // The far edge is pixel 1023, and 1023 * 64 = 65472. In the last row -150 + 100 = -50 lies
    // left of the screen and becomes 0, while y is still 50 + 6.
    const Case cases[] = {
        {"2147483647, 2147483647", "mouse 65472,65451"},
        {"-2147483647, -2147483647", "mouse 0,0"},
        {"2147483647, 6", "mouse 65472,4779"},
        {"-150, 6", "mouse 0,4779"},
    };
    for (const Case& c : cases) {
        for (const char* word : {"CLICK", "RCLICK"}) {
            ports.desktop.log.clear();
            Run({std::string("WINDOW ") + word + ", Target, " + c.point});
            // The entry read next is the second, behind "foreground 7"; a shorter log must stop
            // the test here instead of being read past its end.
            ASSERT_GE(ports.desktop.log.size(), 2U) << word << " " << c.point;
            EXPECT_EQ(ports.desktop.log[1], c.mouse) << word << " " << c.point;
        }
    }
}

// Sizes that reach past the largest coordinate end there instead of wrapping round.
TEST_F(WindowControl, PositionSizesSaturate) {
    ports.desktop.windows[7].rect = {100, 50, 500, 350};
    Run({"WINDOW POSITION, Target, 2147483647, 2147483647, 2147483647, 2147483647"});
    EXPECT_EQ(Joined(ports.desktop.log), "place 7 2147483647,2147483647,2147483647,2147483647");
}

TEST_F(WindowControl, SendTypesIntoTheActivatedWindow) {
    in.KeyDelay = 0;
    Run({"WINDOW SEND, Target, a@SHIFT(b)C", "%A = @OK()"});
    EXPECT_EQ(*in.VariableSlot('A'), "1");
    EXPECT_EQ(Joined(ports.desktop.log), "foreground 7");
    // "+" is a press and "-" a release of a virtual key: 16 is Shift, 65 is A. @SHIFT(b) and a
    // capital letter give the same pattern of events.
    EXPECT_EQ(Joined(ports.desktop.keys), "+65; -65; +16; +66; -66; -16; +16; +67; -67; -16");
}

// Whatever the text presses, every key is up again when SEND returns: modifiers the text
// never releases are released last, in the reverse order of their presses.
TEST_F(WindowControl, SendLeavesNoKeyDown) {
    in.KeyDelay = 0;
    struct Case {
        std::string text;
        const char* keys;
    };
    // The first row presses Ctrl, Shift and Alt, and they come up as Alt, Shift, Ctrl. A modifier
    // pressed twice is released once, and one that the text itself released is not released again.
    const Case cases[] = {
        {"\xFC\xFA\xFE"
         "a",
         "+17; +16; +18; +65; -65; -18; -16; -17"},
        {"\xFA"
         "a\xFB",
         "+16; +65; -65; -16"},
        {"\xFE\xFE"
         "a",
         "+18; +18; +65; -65; -18"},
        {"\xFA\xFC\xFB", "+16; +17; -16; -17"},
        {"\xFB", "-16"},
        {"@", "+17; +18; +81; -81; -18; -17"},
    };
    for (const Case& c : cases) {
        ports.desktop.keys.clear();
        // Called directly, so that the control bytes and the lone "@" reach the key sender without
        // being read as script.
        EXPECT_TRUE(SendKeys(in, "Target", c.text)) << c.text;
        EXPECT_EQ(Joined(ports.desktop.keys), c.keys) << c.text;
    }
}

// A send cut short by a failing key event still releases what it had pressed.
TEST_F(WindowControl, SendCutShortReleasesItsKeys) {
    in.KeyDelay = 0;
    // Events count from 0: Ctrl is 0, Shift is 1.
    ports.desktop.failingKey = 2;  // the press of A
    EXPECT_THROW(SendKeys(in, "Target",
                          "\xFC\xFA"
                          "ab"),
                 testing::KeyEventFailed);
    // The failed press is missing from the list, yet its key is released too, ahead of the
    // modifiers; "b" is never reached.
    EXPECT_EQ(Joined(ports.desktop.keys), "+17; +16; -65; -16; -17");
}

TEST(Keystrokes, TextToKeyEvents) {
    testing::FakeDesktop layout;
    struct Case {
        std::string text;
        std::string events;
    };
    // The translator alone does not balance modifiers: "\xFE" ends with Alt down, and it is
    // SendKeys that releases what is left. A capital adds its own Shift only when none is held,
    // and a character without a key gives no events.
    const Case cases[] = {
        {"ab", "+65 -65 +66 -66"},
        {"A", "+16 +65 -65 -16"},
        {"\xFAx\xFB", "+16 +88 -88 -16"},
        {"\xFAX\xFB", "+16 +88 -88 -16"},
        {"\xFC"
         "a\xFD",
         "+17 +65 -65 -17"},
        {"\xFE", "+18"},
        {"\xFF", "-18"},
        {"@", "+17 +18 +81 -81 -18 -17"},
        {"\xFE@\xFF", "+18 +81 -81 -18"},
        {"\xE4\xEF", "+112 -112 +123 -123"},
        {"\xF0\xF1\xF2\xF3\xF4", "+36 -36 +35 -35 +38 -38 +40 -40 +37 -37"},
        {"\xF5\xF6\xF7\xF8\xF9", "+39 -39 +33 -33 +34 -34 +45 -45 +46 -46"},
        {"\r\t\x1B\b", "+13 -13 +9 -9 +27 -27 +8 -8"},
        {"~", ""},
        {"\xE3", ""},
        // SHIFT stays held after CTRL is released: no second SHIFT around the capital.
        {"\xFA\xFC\xFD"
         "A\xFB",
         "+16 +17 -17 +65 -65 -16"},
        {"\xFB"
         "A",
         "-16 +16 +65 -65 -16"},
    };
    for (const Case& c : cases) {
        // The translator remembers held modifiers between characters, so each row needs its own.
        KeystrokeTranslator translator(
            [&layout](unsigned char ch) { return layout.ScanCharacter(ch); });
        std::vector<KeyEvent> events;
        for (const char ch : c.text)
            translator.Translate(static_cast<unsigned char>(ch), events);
        std::string written;
        for (const KeyEvent& e : events)
            written += (written.empty() ? "" : " ") + std::string(e.release ? "-" : "+") +
                       std::to_string(e.virtualKey);
        EXPECT_EQ(written, c.events) << c.text;
    }
}

}  // namespace
}  // namespace corvane
