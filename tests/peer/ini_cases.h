/*
 * Pairs small INI files with one read or write each and the bytes that must come out. A runner
 * such as ini_peer.cpp puts `before` into a fresh file, or leaves the path without one, makes the
 * call that `action` selects with `section`, `key` and `text`, and compares the result byte for
 * byte with `expected`. Rows share no state, so a new one can go anywhere. The table needs no
 * Windows header, which lets the same rows compile on both systems.
 */
#pragma once
// INI files and what the Windows profile services make of them: for each file, one read
// (GetPrivateProfileString) or one write (WritePrivateProfileString) and its outcome, as
// Wine's profile services gave it. The INI engine of the Linux runtime is held to the table
// by the unit tests, and ini_peer.exe holds the Windows services to it under Wine, so that
// an INI file shared by both systems reads the same on both. The program's code page is
// Windows-1252.
#include <optional>
#include <string_view>

namespace corvane::ini_peer {

using namespace std::string_view_literals;

// Selects the call and with it the meaning of `text` and `expected`. For Read the peer program
// returns what the service put into a buffer of 256 bytes, so with its closing NUL an expected
// value can have at most 255. For Write it flushes the service's cache before it reads the file
// back, as the bytes on disk could otherwise still be the old ones.
enum class IniAction { Read, Write };

// Rows fill this aggregate by position, and the last four fields have the same type: a swapped
// section and key still compile and can show only as a differing outcome. The views own nothing;
// they point into string literals, which live as long as the program.
struct IniCase {
    // A plain C string because the peer program prints it with %s. It is the only label of a
    // differing row in that output, so it should be distinct. The file name comes from the row's
    // position instead: the first row uses case1.ini.
    const char* name;
    // No value and an empty view are different starts: with nullopt no file is created, while ""sv
    // makes a file of zero bytes. The sv suffix matters because it keeps the literal's full
    // length: "[A]\r\nk=v\x00w\r\nj=2\r\n" has its NUL at offset 8, and a view made from a plain
    // char pointer would end there and lose the line of j.
    std::optional<std::string_view> before;  // the file's bytes; nothing: there is no file
    IniAction action;
    // Given in bytes of the code page whatever the file's encoding: "\xC9" finds the header that a
    // UTF-8 file spells "[\xC3\x89]". Blanks around the name are dropped and ASCII letters match
    // in either case, so " A " and "a" both find [A], but "caf\xE9" does not find "[CAF\xC9]". Of
    // two headers with the same name the first counts. A write that finds no such header adds the
    // section at the end of the file.
    std::string_view section;
    // Matched like the section name, up to the next header. The first line of that name decides,
    // even without an equals sign: with "k" above "k=2" a read of k gives the default, not 2. A
    // write that finds the key keeps the file's spelling, so writing KEY turns "Key=old" into
    // "Key=new". Otherwise the new line follows the section's last entry, and the blank lines that
    // stood there go.
    std::string_view key;
    // A read's default loses its trailing spaces first and then one pair of matching quotes around
    // the rest. The default "d" " ends in a quote, so no space goes; without the outer quotes d"
    // remains, followed by the blank that stood inside them. Leading spaces and a trailing tab
    // stay. A written value is trimmed at the other end: "\tv\t " is stored as "v\t ".
    std::string_view text;      // the default of a read, the value of a write
    // A write that changes something writes all lines anew, so this holds the whole file: LF or CR
    // line ends become CR LF, and "  k  =  v w  " becomes "k=v w". Writing the value already there
    // leaves every byte alone, even blank lines and LF ends. Quotes count in that comparison: v
    // written over "\"v\"" is a change. Mark and encoding stay, so a written \xE9 becomes \xC3\xA9
    // in a UTF-8 file.
    std::string_view expected;  // the value read, or the file's bytes after the write
};

// Some literals are cut in two because a hex escape takes in all hex digits that follow: without
// the cut, the A after "\x00" would become part of the escape. The same holds for a, b, c, f and
// 1. In UTF-16 rows an ASCII character has its NUL behind it in little-endian files and before it
// in big-endian ones. A value's characters that the page lacks read as question marks, one for
// three UTF-8 bytes and two for four, yet the last two rows require that such names do not match
// "?".
inline constexpr IniCase kIniCases[] = {
    {"a key that begins with a semicolon", "[A]\r\n;a=1\r\n"sv, IniAction::Read, "A"sv, ";a"sv,
     "d"sv, "1"sv},
    {"a comment is no line of the key after it", "[A]\r\n;a=1\r\n"sv, IniAction::Read, "A"sv, "a"sv,
     "d"sv, "d"sv},
    {"a comment without equals sign has no value", "[A]\r\n;c\r\n"sv, IniAction::Read, "A"sv,
     ";c"sv, "d"sv, "d"sv},
    {"UTF-8 with its mark", "\xEF\xBB\xBF[A]\r\nk=caf\xC3\xA9\r\n"sv, IniAction::Read, "A"sv, "k"sv,
     "d"sv, "caf\xE9"sv},
    {"UTF-8 characters the page lacks",
     "\xEF\xBB\xBF[A]\r\nk=\xE2\x82\xAC \xE4\xB8\xAD \xF0\x9F\x98\x80\r\n"sv, IniAction::Read,
     "A"sv, "k"sv, "d"sv, "\x80 ? ??"sv},
    {"UTF-8 names", "\xEF\xBB\xBF[\xC3\x89]\r\nk=1\r\n"sv, IniAction::Read, "\xC9"sv, "k"sv, "d"sv,
     "1"sv},
    {"UTF-16 little-endian",
     "\xFF\xFE[\x00"
     "A\x00]\x00\r\x00\n\x00k\x00=\x00"
     "c\x00"
     "a\x00"
     "f\x00\xE9\x00\r\x00\n\x00"sv,
     IniAction::Read, "A"sv, "k"sv, "d"sv, "caf\xE9"sv},
    {"UTF-16 characters the page lacks",
     "\xFF\xFE[\x00"
     "A\x00]\x00\r\x00\n\x00k\x00=\x00\xAC -N=\xD8\x00\xDE\r\x00\n\x00"sv,
     IniAction::Read, "A"sv, "k"sv, "d"sv, "\x80???"sv},
    {"UTF-16 big-endian",
     "\xFE\xFF\x00[\x00"
     "A\x00]\x00\r\x00\n\x00k\x00=\x00v\x00\r\x00\n"sv,
     IniAction::Read, "A"sv, "k"sv, "d"sv, "v"sv},
    {"UTF-16 without its mark",
     "[\x00"
     "A\x00]\x00\r\x00\n\x00k\x00=\x00v\x00\r\x00\n\x00"sv,
     IniAction::Read, "A"sv, "k"sv, "d"sv, "d"sv},
    {"a second mark", "\xEF\xBB\xBF\xEF\xBB\xBF[A]\r\nk=v\r\n"sv, IniAction::Read, "A"sv, "k"sv,
     "d"sv, "d"sv},
    {"a header without its bracket", "[A\r\nk=v\r\n"sv, IniAction::Read, "A"sv, "k"sv, "d"sv,
     "d"sv},
    {"a line without bracket stays in the section above", "[B]\r\n[A\r\nk=v\r\n"sv, IniAction::Read,
     "B"sv, "k"sv, "d"sv, "v"sv},
    {"a header's name ends at its last bracket", "[a]b]\r\nk=v\r\n"sv, IniAction::Read, "a]b"sv,
     "k"sv, "d"sv, "v"sv},
    {"a header's name does not end at its first bracket", "[a]b]\r\nk=v\r\n"sv, IniAction::Read,
     "a"sv, "k"sv, "d"sv, "d"sv},
    {"text behind a header", "[A] ; c\r\nk=v\r\n"sv, IniAction::Read, "A"sv, "k"sv, "d"sv, "v"sv},
    {"a NUL ends the value", "[A]\r\nk=v\x00w\r\nj=2\r\n"sv, IniAction::Read, "A"sv, "k"sv, "d"sv,
     "v"sv},
    {"the line after a NUL", "[A]\r\nk=v\x00w\r\nj=2\r\n"sv, IniAction::Read, "A"sv, "j"sv, "d"sv,
     "2"sv},
    {"a NUL after a blank", "[A]\r\nk=v \x00w\r\n"sv, IniAction::Read, "A"sv, "k"sv, "d"sv, "v "sv},
    {"a default loses its trailing spaces", "[A]\r\n"sv, IniAction::Read, "A"sv, "k"sv, "def  "sv,
     "def"sv},
    {"a default keeps its leading spaces", "[A]\r\n"sv, IniAction::Read, "A"sv, "k"sv, "  def"sv,
     "  def"sv},
    {"a default keeps a trailing tab", "[A]\r\n"sv, IniAction::Read, "A"sv, "k"sv, "d\t"sv,
     "d\t"sv},
    {"a default loses its double quotes", "[A]\r\n"sv, IniAction::Read, "A"sv, "k"sv, "\"def\""sv,
     "def"sv},
    {"a default loses its single quotes", "[A]\r\n"sv, IniAction::Read, "A"sv, "k"sv, "'def'"sv,
     "def"sv},
    {"a default keeps a lone quote", "[A]\r\n"sv, IniAction::Read, "A"sv, "k"sv, "\"def"sv,
     "\"def"sv},
    {"a default of two quotes", "[A]\r\n"sv, IniAction::Read, "A"sv, "k"sv, "\"\""sv, ""sv},
    {"a default's quotes after its spaces", "[A]\r\n"sv, IniAction::Read, "A"sv, "k"sv,
     "\"d\" \""sv, "d\" "sv},
    {"a missing file gives the default", std::nullopt, IniAction::Read, "A"sv, "k"sv, "\"d\" "sv,
     "d"sv},
    {"a value loses its quotes after its blanks", "[A]\r\nk=\"v\"  \r\n"sv, IniAction::Read, "A"sv,
     "k"sv, "d"sv, "v"sv},
    {"a value keeps a lone quote", "[A]\r\nk=  \"v\r\n"sv, IniAction::Read, "A"sv, "k"sv, "d"sv,
     "\"v"sv},
    {"a value loses its single quotes", "[A]\r\nk='v'\r\n"sv, IniAction::Read, "A"sv, "k"sv, "d"sv,
     "v"sv},
    {"a value loses only its outer quotes", "[A]\r\nk=\"a\"b\"\r\n"sv, IniAction::Read, "A"sv,
     "k"sv, "d"sv, "a\"b"sv},
    {"blanks inside quotes stay", "[A]\r\nk=\"  v  \"\r\n"sv, IniAction::Read, "A"sv, "k"sv, "d"sv,
     "  v  "sv},
    {"blanks around names and values", "  [ A ]  \r\n  k  =  v w  \r\n"sv, IniAction::Read, "A"sv,
     "k"sv, "d"sv, "v w"sv},
    {"vertical tab and form feed are blanks", "[A]\r\n\x0Bk=v\x0C\r\n"sv, IniAction::Read, "A"sv,
     "k"sv, "d"sv, "v"sv},
    {"a no-break space is no blank", "[A]\r\nk=v\xA0\r\n"sv, IniAction::Read, "A"sv, "k"sv, "d"sv,
     "v\xA0"sv},
    {"Ctrl-Z is a blank", "[A]\r\nk=v\x1A\r\n"sv, IniAction::Read, "A"sv, "k"sv, "d"sv, "v"sv},
    {"Ctrl-Z inside a value stays",
     "[A]\r\nk=a\x1A"
     "b\r\n"sv,
     IniAction::Read, "A"sv, "k"sv, "d"sv,
     "a\x1A"
     "b"sv},
    {"the names looked up lose their blanks", "[A]\r\nk=v\r\n"sv, IniAction::Read, " A "sv,
     " k\t"sv, "d"sv, "v"sv},
    {"names without case", "[A]\r\nk=v\r\n"sv, IniAction::Read, "a"sv, "K"sv, "d"sv, "v"sv},
    {"only ASCII letters have a case", "[CAF\xC9]\r\nk=v\r\n"sv, IniAction::Read, "caf\xE9"sv,
     "k"sv, "d"sv, "d"sv},
    {"blanks inside a name count", "[A]\r\na b=1\r\n"sv, IniAction::Read, "A"sv, "a  b"sv, "d"sv,
     "d"sv},
    {"a key without equals sign", "[A]\r\nk\r\n"sv, IniAction::Read, "A"sv, "k"sv, "d"sv, "d"sv},
    {"the first line of a key counts, even without value", "[A]\r\nk\r\nk=2\r\n"sv, IniAction::Read,
     "A"sv, "k"sv, "d"sv, "d"sv},
    {"the first of two values", "[A]\r\nk=1\r\nk=2\r\n"sv, IniAction::Read, "A"sv, "k"sv, "d"sv,
     "1"sv},
    {"only the first section of a name", "[A]\r\nx=1\r\n[A]\r\nk=2\r\n"sv, IniAction::Read, "A"sv,
     "k"sv, "d"sv, "d"sv},
    {"lines before the first header", "k=v\r\n[A]\r\n"sv, IniAction::Read, "A"sv, "k"sv, "d"sv,
     "d"sv},
    {"lines ending with CR", "[A]\rk=v\r"sv, IniAction::Read, "A"sv, "k"sv, "d"sv, "v"sv},
    {"lines ending with LF CR", "[A]\n\rk=v\n\r"sv, IniAction::Read, "A"sv, "k"sv, "d"sv, "v"sv},
    {"an empty value", "[A]\r\nk=\r\n"sv, IniAction::Read, "A"sv, "k"sv, "d"sv, ""sv},
    {"a value holding equals signs", "[A]\r\nk==v\r\n"sv, IniAction::Read, "A"sv, "k"sv, "d"sv,
     "=v"sv},
    {"bytes the page leaves undefined", "[A]\r\nk=\xE9\x81\r\n"sv, IniAction::Read, "A"sv, "k"sv,
     "d"sv, "\xE9\x81"sv},
    {"a new key in a file of CR lines", "[A]\rx=1\r"sv, IniAction::Write, "A"sv, "k"sv, "v"sv,
     "[A]\r\nx=1\r\nk=v\r\n"sv},
    {"a new key in a file of LF lines", "[A]\nx=1\n"sv, IniAction::Write, "A"sv, "k"sv, "v"sv,
     "[A]\r\nx=1\r\nk=v\r\n"sv},
    {"a new value in a file of LF lines", "[A]\nx=1\n"sv, IniAction::Write, "A"sv, "x"sv, "2"sv,
     "[A]\r\nx=2\r\n"sv},
    {"a new key in the last section", "[A]\nx=1\n[B]\ny=1\n"sv, IniAction::Write, "B"sv, "k"sv,
     "v"sv, "[A]\r\nx=1\r\n[B]\r\ny=1\r\nk=v\r\n"sv},
    {"a written value loses its leading blanks", "[A]\r\nx=1\r\n"sv, IniAction::Write, "A"sv, "k"sv,
     "  v"sv, "[A]\r\nx=1\r\nk=v\r\n"sv},
    {"a written value keeps its trailing blanks", "[A]\r\nx=1\r\n"sv, IniAction::Write, "A"sv,
     "k"sv, "\tv\t "sv, "[A]\r\nx=1\r\nk=v\t \r\n"sv},
    {"a value of blanks", "[A]\r\nk=v\r\n"sv, IniAction::Write, "A"sv, "k"sv, "  "sv,
     "[A]\r\nk=\r\n"sv},
    {"blank lines after a section go", "[A]\r\nx=1\r\n\r\n\r\n[B]\r\ny=2\r\n"sv, IniAction::Write,
     "A"sv, "k"sv, "v"sv, "[A]\r\nx=1\r\nk=v\r\n[B]\r\ny=2\r\n"sv},
    {"blank lines at the end go", "[A]\r\nx=1\r\n\r\n\r\n"sv, IniAction::Write, "B"sv, "k"sv, "v"sv,
     "[A]\r\nx=1\r\n[B]\r\nk=v\r\n"sv},
    {"a key without value gets one", "[A]\r\nfoo\r\nbar=2\r\n"sv, IniAction::Write, "A"sv, "foo"sv,
     "1"sv, "[A]\r\nfoo=1\r\nbar=2\r\n"sv},
    {"a key without value gets an empty one", "[A]\r\n\r\nk\n"sv, IniAction::Write, "A"sv, "k"sv,
     ""sv, "[A]\r\nk=\r\n"sv},
    {"a broken header makes no section", "[A\r\nk=v\r\n"sv, IniAction::Write, "A"sv, "k"sv, "2"sv,
     "[A\r\nk=v\r\n[A]\r\nk=2\r\n"sv},
    {"a broken header stays an entry", "[B]\r\n[A\r\nk=v\r\n"sv, IniAction::Write, "B"sv, "n"sv,
     "1"sv, "[B]\r\n[A\r\nk=v\r\nn=1\r\n"sv},
    {"a header's name ends at its last bracket when written", "[a]b]\r\nk=v\r\n"sv,
     IniAction::Write, "a"sv, "k"sv, "2"sv, "[a]b]\r\nk=v\r\n[a]\r\nk=2\r\n"sv},
    {"writing into UTF-8", "\xEF\xBB\xBF[A]\r\nk=v\r\n"sv, IniAction::Write, "A"sv, "n"sv,
     "caf\xE9"sv, "\xEF\xBB\xBF[A]\r\nk=v\r\nn=caf\xC3\xA9\r\n"sv},
    {"a new section in UTF-8", "\xEF\xBB\xBF[A]\r\nk=v\r\n"sv, IniAction::Write, "B"sv, "n"sv,
     "x"sv, "\xEF\xBB\xBF[A]\r\nk=v\r\n[B]\r\nn=x\r\n"sv},
    {"bytes the page leaves undefined in UTF-8", "\xEF\xBB\xBF[A]\r\nk=v\r\n"sv, IniAction::Write,
     "A"sv, "n"sv, "\x81\x9F"sv, "\xEF\xBB\xBF[A]\r\nk=v\r\nn=\xC2\x81\xC5\xB8\r\n"sv},
    {"UTF-8 names written", "\xEF\xBB\xBF[A]\r\nk=1\r\n"sv, IniAction::Write, "\xC9"sv, "n"sv,
     "\xE9"sv, "\xEF\xBB\xBF[A]\r\nk=1\r\n[\xC3\x89]\r\nn=\xC3\xA9\r\n"sv},
    {"a file of a UTF-8 mark alone", "\xEF\xBB\xBF"sv, IniAction::Write, "A"sv, "n"sv, "1"sv,
     "\xEF\xBB\xBF[A]\r\nn=1\r\n"sv},
    {"writing into UTF-16 little-endian",
     "\xFF\xFE[\x00"
     "A\x00]\x00\r\x00\n\x00k\x00=\x00v\x00\r\x00\n\x00"sv,
     IniAction::Write, "A"sv, "n"sv, "caf\xE9\x80"sv,
     "\xFF\xFE[\x00"
     "A\x00]\x00\r\x00\n\x00k\x00=\x00v\x00\r\x00\n\x00n\x00=\x00"
     "c\x00"
     "a\x00"
     "f\x00\xE9\x00\xAC \r\x00\n\x00"sv},
    {"writing into UTF-16 big-endian",
     "\xFE\xFF\x00[\x00"
     "A\x00]\x00\r\x00\n\x00k\x00=\x00v\x00\r\x00\n"sv,
     IniAction::Write, "A"sv, "n"sv, "x"sv,
     "\xFE\xFF\x00[\x00"
     "A\x00]\x00\r\x00\n\x00k\x00=\x00v\x00\r\x00\n\x00n\x00=\x00x\x00\r\x00\n"sv},
    {"a file of a UTF-16 mark alone", "\xFF\xFE"sv, IniAction::Write, "A"sv, "n"sv, "1"sv,
     "\xFF\xFE[\x00"
     "A\x00]\x00\r\x00\n\x00n\x00=\x00"
     "1\x00\r\x00\n\x00"sv},
    {"every line written anew", "[A]\r\n  k  =  v w  \r\n\tj\t=\t\"q\" \r\nbare\r\n"sv,
     IniAction::Write, "A"sv, "n"sv, "1"sv, "[A]\r\nk=v w\r\nj=\"q\"\r\nbare\r\nn=1\r\n"sv},
    {"comments stay", "; note\r\n[A]\r\n; c\r\nx=1\r\n"sv, IniAction::Write, "A"sv, "k"sv, "v"sv,
     "; note\r\n[A]\r\n; c\r\nx=1\r\nk=v\r\n"sv},
    {"comments lose their blanks", "[A]\r\n  ; c  \r\n=v\r\nk  \r\n"sv, IniAction::Write, "A"sv,
     "n"sv, "1"sv, "[A]\r\n; c\r\n=v\r\nk\r\nn=1\r\n"sv},
    {"the same value leaves the file as it is", "[A]\r\n\r\nk = v\n"sv, IniAction::Write, "a"sv,
     "K"sv, "  v"sv, "[A]\r\n\r\nk = v\n"sv},
    {"the same value without its quotes is a new one", "[A]\r\n\r\nk=\"v\"\n"sv, IniAction::Write,
     "A"sv, "k"sv, "v"sv, "[A]\r\nk=v\r\n"sv},
    {"an empty value stays empty", "[A]\r\n\r\nk=\n"sv, IniAction::Write, "A"sv, "k"sv, ""sv,
     "[A]\r\n\r\nk=\n"sv},
    {"a line that begins with a NUL", "[A]\r\nk=v\r\n\x00junk\r\n"sv, IniAction::Write, "A"sv,
     "n"sv, "1"sv, "[A]\r\nk=v\r\n\r\nn=1\r\n"sv},
    {"a NUL inside a value", "[A]\r\nk=v \x00w\r\n"sv, IniAction::Write, "A"sv, "n"sv, "1"sv,
     "[A]\r\nk=v \r\nn=1\r\n"sv},
    {"the first section of a name", "[A]\r\nx=1\r\n[A]\r\nk=2\r\n"sv, IniAction::Write, "A"sv,
     "n"sv, "3"sv, "[A]\r\nx=1\r\nn=3\r\n[A]\r\nk=2\r\n"sv},
    {"the first line of a key", "[A]\r\nk=1\r\nk=2\r\n"sv, IniAction::Write, "A"sv, "k"sv, "3"sv,
     "[A]\r\nk=3\r\nk=2\r\n"sv},
    {"lines before the first header stay", "top=1\r\n[A]\r\nk=v\r\n"sv, IniAction::Write, "A"sv,
     "n"sv, "1"sv, "top=1\r\n[A]\r\nk=v\r\nn=1\r\n"sv},
    {"a new file", std::nullopt, IniAction::Write, "A"sv, "k"sv, "v"sv, "[A]\r\nk=v\r\n"sv},
    {"an empty file", ""sv, IniAction::Write, "A"sv, "k"sv, "v"sv, "[A]\r\nk=v\r\n"sv},
    {"a file of blanks", "   \r\n"sv, IniAction::Write, "A"sv, "k"sv, "v"sv, "[A]\r\nk=v\r\n"sv},
    {"a last line without its end", "[A]\r\nx=1"sv, IniAction::Write, "A"sv, "k"sv, "v"sv,
     "[A]\r\nx=1\r\nk=v\r\n"sv},
    {"names found without their blanks", "[A]\r\nk=v\r\n"sv, IniAction::Write, " A "sv, " k "sv,
     "w"sv, "[A]\r\nk=w\r\n"sv},
    {"a new section loses its leading blanks", "[A]\r\nk=v\r\n"sv, IniAction::Write, " B"sv, "n"sv,
     "x"sv, "[A]\r\nk=v\r\n[B]\r\nn=x\r\n"sv},
    {"a key keeps its spelling", "[A]\r\nKey=old\r\n"sv, IniAction::Write, "a"sv, "KEY"sv, "new"sv,
     "[A]\r\nKey=new\r\n"sv},
    {"Ctrl-Z at the end goes", "[A]\r\nk=v\r\n\x1A"sv, IniAction::Write, "A"sv, "n"sv, "1"sv,
     "[A]\r\nk=v\r\nn=1\r\n"sv},
    {"headers written anew", "[ A ]\r\nk=v\r\n[B]junk\r\n"sv, IniAction::Write, "A"sv, "n"sv, "1"sv,
     "[A]\r\nk=v\r\nn=1\r\n[B]\r\n"sv},
    {"bytes the page leaves undefined stay", "[A]\r\nk=\xE9\x81\x8D\r\n"sv, IniAction::Write, "A"sv,
     "n"sv, "\x81\xE9"sv, "[A]\r\nk=\xE9\x81\x8D\r\nn=\x81\xE9\r\n"sv},
    {"characters the page lacks stay in UTF-8",
     "\xEF\xBB\xBF[A]\r\nk=\xE4\xB8\xAD \xF0\x9F\x98\x80\r\n"sv, IniAction::Write, "A"sv, "n"sv,
     "1"sv, "\xEF\xBB\xBF[A]\r\nk=\xE4\xB8\xAD \xF0\x9F\x98\x80\r\nn=1\r\n"sv},
    {"characters the page lacks stay in UTF-16",
     "\xFF\xFE[\x00"
     "A\x00]\x00\r\x00\n\x00k\x00=\x00-N=\xD8\x00\xDE\r\x00\n\x00"sv,
     IniAction::Write, "A"sv, "n"sv, "1"sv,
     "\xFF\xFE[\x00"
     "A\x00]\x00\r\x00\n\x00k\x00=\x00-N=\xD8\x00\xDE\r\x00\n\x00n\x00=\x00"
     "1\x00\r\x00\n\x00"sv},
    {"broken UTF-8 is written as a replacement character", "\xEF\xBB\xBF[A]\r\nk=\xE9x\r\n"sv,
     IniAction::Write, "A"sv, "n"sv, "1"sv, "\xEF\xBB\xBF[A]\r\nk=\xEF\xBF\xBDx\r\nn=1\r\n"sv},
    {"a section the page lacks is no question mark", "\xEF\xBB\xBF[\xE4\xB8\xAD]\r\nk=1\r\n"sv,
     IniAction::Read, "?"sv, "k"sv, "d"sv, "d"sv},
    {"a key the page lacks is no question mark", "\xEF\xBB\xBF[A]\r\n\xE4\xB8\xAD=1\r\n"sv,
     IniAction::Write, "A"sv, "?"sv, "2"sv, "\xEF\xBB\xBF[A]\r\n\xE4\xB8\xAD=1\r\n?=2\r\n"sv},
};

}  // namespace corvane::ini_peer
