#include "engine/sdl/web/web_address.h"

#include <curl/curl.h>

#include <cctype>
#include <memory>

namespace engine::sdl::web {

namespace {

bool isAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// The scheme of an address ("http" of "http://x"), or empty when it has none (a relative link).
std::string_view schemeOf(std::string_view url) {
  if (url.empty() || !std::isalpha(static_cast<unsigned char>(url[0]))) return {};
  for (size_t i = 1; i < url.size(); ++i) {
    const auto c = static_cast<unsigned char>(url[i]);
    if (c == ':') return url.substr(0, i);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return {};
  }
  return {};
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// As a browser reads an href: no surrounding blanks, no line breaks or tabs inside, and inner
// spaces escaped (the address parser takes none).
std::string cleaned(std::string_view href) {
  while (!href.empty() && isAsciiSpace(href.front())) href.remove_prefix(1);
  while (!href.empty() && isAsciiSpace(href.back())) href.remove_suffix(1);
  std::string out;
  for (char c : href) {
    if (c == '\t' || c == '\n' || c == '\r') continue;
    if (c == ' ') {
      out += "%20";
    } else {
      out += c;
    }
  }
  return out;
}

struct UrlDeleter {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

}  // namespace

bool isFetchable(std::string_view url) {
  const std::string_view scheme = schemeOf(url);
  return equalsIgnoringCase(scheme, "http") || equalsIgnoringCase(scheme, "https");
}

bool isOpenable(std::string_view url) {
  return isFetchable(url) || equalsIgnoringCase(schemeOf(url), "mailto");
}

std::optional<std::string> resolveLink(const std::string& pageUrl, std::string_view href) {
  const std::string link = cleaned(href);
  if (link.empty()) return std::nullopt;
  if (!schemeOf(link).empty() && !isFetchable(link)) return link;
  std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
  if (!url) return std::nullopt;
  // A relative link is read against the address already held; an absolute one replaces it.
  if (isFetchable(pageUrl) &&
      curl_url_set(url.get(), CURLUPART_URL, pageUrl.c_str(), 0) != CURLUE_OK) {
    return std::nullopt;
  }
  if (curl_url_set(url.get(), CURLUPART_URL, link.c_str(), 0) != CURLUE_OK) return std::nullopt;
  char* text = nullptr;
  if (curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK) return std::nullopt;
  std::string out(text);
  curl_free(text);
  return out;
}

}  // namespace engine::sdl::web
