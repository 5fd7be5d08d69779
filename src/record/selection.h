// How a row of tabs shows which one is selected.
#pragma once

#include <span>

#include "platform/label.h"

namespace hasol {

inline constexpr Color kSelectedTab = Rgb(0xF6E19C);

/// Shows that tab's page and mark and colours its title; hides and whitens the others'.
inline void SelectTab(int index, std::span<Node* const> pages, std::span<Node* const> marks,
                      std::span<Label* const> titles) {
  for (int i = 0; i < std::ssize(pages); ++i) {
    pages[i]->SetActive(i == index);
    marks[i]->SetActive(i == index);
    titles[i]->SetColor(i == index ? kSelectedTab : kWhite);
  }
}

}  // namespace hasol
