// ControlArray and EditorParams: the numbered elements through which procedures talk.
#pragma once

#include <array>

#include "scenario/numbers.hpp"

namespace tavro {

using ControlArray = std::array<Number, 61>;
using EditorParams = std::array<Number, 21>;

// Element numbers of ControlArray.
namespace ca {
inline constexpr int kCurrentCharacter = 1;
inline constexpr int kFileStage = 21;
inline constexpr int kMessageWait = 22;
inline constexpr int kMenuChoice = 32;
inline constexpr int kClickFlag = 33;
inline constexpr int kClickX = 34;
inline constexpr int kClickY = 35;
inline constexpr int kMusicOff = 39;
inline constexpr int kMusicKind = 40;
inline constexpr int kTestPlay = 42;
inline constexpr int kFloorsCurrent = 43;
inline constexpr int kFileLayout = 53;
}  // namespace ca

// Element numbers of EditorParams.
namespace ep {
inline constexpr int kArgument = 8;
inline constexpr int kChooserMinimum = 17;
inline constexpr int kChooserMaximum = 18;
}  // namespace ep

}  // namespace tavro
