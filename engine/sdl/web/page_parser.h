// Reads a page's title and links out of its HTML. Pure (no engine objects), so it runs on the
// fetching thread.
#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "engine/sdl/web/page_content.h"

namespace engine::sdl::web {

// Links are made absolute against `pageUrl`; a link to an address already listed, an in-page
// anchor ("#part") and one without an address are left out. Text is the link's text with its
// markup removed, else an image's alternative text, else the address. Attributes of a tag past
// its first kMaxAttributes are not read. Once `cancelled` is set the reading stops soon, with an
// empty result.
PageContent parsePage(std::string_view html, const std::string& pageUrl,
                      const std::atomic<bool>& cancelled);
PageContent parsePage(std::string_view html, const std::string& pageUrl);

}  // namespace engine::sdl::web
