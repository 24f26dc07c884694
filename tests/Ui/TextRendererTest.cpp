#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "Backend/Text/Markup.h"
#include "Backend/Text/TextRenderer.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

TextRun RunOf(std::string text, Vec2 box, std::string language = "en") {
  return {.text = std::move(text), .box = box, .pixelsPerUnit = 1, .language = std::move(language)};
}

TEST(MarkupTest, TakesOutOnlyWellFormedTags) {
  const Markup markup = Markup::Parse("1 < 2 <color=#FF0000>red <b>bold</b></color> <color=#zz>x</i> <b>on");
  EXPECT_EQ(markup.text, "1 < 2 red bold <color=#zz>x</i> on");
  ASSERT_EQ(markup.spans.size(), 3u);
  EXPECT_EQ(markup.text.substr(markup.spans[0].from, markup.spans[0].to - markup.spans[0].from), "red bold");
  EXPECT_EQ(markup.spans[0].color, Rgb(0xFF0000));
  EXPECT_EQ(markup.spans[2].to, markup.text.size());
}

TEST(TextRendererTest, EveryScriptWrapsAndShrinksIntoItsBox) {
  TextRenderer renderer;
  for (const TextRun& run : {RunOf("Schwierigkeitsgradeinstellungen", {220, 30}, "de"),
                             RunOf("Її ґанок, ёлка и очень длинная дорога", {160, 80}, "uk-UA"),
                             RunOf("いちばんゆっくり歩く旅人が美しい景色に出会います。", {160, 110}, "ja-JP"),
                             RunOf("走得最慢的旅人才能看到最美的风景。", {160, 80}, "zh-CN")}) {
    const TextImage image = renderer.Render(run);
    ASSERT_TRUE(image.bitmap);
    EXPECT_LE(image.bitmap->width, run.box.x + 16) << run.text;
  }
  EXPECT_THAT(renderer.TakeProblems(), IsEmpty());
}

TEST(TextRendererTest, JapaneseLinesBreakBetweenWordsAtAnyWidth) {
  TextRenderer renderer;
  const std::string text = "光と奥行き、豊かな色を加えます。高性能なパソコン向けです。";
  const std::vector<std::string> words{"奥行き", "豊か", "高性能", "パソコン", "向け", "です"};
  for (float width = 90; width <= 400; width += 6) {
    const std::vector<std::string> lines = renderer.Lines(RunOf(text, {width, 400}, "ja-JP"));
    EXPECT_EQ(fmt::format("{}", fmt::join(lines, "")), text);
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
      const std::string around = lines[i] + "|" + lines[i + 1];
      for (const std::string& word : words) {
        for (size_t cut = 3; cut < word.size(); cut += 3) {
          EXPECT_EQ(around.find(word.substr(0, cut) + "|" + word.substr(cut)), std::string::npos)
              << width << ": " << around;
        }
      }
    }
  }
}

TEST(TextRendererTest, ReportsWhatDoesNotFitOrHasNoGlyphButCutsANameShort) {
  TextRenderer renderer;
  TextRun run = RunOf("Far too many words for so small a box as this one", {80, 20});
  renderer.Render(run);
  renderer.Render(RunOf("\U00013000", {80, 40}));
  EXPECT_THAT(renderer.TakeProblems(), ElementsAre(StartsWith("clipped text"), StartsWith("missing glyph")));

  run.text += "\n<b>\xFF";
  run.style = {.wraps = false, .plain = true};
  EXPECT_LE(renderer.Render(run).bitmap->width, 96);
  EXPECT_THAT(renderer.TakeProblems(), IsEmpty());
}

}  // namespace
