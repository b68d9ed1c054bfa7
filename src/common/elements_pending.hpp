// ControlArray element names this library needs before the full list of names is shared.
#pragma once

#include "scenario/control_array.hpp"

// The start-up's full list of element names carries these; until it is in the build:
#if !__has_include("scenario/wait.hpp")
namespace tavro {
namespace ca {
inline constexpr int kBreakingItemSlot = 11;
inline constexpr int kPriceListMode = 13;
inline constexpr int kListedItemCount = 17;
inline constexpr int kReferenceAbility = 23;
inline constexpr int kTypedEntryColumn = 34;
inline constexpr int kTypedEntryRow = 35;
inline constexpr int kListPage = 52;
inline constexpr int kClickArmed = 0;
inline constexpr int kClickArrived = 1;
inline constexpr int kClickTypedEntry = 2;
}  // namespace ca
namespace ep {
inline constexpr int kChooserResult = 17;
}  // namespace ep
}  // namespace tavro
#endif
