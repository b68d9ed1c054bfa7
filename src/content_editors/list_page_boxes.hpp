// The boxes under the item and monster list pages of the content editors, where a click
// goes back or turns the page.
#pragma once

#include "common/click_box.hpp"
#include "content_editors/editor_answers.hpp"

namespace tavro {

// The three pages of 120 names; the next page after the last is the first.
inline constexpr int kListPageCount = 3;

// "戻る" while the list chooses what to edit; "取り消し" while it picks a copy's target.
inline constexpr ClickBox kListBackBox{8, 384, 90, 425};
inline constexpr ClickBox kListCancelBox{1, 384, 85, 425};
inline constexpr ClickBox kListNextPageBox{440, 384, 580, 425};

}  // namespace tavro
