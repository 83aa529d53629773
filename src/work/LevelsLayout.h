#pragma once

namespace zorb {
class Game;
}

namespace zorb::work {

// Where the level screen's two groups travel, 2 pixels a tick. The status group is led by its heading
// `Label3`: hidden beyond the right edge at left 704, shown at 376. The bonus group is led by `Label10`:
// hidden below the bottom edge at top 440, shown at 272.
inline constexpr int kSlideStep = 2;
inline constexpr int kStatusesHidden = 704;
inline constexpr int kStatusesShown = 376;
inline constexpr int kBonusesHidden = 440;
inline constexpr int kBonusesShown = 272;

// The creation step of the level screen.
void createLevelScreen(Game& game);

}  // namespace zorb::work
