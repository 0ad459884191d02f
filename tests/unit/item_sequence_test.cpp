// The chunked item sequence of the script lists against a plain vector doing the same
// random operations: long runs at the front, the back and anywhere, so that chunks split and
// vanish and the tail moves into the tree.
#include "base/item_sequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "lists/script_list.h"

namespace corvane {
namespace {

// An ItemSequence and a std::vector get the same operations, and each difference in size, item or
// order fails the test. Places chooses where the operations happen, from the same random generator
// that chooses what they are, so one seed fixes a whole run. The later tests aim at single
// properties: reading after inserts at the front, the search for a bound in sorted items, and
// ScriptList in its sorted form.
std::vector<std::string> Contents(ItemSequence& sequence) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < sequence.Size(); ++i)
        texts.push_back(sequence.At(i));
    return texts;
}

// Where an operation happens: mostly at one end for a while, so that the sequence grows and
// shrinks through many chunks, and now and then anywhere.
class Places {
public:
    explicit Places(std::mt19937& random) : random_(random) {}

    // The result lies between 0 and size inclusive. The upper end is a valid place to insert but
    // not an item, so callers that erase or read must limit it to size - 1.
    std::size_t Pick(std::size_t size) {
        // Starting with left_ at 1 makes the first call draw a mode. A mode then lasts for 1 to
        // 3000 calls, this one included.
        if (--left_ == 0) {
            mode_ = Draw(3);
            left_ = 1 + Draw(3000);
        }
        // An empty sequence must return here, because Draw needs a bound of at least 1.
        if (size == 0 || mode_ == 0) return 0;
        // This gives size, size - 1 or size - 2, and with a single item only size.
        if (mode_ == 1) return size - Draw(std::min<std::size_t>(size, 3));
        return Draw(size + 1);
    }

    std::size_t Draw(std::size_t bound) {
        // The distribution includes both ends, so the bound itself is never drawn. With a bound of
        // 0 the subtraction would wrap around to the largest number.
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_);
    }

private:
    std::mt19937& random_;
    std::size_t mode_ = 0;
    std::size_t left_ = 1;
};

TEST(ItemSequence, RandomOperationsMatchAVector) {
    for (const unsigned seed : {1u, 2u}) {
        std::mt19937 random(seed);
        Places places(random);
        ItemSequence sequence;
        std::vector<std::string> model;
        int growth = 0;  // turns of the phase that inserts more than it removes
        for (int step = 0; step < 48000; ++step) {
            // Six phases of 8000 steps each mostly grow or mostly shrink the sequence. At 70, of
            // 100 steps about 70 insert, 20 erase and 10 replace; at 30 it is 30, 60 and 10.
            if (step % 8000 == 0) growth = places.Draw(2) == 0 ? 70 : 30;
            const std::size_t place = places.Pick(model.size());
            // The step number makes each text unique, so an item in the wrong place cannot pass
            // for its neighbour.
            const std::string text = "t" + std::to_string(step);
            const std::size_t operation = places.Draw(100);
            if (operation < static_cast<std::size_t>(growth) || model.empty()) {
                // At the end, PushBack and Insert must have the same effect, so chance picks one
                // and the model does the same for both.
                if (place == model.size() && places.Draw(2) == 0) {
                    sequence.PushBack(text);
                } else {
                    sequence.Insert(place, text);
                }
                model.insert(model.begin() + static_cast<std::ptrdiff_t>(place), text);
            } else if (operation < 90) {
                const std::size_t index = std::min(place, model.size() - 1);
                sequence.Erase(index);
                model.erase(model.begin() + static_cast<std::ptrdiff_t>(index));
            } else {
                const std::size_t index = std::min(place, model.size() - 1);
                ASSERT_EQ(sequence.At(index), model[index]) << "seed " << seed << " step " << step;
                sequence.At(index) = text;
                model[index] = text;
            }
            ASSERT_EQ(sequence.Size(), model.size());
            // Comparing all items at every step would be slow, so only the size is checked each
            // time.
            if (step % 5000 == 0) {
                ASSERT_EQ(Contents(sequence), model) << "step " << step;
            }
        }
        EXPECT_EQ(Contents(sequence), model);
        if (!model.empty()) {
            EXPECT_EQ(sequence.Back(), model.back());
        }
        sequence.Clear();
        EXPECT_TRUE(sequence.Empty());
        EXPECT_EQ(sequence.Size(), 0u);
    }
}

TEST(ItemSequence, ReadsInAnyOrderAfterLongRunsAtTheFront) {
    ItemSequence sequence;
    std::vector<std::string> model;
    for (int i = 0; i < 5000; ++i) {
        sequence.Insert(0, std::to_string(i));
        // Each insert at the front pushes the earlier items back, so the last number, 4999, ends
        // up first.
        model.push_back(std::to_string(4999 - i));
    }
    std::mt19937 random(9);
    for (int i = 0; i < 5000; ++i) {  // jumps, then steps back and forward from there
        // The first and last index are left out so that the neighbours on both sides exist.
        const auto index = std::uniform_int_distribution<std::size_t>(1, model.size() - 2)(random);
        for (const std::size_t near : {index, index - 1, index + 1, index})
            ASSERT_EQ(sequence.At(near), model[near]);
    }
    for (std::size_t i = model.size(); i-- > 0;)
        ASSERT_EQ(sequence.At(i), model[i]);
}

TEST(ItemSequence, FirstNotBelowFindsTheBoundOfASortedSequence) {
    ItemSequence sequence;
    // All numbers have five digits, so their order as texts is their order as numbers.
    for (int i = 0; i < 3000; ++i)
        sequence.PushBack(std::to_string(10000 + 2 * i));  // 10000, 10002, ... 15998
    const auto bound = [&sequence](int value) {
        const std::string text = std::to_string(value);
        return sequence.FirstNotBelow([&text](const std::string& item) { return item < text; });
    };
    EXPECT_EQ(bound(0), 0u);
    EXPECT_EQ(bound(10000), 0u);
    EXPECT_EQ(bound(10001), 1u);
    // The search has to be right where one chunk ends and the next begins, both for the item
    // itself and for a value just below it. The sequence reaches a second chunk only while
    // kChunkLimit is below 3000.
    const auto second = static_cast<int>(ItemSequence::kChunkLimit);  // the second chunk's start
    EXPECT_EQ(bound(10000 + 2 * second), ItemSequence::kChunkLimit);
    EXPECT_EQ(bound(9999 + 2 * second), ItemSequence::kChunkLimit);
    EXPECT_EQ(bound(15998), 2999u);
    // When all items are below the value, the answer is the size, one past the last item.
    EXPECT_EQ(bound(15999), 3000u);
    EXPECT_EQ(ItemSequence().FirstNotBelow([](const std::string&) { return true; }), 0u);
}

// A sorted script list filled, read and emptied in a random order keeps the order and the
// uniqueness of a sorted vector.
TEST(ItemSequence, SortedListMatchesASortedVector) {
    std::mt19937 random(5);
    ScriptList list(true);
    std::vector<std::string> model;
    const TextLessIgnoringCase less;
    for (int step = 0; step < 20000; ++step) {
        const auto draw = [&random](int bound) {
            return std::uniform_int_distribution<int>(0, bound - 1)(random);
        };
        if (draw(4) != 0 || model.empty()) {
            std::string text = "key" + std::to_string(draw(10000));
            // Key5 and key5 count as the same item, so the capital tests both the order and the
            // uniqueness without regard to case.
            if (draw(2) == 0) text[0] = 'K';
            const auto place = std::lower_bound(model.begin(), model.end(), text, less);
            // The place found is the first item not below the text. If the text is not below it
            // either, the two are equal and the spelling already there stays, which the
            // comparisons with ItemAt then expect of the list.
            if (place == model.end() || less(text, *place)) model.insert(place, text);
            list.Add(text);
        } else {
            const int index = draw(static_cast<int>(model.size()));
            ASSERT_EQ(list.ItemAt(index), model[static_cast<std::size_t>(index)]);
            list.RemoveAt(index);
            model.erase(model.begin() + index);
        }
        ASSERT_EQ(list.Count(), static_cast<std::int32_t>(model.size()));
    }
    for (std::size_t i = 0; i < model.size(); ++i)
        ASSERT_EQ(list.ItemAt(static_cast<std::int32_t>(i)), model[i]);
}

// A copy reads its own texts even where the original had just read: the place it
// remembered lies in the original's texts.
TEST(ItemSequence, CopyReadsItsOwnTexts) {
    auto original = std::make_unique<ItemSequence>();
    for (int i = 0; i < 1000; ++i)
        original->PushBack("item" + std::to_string(i));
    ASSERT_EQ(original->At(500), "item500");
    ItemSequence copy = *original;
    original.reset();
    EXPECT_EQ(copy.At(500), "item500");
    EXPECT_EQ(copy.At(999), "item999");
}

}  // namespace
}  // namespace corvane
