/*
 * Checks the reader and writer of NRBF, the binary format of .NET's BinaryFormatter. Node's schema
 * drives both directions: Bytes encodes a node and Read decodes into a fresh one. The round trip
 * uses the encoder's own output, while the tests for absent members and refusals assemble records
 * by hand with Int and Stream. Broken or oversized input must end in a FormatError.
 */
#include "platform/storage/nrbf/nrbf.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/reflect/schema.h"
#include "platform/storage/nrbf/collections.h"

namespace vf::nrbf {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

enum class Mood { Calm, Wild = 7 };

struct Node {
    static void Describe(Schema<Node>& s) {
        s.Field("size", &Node::size);
        s.Field("mood", &Node::mood);
        s.Field("label", &Node::label);
        s.Field("weights", &Node::weights);
        s.Field("flags", &Node::flags);
        s.Field("stats", &Node::stats);
        s.Field("children", &Node::children);
    }

    // The defaults of size, mood and label differ from zero, so a member set to zero by the
    // decoder can be told from one left untouched.
    int size = 5;
    Mood mood = Mood::Wild;
    std::string label = "default";
    PlainArray<double> weights;
    OrderedMap<std::string, bool> flags;
    HashTable stats;
    std::vector<std::shared_ptr<Node>> children;
};

std::string Bytes(const Node& node) { return Encode(TypeOf<Node>(), &node, "Test"); }

Node Read(const std::string& bytes) {
    Node node;
    Decode(TypeOf<Node>(), &node, bytes);
    return node;
}

// Copies the bytes in the machine's own order, which matches the format's little-endian numbers
// only on a little-endian machine.
std::string Int(std::int32_t value) { return {reinterpret_cast<const char*>(&value), sizeof value}; }

/// A stream whose root has the id 1.
std::string Stream(const std::string& records) { return "\0"s + Int(1) + Int(-1) + Int(1) + Int(0) + records + "\x0B"; }

TEST(Nrbf, ARecordComesBackAsItWasAndASharedOneIsStoredOnce) {
    // At 300 characters the label's length no longer fits the single prefix byte that serves up to
    // 127.
    const auto child = std::make_shared<Node>(Node{.label = std::string(300, 'x')});
    const std::string bytes =
        Bytes({-3, Mood::Calm, "名前", {0.5, 2}, {{"z", true}, {"a", false}}, {{"HP", 4}}, {child, child}});
    // The child is listed twice, but its label must occur once in the stream: the first and last
    // places found are the same.
    EXPECT_EQ(bytes.find(child->label), bytes.rfind(child->label));

    using testing::Pair;
    const Node node = Read(bytes);
    EXPECT_EQ(node.size, -3);
    EXPECT_EQ(node.mood, Mood::Calm);
    EXPECT_EQ(node.label, "名前");
    EXPECT_THAT(node.weights, ElementsAre(0.5, 2));
    EXPECT_THAT(std::vector(node.flags.begin(), node.flags.end()), ElementsAre(Pair("z", true), Pair("a", false)));
    EXPECT_EQ(node.stats.at("HP"), 4);
    ASSERT_EQ(node.children.size(), 2u);
    EXPECT_EQ(node.children[1]->label, child->label);

    // Every proper prefix, the empty one included, must be refused rather than decoded in part.
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_THROW(Read(bytes.substr(0, length)), FormatError) << "cut to " << length;
}

TEST(Nrbf, MembersAreMatchedByNameAndAbsentOnesAreZero) {
    // A class with a 64-bit member that the record no longer has, and a text.
    const std::string bytes = Stream("\x05" + Int(1) + "\x04Node" + Int(2) + "\x03old\x05label" + "\x00\x01\x09"s +
                                     Int(2) + "8 bytes!" + "\x06" + Int(3) + "\x02hi");
    Node node;
    // Decode returns the names of the fields the stream lacked, in alphabetical order. The eight
    // bytes of the unknown member must be skipped exactly, or the label after them would be
    // misread.
    EXPECT_THAT(Decode(TypeOf<Node>(), &node, bytes),
                ElementsAre("children", "flags", "mood", "size", "stats", "weights"));
    EXPECT_EQ(node.label, "hi");
    // Absent members become zero, not the 5 and Wild that a new Node starts with.
    EXPECT_EQ(node.size, 0);
    EXPECT_EQ(node.mood, Mood::Calm);
}

TEST(Nrbf, RefusesForeignTypesAndBoundlessStreams) {
    // Builds a root of class Node with one member. The name's length is written as one byte, which
    // holds for names under 128 characters.
    const auto nodeWith = [](const std::string& member, const std::string& value) {
        return "\x05" + Int(1) + "\x04Node" + Int(1) + char(member.size()) + member + "\x02" + Int(2) + value;
    };
    std::string nested;
    // Each record is an array of one element, and that element is the next record. This makes
    // 99,999 levels, enough to exhaust the stack of a decoder that recursed without a limit.
    for (int id = 1; id < 100'000; ++id) nested += "\x10" + Int(id) + Int(1);
    // A list whose array holds one reference, back to the root with id 1. Its size is left for the
    // caller to append: 1 closes the cycle, 2 claims more than the array has. The s suffix keeps
    // the zero byte, where a plain literal would be cut off.
    const std::string listOfRoot = "\x04" + Int(5) + "\x21System.Collections.Generic.List`1" + Int(2) +
                                   "\x06_items\x05_size\x02\x00\x08"s + "\x10" + Int(6) + Int(1) + "\x09" + Int(1);

    const std::string cases[] = {
        "\x05" + Int(1) + "\x05Nodes" + Int(0) + Int(2),             // another class
        nodeWith("size", "\x06" + Int(3) + "\x01x"),                 // a text for a number
        nodeWith("mood", "\x09" + Int(1)),                           // a record for an enumeration
        nodeWith("label", "\x09" + Int(9)),                          // a reference to nothing
        nodeWith("children", listOfRoot + Int(1)),                   // its own child
        nodeWith("children", listOfRoot + Int(2)),                   // a list longer than its array
        "\x10" + Int(1) + Int(INT32_MAX) + "\x0E" + Int(INT32_MAX),  // two billion nulls
        "\x06" + Int(1) + "\xFF\xFF\xFF\xFF\x07",                    // two billion characters
        nested,
    };
    // The pointer difference prints the index of the failing row.
    for (const std::string& records : cases) EXPECT_THROW(Read(Stream(records)), FormatError) << &records - cases;
}

TEST(Nrbf, RefusesAStreamThatUnfoldsExponentially) {
    auto node = std::make_shared<Node>();
    // Each level holds 20 pointers to the one node below, and shared nodes are stored once, so the
    // stream stays small. Followed path by path, eight levels lead to 20^8, or 25.6 billion,
    // innermost nodes, so the limit has to count what is unfolded and not the bytes read.
    for (int level = 0; level < 8; ++level) node = std::make_shared<Node>(Node{.children = std::vector(20, node)});
    EXPECT_THAT([&] { Read(Bytes(*node)); }, testing::ThrowsMessage<FormatError>(testing::HasSubstr("too large")));
}

}  // namespace
}  // namespace vf::nrbf
