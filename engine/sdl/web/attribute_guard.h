// A bound on the attributes of each tag, applied to a page before the HTML parser sees it. The
// parser compares every attribute of a tag with the ones before it, so a tag of hundreds of
// thousands of attributes (broken or hostile) would hold a fetching thread for minutes.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::sdl::web {

// More than any real page puts on one element.
constexpr size_t kMaxAttributes = 64;

// `html` with the attributes of each start tag after the first `maxAttributes` left out; the rest
// is unchanged. One pass over the page; an empty result once `cancelled` is set.
std::string withBoundedAttributes(std::string_view html, const std::atomic<bool>& cancelled,
                                  size_t maxAttributes = kMaxAttributes);

}  // namespace engine::sdl::web
