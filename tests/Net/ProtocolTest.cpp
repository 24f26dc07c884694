/*
 * Encodes requests and decodes them again, to pin down the byte layout, what a relay carries, and
 * which packets are refused. Refusal shows as an empty result from DecodeRequest.
 */
#include <gmock/gmock.h>

#include "Platform/Net/Limits.h"
#include "Platform/Net/Protocol.h"

namespace {

using namespace Protocol;

Relay WithArguments(std::vector<Argument> arguments) {
  return {7,
          {{.identity = 2,
            .target = To::Master,
            .recipient = 3,
            .turn = 41,
            .name = "Op",
            .arguments = arguments}}};
}

const Relay kEveryType = WithArguments(
    {-5, 0.25f, true, std::string("湯"), std::vector<int>{1, -2}, std::vector<std::string>{"Relais", ""}});

TEST(Protocol, CarriesEveryArgumentTypeButNoClaimedSender) {
  Relay forged = kEveryType;
  // Only the forged copy has a sender, so equality with the original shows that the claim was lost
  // on the way.
  forged.messages[0].sender = 4;
  const auto decoded = DecodeRequest(Encode(forged));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(std::get<Relay>(*decoded).messages, kEveryType.messages);
}

TEST(Protocol, KeepsItsBytes) {
  // Numbers go lowest byte first: 258 is 1 * 256 + 2 and ends the packet as 2, 1, 0, 0.
  EXPECT_EQ(Encode(WithArguments({258})),
            (Packet{11, 7, 0, 0, 0, 1, 0, 2, 2, 3, 41, 0, 0, 0, 2, 0, 'O', 'p', 1, 0, 0, 2, 1, 0, 0}));
}

TEST(Protocol, RefusesAPacketCutAnywhereOrWithATail) {
  Packet packet = Encode(kEveryType);
  for (std::size_t size = 0; size < packet.size(); ++size) {
    EXPECT_FALSE(DecodeRequest(std::span(packet).first(size))) << size;
  }
  packet.push_back(0);
  EXPECT_FALSE(DecodeRequest(packet));
}

TEST(Protocol, RefusesWhatIsBeyondALimitOrMeaningless) {
  // The first byte selects the kind of request. The bytes c0 80 are an overlong form of zero,
  // which UTF-8 forbids.
  const std::map<std::string, Packet> cases{
      {"unknown kind", {200}},
      {"bad UTF-8", {8, 2, 0, 0xc0, 0x80}},
      {"line break in a name", {8, 1, 0, '\n'}},
      {"bool of 2", {9, 2}},
      {"sixth player", Encode(SetMaster{6})},
      {"not a number", Encode(WithArguments({std::nanf("")}))},
      {"long list", Encode(WithArguments({std::vector<int>(NetLimits::kListItems + 1)}))},
      {"many arguments", Encode(WithArguments(std::vector<Argument>(NetLimits::kArguments + 1)))},
      {"oversized", Encode(WithArguments({std::vector<std::string>(100, std::string(1000, 'x'))}))},
  };
  for (const auto& [name, packet] : cases) EXPECT_FALSE(DecodeRequest(packet)) << name;
}

TEST(Protocol, ShortensALongNameBetweenCharacters) {
  std::string name;
  for (int i = 0; i < 50; ++i) name += "湯";
  // The character takes three bytes, so 150 bytes shrink to 126, which is 42 whole characters.
  EXPECT_EQ(std::get<SetName>(*DecodeRequest(Encode(SetName{name}))).name, name.substr(0, 126));
}

}  // namespace
