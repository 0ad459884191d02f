// The metafile records as they are played onto a drawing: what each draws, the table of
// objects, and records cut short by the end of the file.
#include "base/metafile_records.h"

#include "base/little_endian_append.h"
#include "base/metafile_header.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace corvane {
namespace {

// Every call of the records, as a line of text.
class RecordingDrawing : public MetafileDrawing {
public:
    std::vector<std::string> calls;

    void SetWindowOrigin(MetafilePoint origin) override { Add("origin " + Text(origin)); }
    void SetWindowExtent(double width, double height) override {
        Add("extent " + Text({width, height}));
    }
    void Use(const MetafileObject& object) override {
        // Whatever is not a pen is written as a brush, so a kind added later would show up here
        // under the wrong name.
        const char* kind = object.kind == MetafileObject::Kind::Pen ? "pen " : "brush ";
        Add("use " + std::string(kind) + std::to_string(object.style) + " " +
            std::to_string(object.width) + " " + std::to_string(object.colour));
    }
    void Rectangle(MetafilePoint corner, MetafilePoint opposite) override {
        Add("rectangle " + Text(corner) + " " + Text(opposite));
    }
    void Ellipse(MetafilePoint corner, MetafilePoint opposite) override {
        Add("ellipse " + Text(corner) + " " + Text(opposite));
    }
    void Polygon(const std::vector<MetafilePoint>& points) override {
        Add("polygon" + Text(points));
    }
    void Polyline(const std::vector<MetafilePoint>& points) override {
        Add("polyline" + Text(points));
    }
    void MoveTo(MetafilePoint point) override { Add("move " + Text(point)); }
    void LineTo(MetafilePoint point) override { Add("line " + Text(point)); }

private:
    void Add(std::string call) { calls.push_back(std::move(call)); }
    // The cast drops any fraction, so a coordinate that is off by less than one can pass
    // unnoticed. The expected texts hold whole numbers only.
    static std::string Text(MetafilePoint point) {
        return std::to_string(static_cast<long long>(point.x)) + "," +
               std::to_string(static_cast<long long>(point.y));
    }
    // A blank goes before each point, not between them, so the callers add none of their own and
    // an empty list leaves the bare word, as in "polyline".
    static std::string Text(const std::vector<MetafilePoint>& points) {
        std::string text;
        for (const MetafilePoint& point : points)
            text += " " + Text(point);
        return text;
    }
};

// A Windows metafile record: its size in words, the function and the parameter words.
std::string WmfRecord(std::uint16_t function, std::initializer_list<int> words) {
    std::string record;
    // The size counts its own two words and the function's one besides the parameters: a pen of
    // five parameters is 8 words, or 16 bytes. A negative parameter is stored as its low 16 bits,
    // so -9 becomes 0xFFF7 and must be read back with its sign.
    PutU32(record, static_cast<std::uint32_t>(3 + words.size()));
    PutU16(record, function);
    for (const int word : words)
        PutU16(record, static_cast<std::uint32_t>(word));
    return record;
}

// The 18-byte header of a plain metafile with room for the objects given, then the records.
std::string Wmf(int objects, const std::string& records) {
    // The object count lands at byte 10 and is the value the object tests vary, since it sets how
    // many indices the table has. The file size is given in words, like the sizes of the records,
    // so the records must come to an even number of bytes.
    std::string file;
    PutU16(file, 1);
    PutU16(file, 9);
    PutU16(file, 0x0300);
    PutU32(file, static_cast<std::uint32_t>((18 + records.size()) / 2));
    PutU16(file, static_cast<std::uint32_t>(objects));
    PutU32(file, 0);
    PutU16(file, 0);
    return file + records;
}

std::vector<std::string> Played(std::string_view wmf) {
    RecordingDrawing drawing;
    PlayWindowsMetafile(wmf, drawing);
    return drawing.calls;
}

const std::string kEnd = WmfRecord(0x0000, {});

std::string Pen(int colour) {
    // The words are the style, the width in x and y, then the low and high half of the colour. The
    // high half is fixed at 0, so a colour must fit in 16 bits. Style 0 and width 2 are the same
    // for each pen, which leaves the colour to tell them apart: Pen(3) is used as "pen 0 2 3".
    return WmfRecord(0x02FA, {0, 2, 0, colour, 0});
}

std::string Select(int index) {
    return WmfRecord(0x012D, {index});
}

std::string Delete(int index) {
    return WmfRecord(0x01F0, {index});
}

struct PlayCase {
    const char* what;
    std::string file;
    std::vector<std::string> calls;
};

TEST(MetafileRecordsTest, WindowsRecordsDrawInLogicalUnits) {
    // The parameters of most of these records run backwards, y before x and the far corner before
    // the near one: {40, 30, 20, 10} is the rectangle from 10,20 to 30,40. Polygons and polylines
    // instead give a count and then their points, x first. In the last case the low byte of the
    // size becomes 0x40, which claims 64 words, or 128 bytes, more than the file holds, so even
    // the move itself is not played.
    const std::vector<PlayCase> cases = {
        {"window and shapes",
         Wmf(0, WmfRecord(0x020B, {5, 7}) + WmfRecord(0x020C, {100, 200}) +
                    WmfRecord(0x041B, {40, 30, 20, 10}) + WmfRecord(0x0418, {4, 3, 2, 1}) +
                    WmfRecord(0x0214, {9, 8}) + WmfRecord(0x0213, {-9, -8}) + kEnd),
         {"origin 7,5", "extent 200,100", "rectangle 10,20 30,40", "ellipse 1,2 3,4", "move 8,9",
          "line -8,-9"}},
        {"polygon and polyline",
         Wmf(0, WmfRecord(0x0324, {2, 1, 2, 3, 4}) + WmfRecord(0x0325, {1, 5, 6}) + kEnd),
         {"polygon 1,2 3,4", "polyline 5,6"}},
        {"a count beyond the points held gives the points held",
         Wmf(0, WmfRecord(0x0324, {9, 1, 2, 3, 4}) + kEnd),
         {"polygon 1,2 3,4"}},
        {"a negative count gives no points",
         Wmf(0, WmfRecord(0x0325, {-1, 1, 2}) + kEnd),
         {"polyline"}},
        {"records after the end are not played", Wmf(0, kEnd + WmfRecord(0x0214, {1, 1})), {}},
        {"a record longer than the file ends the records",
         Wmf(0, WmfRecord(0x0214, {1, 1}).replace(0, 1, 1, '\x40') + kEnd),
         {}},
    };
    for (const PlayCase& c : cases)
        EXPECT_EQ(Played(c.file), c.calls) << c.what;
}

// Records that hold fewer words than their function reads: a pen of four words, a polygon
// whose last point lacks its y. Each is played as the last bytes of a buffer of its own,
// where a read past it is a read past the allocation, and followed by the selection of
// object 0 and the end record, whose words it must not take for its own.
TEST(MetafileRecordsTest, RecordsCutShortReadOnlyWhatTheyHold) {
    struct ShortCase {
        const char* what;
        std::string record;
        std::vector<std::string> calls;     // the record's own
        std::vector<std::string> selected;  // what selecting object 0 then does
    };
    // The fifth word of a pen is the high half of its colour, so with four words no object is made
    // and index 0 stays empty. In the polygon the count asks for two points but only 1,2 and a
    // lone 3 are there. Read on into the selection that follows, whose size is 4 words, it would
    // gain the false point 3,4.
    const std::vector<ShortCase> cases = {
        {"a pen of four words is no pen", WmfRecord(0x02FA, {0, 1, 0, 0x00FF}), {}, {}},
        {"a pen of five words is one",
         WmfRecord(0x02FA, {0, 1, 0, 0x00FF, 0}),
         {},
         {"use pen 0 1 255"}},
        {"the half point of a polygon is left out",
         WmfRecord(0x0324, {2, 1, 2, 3}),
         {"polygon 1,2"},
         {}},
        {"and of a polyline", WmfRecord(0x0325, {3, 1, 2, 3, 4, 5}), {"polyline 1,2 3,4"}, {}},
        {"a rectangle of three words is none", WmfRecord(0x041B, {1, 2, 3}), {}, {}},
    };
    for (const ShortCase& c : cases) {
        const std::string last = Wmf(1, c.record);
        // The bytes are copied because a std::string keeps a zero behind its text and may have
        // spare room, where a read past the end would go unnoticed. There is no end record here,
        // so playing has to stop at the end of the bytes.
        const std::vector<char> exact(last.begin(), last.end());
        EXPECT_EQ(Played(std::string_view(exact.data(), exact.size())), c.calls) << c.what;
        std::vector<std::string> followed = c.calls;
        followed.insert(followed.end(), c.selected.begin(), c.selected.end());
        EXPECT_EQ(Played(Wmf(1, c.record + Select(0) + kEnd)), followed) << c.what;
    }
}

TEST(MetafileRecordsTest, WindowsObjectsTakeTheLowestFreeIndexOfTheHeadersTable) {
    // A record that makes an object does not say where it goes; it takes the lowest free index,
    // counted from 0. After Delete(1) and Delete(0), pen 4 goes to 0 and pen 5 to 1, whatever the
    // order of the deletions. If a second Delete(0) freed the index again, pens 2 and 3 would both
    // land on 0. The brush's colour is its two words joined: 0x11 * 65536 + 0x3344 = 1127236.
    const std::vector<PlayCase> cases = {
        {"objects beyond the header's count are not kept",
         Wmf(2, Pen(1) + Pen(2) + Pen(3) + Select(2) + Select(1)),
         {"use pen 0 2 2"}},
        {"a table of no objects keeps none", Wmf(0, Pen(1) + Select(0)), {}},
        {"a deleted index is taken again first",
         Wmf(3, Pen(1) + Pen(2) + Pen(3) + Delete(1) + Delete(0) + Pen(4) + Pen(5) + Select(0) +
                    Select(1) + Select(2)),
         {"use pen 0 2 4", "use pen 0 2 5", "use pen 0 2 3"}},
        {"a deleted object is selected no more", Wmf(1, Pen(1) + Delete(0) + Select(0)), {}},
        {"deleting an empty index frees nothing twice",
         Wmf(2, Pen(1) + Delete(0) + Delete(0) + Pen(2) + Pen(3) + Pen(4) + Select(0) + Select(1)),
         {"use pen 0 2 2", "use pen 0 2 3"}},
        {"fonts, palettes and regions take an index but draw nothing",
         Wmf(3, WmfRecord(0x02FB, {}) + WmfRecord(0x00F7, {}) + Pen(7) + Select(0) + Select(2)),
         {"use pen 0 2 7"}},
        {"a brush and a null brush",
         Wmf(2, WmfRecord(0x02FC, {0, 0x3344, 0x11, 0}) + WmfRecord(0x02FC, {1, 0, 0, 0}) +
                    Select(0) + Select(1)),
         {"use brush 0 0 1127236", "use brush 1 0 0"}},
    };
    for (const PlayCase& c : cases)
        EXPECT_EQ(Played(c.file), c.calls) << c.what;
}

// A picture of the most objects a header can count: each new one is found a free index,
// and the last takes the last index.
TEST(MetafileRecordsTest, AFullTableOfPensIsFilledToItsLastIndex) {
    std::string records;
    // These 65535 pens fill the indices 0 to 0xFFFE. The last has the colour 65534 % 256 = 254,
    // and the pen of colour 1000 finds no room and must displace none. A search from index 0 for
    // every pen would take about two thousand million steps, so a slow search shows as a slow
    // test.
    for (int i = 0; i < 0xFFFF; ++i)
        records += Pen(i % 256);
    records += Pen(1000) + Select(0xFFFE) + Select(0);
    EXPECT_EQ(Played(Wmf(0xFFFF, records)),
              (std::vector<std::string>{"use pen 0 2 254", "use pen 0 2 0"}));
}

// An enhanced metafile record: its type, its size in bytes and its 32-bit fields.
std::string EmfRecord(std::uint32_t type, std::initializer_list<std::uint32_t> fields) {
    std::string record;
    PutU32(record, type);
    // Unlike the plain records, the size is in bytes and includes the 8 bytes of type and size: a
    // rectangle of four fields is 24 bytes long.
    PutU32(record, static_cast<std::uint32_t>(8 + 4 * fields.size()));
    for (const std::uint32_t field : fields)
        PutU32(record, field);
    return record;
}

// An 88-byte header with a frame of 0..2540 hundredths of a millimetre each way on a
// reference device of 100 pixels to 254 millimetres, and the count of handles given.
std::string Emf(int handles, const std::string& records) {
    // The count of handles is the low half of its field, so it must stay below 0x10000. The two
    // fields before it, the file's counts of bytes and records, are left at 0, so records are
    // played only if the player goes by the length of the text it is given.
    std::string header = EmfRecord(1, {0,
                                       0,
                                       9,
                                       9,
                                       0,
                                       0,
                                       2540,
                                       2540,
                                       0x464D4520u,
                                       0x10000,
                                       0,
                                       0,
                                       static_cast<std::uint32_t>(handles),
                                       0,
                                       0,
                                       0,
                                       100,
                                       100,
                                       254,
                                       254});
    return header + records;
}

std::vector<std::string> PlayedEnhanced(const std::string& emf) {
    RecordingDrawing drawing;
    PlayEnhancedMetafile(emf, drawing);
    return drawing.calls;
}

TEST(MetafileRecordsTest, EnhancedRecordsAndTheirObjects) {
    // These two calls come from the header, before any record. The frame is 25.4 millimetres wide,
    // and at 100 pixels to 254 millimetres that makes 10.
    const std::vector<std::string> frame = {"origin 0,0", "extent 10,10"};
    // Here a record names the index of its object itself, which must be above 0 and below the
    // count of handles: with 3 handles, the pen for index 3 is dropped and selecting it does
    // nothing. An index with the top bit set means a stock object and needs no record to make it.
    // The points of records 86 and 87 are packed in one field, x in the low half and y in the high
    // half, both signed: 0xFFFF0003 is 3,-1.
    const std::vector<PlayCase> cases = {
        {"shapes and lines",
         Emf(1, EmfRecord(43, {1, 2, 3, 4}) + EmfRecord(42, {5, 6, 7, 8}) + EmfRecord(27, {1, 1}) +
                    EmfRecord(54, {2, 3}) + EmfRecord(86, {0, 0, 0, 0, 2, 0x00020001, 0xFFFF0003}) +
                    EmfRecord(14, {})),
         {"rectangle 1,2 3,4", "ellipse 5,6 7,8", "move 1,1", "line 2,3", "polygon 1,2 3,-1"}},
        {"the points of a polyline are those the record holds",
         Emf(1, EmfRecord(87, {0, 0, 0, 0, 5, 0x00020001})),
         {"polyline 1,2"}},
        {"objects at their indices below the count of handles",
         Emf(3, EmfRecord(38, {2, 0, 3, 0, 0xFF}) + EmfRecord(39, {1, 0, 0xFF00, 0}) +
                    EmfRecord(38, {3, 0, 1, 0, 1}) + EmfRecord(37, {3}) + EmfRecord(37, {2}) +
                    EmfRecord(37, {1})),
         {"use pen 0 3 255", "use brush 0 0 65280"}},
        {"index 0 is the picture's own",
         Emf(2, EmfRecord(38, {0, 0, 1, 0, 1}) + EmfRecord(37, {0})),
         {}},
        {"a deleted object is selected no more",
         Emf(2, EmfRecord(39, {1, 0, 5, 0}) + EmfRecord(40, {1}) + EmfRecord(37, {1})),
         {}},
        {"stock objects; a stock font draws nothing",
         Emf(1, EmfRecord(37, {0x80000005}) + EmfRecord(37, {0x80000008}) +
                    EmfRecord(37, {0x8000000D}) + EmfRecord(37, {0x80000007})),
         {"use brush 1 0 0", "use pen 5 1 0", "use pen 0 1 0"}},
        {"a record cut short by the end of the file ends the records",
         Emf(1, EmfRecord(43, {1, 2, 3, 4}).substr(0, 20)),
         {}},
    };
    for (const PlayCase& c : cases) {
        std::vector<std::string> expected = frame;
        expected.insert(expected.end(), c.calls.begin(), c.calls.end());
        EXPECT_EQ(PlayedEnhanced(c.file), expected) << c.what;
    }
}

TEST(MetafileRecordsTest, PensAreDrawnNoWiderThanTwiceTheAreasDiagonal) {
    struct WidthCase {
        int width, areaWidth, areaHeight, drawn;
    };
    // An area of 40 by 30 has a diagonal of 50, so 100 is the widest pen and 101 is cut to it. The
    // lower bound is 1, also when the area is empty. The sides of -10 must not be squared as they
    // are: that would give a limit of about 28 and let the 7 through.
    for (const WidthCase& c : std::vector<WidthCase>{{0, 40, 30, 1},
                                                     {-5, 40, 30, 1},
                                                     {3, 40, 30, 3},
                                                     {100, 40, 30, 100},
                                                     {101, 40, 30, 100},
                                                     {32767, 40, 30, 100},
                                                     {32767, 0, 0, 1},
                                                     {7, -10, -10, 1}})
        EXPECT_EQ(DrawnPenWidth(c.width, c.areaWidth, c.areaHeight), c.drawn)
            << c.width << " in " << c.areaWidth << "x" << c.areaHeight;
}

// A plain metafile's size is its first window extent: one that holds its two words.
TEST(MetafileRecordsTest, APlainMetafileIsAsLargeAsItsWindowExtent) {
    // The extent holds its height first, and the sign only tells the direction of the axis, so
    // {-30, 40} is 40 wide and 30 high. The origin record before it is passed over.
    const auto layout = WindowsMetafileLayout(
        Wmf(0, WmfRecord(0x020B, {1, 1}) + WmfRecord(0x020C, {-30, 40}) + kEnd), {});
    // Ends the test if there is no layout, since reading through an empty optional is undefined.
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->width, 40);
    EXPECT_EQ(layout->height, 30);
    // A window extent without its words takes none of the next record's.
    EXPECT_FALSE(
        WindowsMetafileLayout(Wmf(0, WmfRecord(0x020C, {}) + WmfRecord(0x0214, {5, 6})), {}));
    // An extent without its words is skipped and does not end the search, so the second one gives
    // the size.
    const auto later =
        WindowsMetafileLayout(Wmf(0, WmfRecord(0x020C, {}) + WmfRecord(0x020C, {7, 8}) + kEnd), {});
    ASSERT_TRUE(later);
    EXPECT_EQ(later->width, 8);
}

TEST(MetafileRecordsTest, FilesShorterThanTheirHeaderDrawNothing) {
    // The lengths sit just below the limits: 17 bytes of the 18 a plain header needs, and 87 of
    // the 88 of the enhanced one built here. The text of 10 bytes ends right before the count of
    // objects. For an enhanced file not even the origin and extent may be set.
    for (const std::string& file : {std::string(), std::string(17, '\0'), Wmf(1, "").substr(0, 10)})
        EXPECT_TRUE(Played(file).empty());
    for (const std::string& file : {std::string(), Emf(1, "").substr(0, 87)})
        EXPECT_TRUE(PlayedEnhanced(file).empty());
}

}  // namespace
}  // namespace corvane
