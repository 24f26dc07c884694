/*
 * Compares strings and object graphs with hand-written .NET binary record streams, in both
 * directions. Tree is the sample class: the encoder turns it into a graph, Write turns that into
 * bytes, and ReadTree goes the whole way back. Malformed, foreign, cyclic or too deeply nested
 * input must end in a FormatError.
 */
#include <gmock/gmock.h>

#include "Platform/Storage/Nrbf/Binding.h"

using namespace std::string_literals;

namespace {

// The s suffix matters here and below: without it the literal would end at its first zero byte.
const std::string kHeader = "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0"s;

struct Tree {
  static constexpr std::string_view kClassName = "T";
  // The visiting order is the order of the members in the stream, so swapping these lines breaks
  // the byte comparison below.
  static void Members(auto& self, auto&& visit) {
    visit("n", self.number);
    visit("b", self.branches);
  }
  bool operator==(const Tree&) const = default;

  int32_t number = 0;
  std::vector<Tree> branches;
};

std::optional<Tree> ReadTree(std::string_view bytes) {
  return Nrbf::Decoder::Decode<Tree>(Nrbf::Read(bytes));
}

TEST(NrbfTest, AStringRecordHasItsByteLengthInGroupsOfSevenBits) {
  // Each byte carries seven bits, lowest first, and its top bit says that more follow: 128 is 0x80
  // (zero, go on) and then 1.
  const std::pair<size_t, std::string> lengths[] = {
      {127, "\x7F"}, {128, "\x80\x01"}, {16383, "\xFF\x7F"}, {16384, "\x80\x80\x01"}};
  for (const auto& [length, prefix] : lengths) {
    // The two letters take 2 and 3 bytes in UTF-8, hence the 5; counting characters instead of
    // bytes would give a wrong prefix.
    const std::string text = "ł旅" + std::string(length - 5, 'x');
    const std::string bytes =
        kHeader + "\6\1\0\0\0"s + prefix + "\xC5\x82\xE6\x97\x85" + std::string(length - 5, 'x') + "\x0B";
    EXPECT_TRUE(Nrbf::WriteString(text) == bytes) << length;
    EXPECT_TRUE(Nrbf::ReadString(bytes) == text) << length;
  }
}

TEST(NrbfTest, ReadsOtherStreamsWhoseRootIsAStringOrNull) {
  EXPECT_EQ(Nrbf::ReadString("\0\7\0\0\0\0\0\0\0\1\0\0\0\0\0\0\0"
                             "\x0C\2\0\0\0\1L"
                             "\6\7\0\0\0\2ok\x0B"s),
            "ok");
  EXPECT_EQ(Nrbf::ReadString(kHeader + "\x0A\x0B"), std::nullopt);
}

TEST(NrbfTest, AGraphDescribesEachClassOnce) {
  const Tree tree{5, {{6}}};
  const std::string bytes = kHeader + "\x0C\5\0\0\0\7Varnelo"s +
                            "\5\1\0\0\0\1T\2\0\0\0\1n\1b\0\5\x08\5\0\0\0"s +
                            "\5\0\0\0\x09\2\0\0\0"s +              // the root
                            "\x10\2\0\0\0\1\0\0\0\x09\3\0\0\0"s +  // its branches
                            "\1\3\0\0\0\1\0\0\0\6\0\0\0\x09\4\0\0\0"s + "\x10\4\0\0\0\0\0\0\0\x0B"s;
  EXPECT_EQ(Nrbf::Write(Nrbf::Encoder::Encode(tree)), bytes);
  EXPECT_EQ(ReadTree(bytes), tree);
  EXPECT_THROW(Nrbf::ReadString(bytes), Nrbf::FormatError);
  // Even the stream that lacks just its closing byte must be refused.
  for (size_t cut = 0; cut < bytes.size(); ++cut)
    EXPECT_THROW(ReadTree(bytes.substr(0, cut)), Nrbf::FormatError) << cut;
}

TEST(NrbfTest, RefusesLengthsThatTheStreamCannotHold) {
  for (const std::string& record :
       {"\6\1\0\0\0\xFF\xFF\xFF\xFF\x07"s, "\6\1\0\0\0\x80\x80\x80\x80\x80\0"s, "\6\1\0\0\0\1\xFF"s,
        "\x10\1\0\0\0\xFF\xFF\xFF\x7F"s, "\x10\1\0\0\0\xFF\xFF\xFF\xFF"s, "\5\1\0\0\0\1T\xFF\xFF\xFF\x7F"s}) {
    EXPECT_THROW(Nrbf::Read(kHeader + record + "\x0B"), Nrbf::FormatError);
  }
}

TEST(NrbfTest, BuildsOnlyTheClassAskedForAndOnlyAsAShallowTree) {
  Nrbf::Graph foreign = Nrbf::Encoder::Encode(Tree());
  std::get<Nrbf::Instance>(foreign.objects[1]).type =
      std::make_shared<Nrbf::Class>(Nrbf::Class{"Other", {"n", "b"}});
  Nrbf::Graph cyclic = Nrbf::Encoder::Encode(Tree());
  // Object 1 is the root, so its own list of branches now leads back to it.
  cyclic.objects[2] = Nrbf::Array{Nrbf::Reference{1}};
  Tree deep;
  // Each pass wraps the tree once more, which ends one level beyond kDeepestNesting passes'
  // starting leaf.
  for (int depth = 0; depth < Nrbf::kDeepestNesting; ++depth) deep = Tree{0, {deep}};

  for (const Nrbf::Graph& graph : {foreign, cyclic, Nrbf::Encoder::Encode(deep)}) {
    EXPECT_THROW(ReadTree(Nrbf::Write(graph)), Nrbf::FormatError);
  }
}

}  // namespace
