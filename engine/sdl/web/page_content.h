// What the desktop web view shows of a page: its title and its links, in document order.
#pragma once

#include <string>
#include <vector>

namespace engine::sdl::web {

struct PageLink {
  std::string text;  // what the link shows, whitespace collapsed
  std::string url;   // absolute
  bool operator==(const PageLink&) const = default;
};

struct PageContent {
  std::string title;  // empty when the page names none
  std::vector<PageLink> links;
  bool operator==(const PageContent&) const = default;
};

}  // namespace engine::sdl::web
