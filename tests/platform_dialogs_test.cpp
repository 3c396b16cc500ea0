// The real message box and file dialogs, answered as a user would, and their test hooks.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/DialogAnswers.h"
#include "platform/Seams.h"
#include "platform/Dialogs.h"
#include "support/TestSupport.h"

using ui::ShownDialog;

namespace {

// Shows the text and answers the box as a user would; what the box showed, or nothing when
// no dialog came up.
std::optional<ShownDialog> ShowAndAccept(const std::string& text) {
  // This stays empty unless the callback below runs, so a caller's ASSERT_TRUE(seen) fails when no
  // dialog appeared instead of reading a description that was never filled in.
  std::optional<ShownDialog> seen;
  // The answer is arranged before the box is shown, because the result is read as soon as
  // ShowMessage returns. The callback holds a reference to the local above and must not run after
  // this function has ended.
  ui::AnswerNextDialog([&](const ShownDialog& shown) { seen = shown; });
  platform::ShowMessage(text);
  return seen;
}

// Every line, the last included, ends in a line break, so the text holds exactly count breaks;
// with an empty line it is nothing but breaks, and a count of 0 gives an empty text.
std::string Lines(int count, const std::string& line) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line + "\n";
  return text;
}

// Text of that many characters, in words of four letters.
std::string Words(size_t characters) {
  // Characters are added one at a time, so the length is exact even when it cuts a word. Blanks
  // fall on indexes 4, 9, 14 and so on: Words(1500) ends in a blank at index 1499, and Words(1501)
  // adds one more letter.
  std::string text;
  while (text.size() < characters) text += text.size() % 5 == 4 ? ' ' : 'w';
  return text;
}

}  // namespace

TEST(RealMessageBox, ShowsTheTextAndClosesOnItsOkButton) {
  const std::string text = "Mastered file saved successfully.";
  std::optional<ShownDialog> seen = ShowAndAccept(text);
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->kind, "message");
  EXPECT_EQ(seen->label, text);
  EXPECT_TRUE(seen->okReachable);
}

TEST(RealMessageBox, TextIsShownPlainAndUnchanged) {
  // Markup and non-ASCII characters of ffmpeg's output reach the user as written.
  const std::string text = "Could not open <b>Müller – Lied.wav</b> & more";
  std::optional<ShownDialog> seen = ShowAndAccept(text);
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->kind, "message");
  EXPECT_EQ(seen->label, text);
}

TEST(RealMessageBox, LongTextScrollsInsideADialogThatFitsTheScreen) {
  // With 400 lines after the heading this is far beyond the twenty-line limit. Only the heading is
  // expected in the label, while the scrolling view must hold everything, heading included.
  const std::string text = "Could not master this file.\n\n" +
                           Lines(400, "[wav @ 0x55d1] size= 1024kB time=00:00:05.00 bitrate=1411.2kbits/s speed=91x");
  std::optional<ShownDialog> seen = ShowAndAccept(text);
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->kind, "long message");
  EXPECT_EQ(seen->label, "Could not master this file.");
  // Comparing inside EXPECT_TRUE keeps a failure to this one message; EXPECT_EQ would print both
  // long texts.
  EXPECT_TRUE(seen->text == text) << "the view does not hold the whole text";
  EXPECT_TRUE(seen->scrollable);
  EXPECT_TRUE(seen->fitsOnScreen);
  EXPECT_TRUE(seen->okReachable);
}

TEST(RealMessageBox, OnlyTextsBeyondTwentyLinesOr1500CharactersScroll) {
  // Each limit is tested from both sides while the other stays out of play: the Words texts have
  // no line break, and "first" with 20 or 21 breaks is only 25 or 26 characters long. Twenty
  // breaks still give a plain message, twenty-one do not.
  struct Case {
    std::string text;
    const char* kind;
  } cases[] = {
      {Words(1500), "message"},
      {Words(1501), "long message"},
      {"first" + Lines(20, "") , "message"},
      {"first" + Lines(21, ""), "long message"},
      {std::string(5000, 'y'), "long message"},  // one endless line: the label stays short
  };
  for (const Case& c : cases) {
    std::optional<ShownDialog> seen = ShowAndAccept(c.text);
    // The trace names a case by its first twelve characters and its size, since several cases
    // begin alike and differ only in length.
    SCOPED_TRACE(c.text.substr(0, 12) + "... of " + ::testing::PrintToString(c.text.size()));
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->kind, c.kind);
    EXPECT_TRUE(seen->okReachable);
    EXPECT_TRUE(seen->fitsOnScreen);
  }
}

TEST(RealFileDialogs, OpenYieldsTheChosenFileAndNothingWhenCancelled) {
  testsupport::ScratchFolder folder("dialogs");
  const std::filesystem::path song = folder.Path() / "Song One.wav";
  // The temporary stream is closed at the end of this statement, so the file is complete on disk
  // before the dialog is asked to choose it.
  std::ofstream(song) << "RIFF";

  std::optional<ShownDialog> seen;
  ui::AnswerNextDialog([&](const ShownDialog& shown) { seen = shown; }, song.string());
  platform::FileItemPtr chosen = platform::OpenFilePrompt("");
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->kind, "open");
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->NativePath(), song.string());

  // An arranged answer serves one dialog, so the second prompt needs its own. This one cancels,
  // and the prompt must then yield a null item.
  ui::AnswerNextDialog(nullptr, "");
  EXPECT_FALSE(platform::OpenFilePrompt(""));
}

TEST(RealFileDialogs, SaveOffersTheDefaultNameAndYieldsTheChosenPath) {
  testsupport::ScratchFolder folder("dialogs");
  // This file is never created: a save dialog has to accept a path that does not exist yet.
  const std::filesystem::path destination = folder.Path() / "Song One_mastered.wav";

  std::optional<ShownDialog> seen;
  ui::AnswerNextDialog([&](const ShownDialog& shown) { seen = shown; }, destination.string());
  platform::FileItemPtr chosen = platform::SaveFilePrompt("", "Song One_mastered.wav");
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->kind, "save");
  EXPECT_EQ(seen->offeredName, "Song One_mastered.wav");
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->NativePath(), destination.string());

  ui::AnswerNextDialog(nullptr, "");
  EXPECT_FALSE(platform::SaveFilePrompt("", "mastered.wav"));
}

TEST(DialogHooks, ReplaceTheDialogsUntilCleared) {
  // The hooks below write into these locals by reference, so they must be removed before the test
  // returns. Only EXPECT checks stand before the removal, and those do not leave the function
  // early.
  std::string message, openFilter, saveFilter, saveName;
  auto answer = platform::FileItem::FromNativePath("/tmp/answer.wav");
  platform::seams::ReplaceMessageBox([&](const std::string& text) { message = text; });
  platform::seams::ReplaceOpenFileDialog([&](const std::string& filter) {
    openFilter = filter;
    return answer;
  });
  platform::seams::ReplaceSaveFileDialog([&](const std::string& filter, const std::string& name) {
    saveFilter = filter;
    saveName = name;
    // A null item plays the part of a cancelled save dialog.
    return nullptr;
  });

  platform::ShowMessage("Ready?");
  EXPECT_EQ(message, "Ready?");
  EXPECT_EQ(platform::OpenFilePrompt("Audio (*.wav)"), answer);
  EXPECT_EQ(openFilter, "Audio (*.wav)");
  EXPECT_FALSE(platform::SaveFilePrompt("", "mastered.wav"));
  EXPECT_EQ(saveName, "mastered.wav");

  // Passing nullptr removes a hook and brings the real dialog back. A hook left in place would
  // reach later tests and write into strings that no longer exist.
  platform::seams::ReplaceMessageBox(nullptr);
  platform::seams::ReplaceOpenFileDialog(nullptr);
  platform::seams::ReplaceSaveFileDialog(nullptr);
  // Emptied so that the last check can tell whether the removed hook still received the text.
  message.clear();
  std::optional<ShownDialog> seen = ShowAndAccept("Real again");
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->label, "Real again");
  EXPECT_TRUE(message.empty());
}
