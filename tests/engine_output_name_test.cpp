// The suggested name of the mastered file.
#include <gtest/gtest.h>

#include <string>

#include "engine/FFmpegMastering.h"
#include "platform/Errors.h"
#include "platform/FileItem.h"

using FFmpegMastering::SuggestedOutputName;

// Checks how the suggested name is built from the source name alone. The last extension is
// dropped, then a number followed by " - " at the very start, and "_mastered.wav" is added: "03 -
// Artist - Song.wav" becomes "Artist - Song_mastered.wav". A number further in stays, a lone final
// dot is not an extension, and a name with nothing left, such as "03 - .mp3", gives just
// "_mastered.wav".
TEST(SuggestedOutputName, DropsTheExtensionAndANumericTrackPrefix) {
  struct {
    const char* source;
    const char* suggested;
  } const cases[] = {
      {"03 - Song.mp3", "Song_mastered.wav"},
      {"12 - Song.flac", "Song_mastered.wav"},
      {"Live - Set.flac", "Live - Set_mastered.wav"},
      {"03 - Artist - Song.wav", "Artist - Song_mastered.wav"},
      {"Live - 03 - Song.mp3", "Live - 03 - Song_mastered.wav"},
      {"Track 03 - Song.mp3", "Track 03 - Song_mastered.wav"},
      {"Song.live.mp3", "Song.live_mastered.wav"},
      {"Song", "Song_mastered.wav"},
      {"03 - Song", "Song_mastered.wav"},
      {"Song.", "Song._mastered.wav"},
      {".Song.mp3", ".Song_mastered.wav"},
      {".mp3", "_mastered.wav"},
      {"03 - .mp3", "_mastered.wav"},
      {"01 - Café déjà vu.m4a", "Café déjà vu_mastered.wav"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.source);
    // Only the name counts: the item need not exist.
    const auto item = platform::FileItem::FromNativePath(std::string("/no such folder/") + row.source);
    EXPECT_EQ(SuggestedOutputName(item), row.suggested);
  }
}

TEST(SuggestedOutputName, NothingRaisesTheNilObjectError) {
  // A null item raises an error and does not yield a bare suffix.
  EXPECT_THROW(SuggestedOutputName(nullptr), platform::NilObjectError);
}
