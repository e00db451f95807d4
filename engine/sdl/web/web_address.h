// Web addresses as the desktop web view needs them: which ones it may fetch, and links written in
// a page made absolute.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::sdl::web {

// True for http and https addresses (in any letter case): the only ones ever fetched.
bool isFetchable(std::string_view url);
// True for the addresses the system's opener may be given: http, https, and mailto (the maker's
// mail). A link of another scheme (file:, javascript:, smb:, ...) on a page is not opened.
bool isOpenable(std::string_view url);

// The link `href` as written in the page at `pageUrl`, made absolute. An address of another
// scheme (mailto:, the app's own schemes) stands as written. Nullopt when no address results.
std::optional<std::string> resolveLink(const std::string& pageUrl, std::string_view href);

}  // namespace engine::sdl::web
