#include "engine/sdl/web/page_parser.h"

#include <gumbo.h>

#include <set>
#include <vector>

#include "engine/sdl/web/attribute_guard.h"
#include "engine/sdl/web/nesting_guard.h"
#include "engine/sdl/web/web_address.h"

namespace engine::sdl::web {

namespace {

// A page with more links than a list can sensibly show is cut here.
constexpr size_t kMaxLinks = 500;

bool isHtmlElement(const GumboNode* node, GumboTag tag) {
  return node->type == GUMBO_NODE_ELEMENT && node->v.element.tag == tag &&
         node->v.element.tag_namespace == GUMBO_NAMESPACE_HTML;
}

const char* attribute(const GumboNode* node, const char* name) {
  const GumboAttribute* a = gumbo_get_attribute(&node->v.element.attributes, name);
  return a ? a->value : nullptr;
}

// Runs of white space become one space, none at either end.
std::string collapsed(std::string_view text) {
  std::string out;
  bool pendingSpace = false;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
      pendingSpace = !out.empty();
      continue;
    }
    if (pendingSpace) out += ' ';
    pendingSpace = false;
    out += c;
  }
  return out;
}

// Calls visit(node) for `root` and everything below it in document order. Iterative: a page may
// nest deeper than a thread's stack would take.
template <typename Visit>
void walk(const GumboNode* root, Visit visit) {
  std::vector<const GumboNode*> stack{root};
  while (!stack.empty()) {
    const GumboNode* node = stack.back();
    stack.pop_back();
    if (!visit(node) || node->type != GUMBO_NODE_ELEMENT) continue;
    const GumboVector& children = node->v.element.children;
    for (unsigned i = children.length; i > 0; --i) {
      stack.push_back(static_cast<const GumboNode*>(children.data[i - 1]));
    }
  }
}

// The text below `node`; the first image's alternative text goes in `alt`.
std::string textBelow(const GumboNode* node, std::string& alt) {
  std::string text;
  walk(node, [&](const GumboNode* n) {
    if (n->type == GUMBO_NODE_TEXT || n->type == GUMBO_NODE_WHITESPACE ||
        n->type == GUMBO_NODE_CDATA) {
      text += n->v.text.text;
    } else if (isHtmlElement(n, GUMBO_TAG_SCRIPT) || isHtmlElement(n, GUMBO_TAG_STYLE)) {
      return false;
    } else if (isHtmlElement(n, GUMBO_TAG_IMG) && alt.empty()) {
      if (const char* a = attribute(n, "alt")) alt = a;
    }
    return true;
  });
  return collapsed(text);
}

}  // namespace

PageContent parsePage(std::string_view html, const std::string& pageUrl) {
  static const std::atomic<bool> never{false};
  return parsePage(html, pageUrl, never);
}

PageContent parsePage(std::string_view html, const std::string& pageUrl,
                      const std::atomic<bool>& cancelled) {
  PageContent page;
  const std::string bounded =
      withBoundedAttributes(html.substr(0, readableLength(html)), cancelled);
  if (cancelled.load()) return page;
  GumboOptions options = kGumboDefaultOptions;
  // Each error keeps a copy of the open elements: deep nesting would cost its square in memory.
  options.max_errors = 0;
  GumboOutput* output = gumbo_parse_with_options(&options, bounded.data(), bounded.size());
  bool titleSeen = false;
  std::set<std::string> listed;
  walk(output->root, [&](const GumboNode* node) {
    if (cancelled.load(std::memory_order_relaxed)) return false;
    if (isHtmlElement(node, GUMBO_TAG_TITLE) && !titleSeen) {
      std::string unused;
      page.title = textBelow(node, unused);
      titleSeen = true;
      return false;
    }
    if (!isHtmlElement(node, GUMBO_TAG_A)) return true;
    const char* href = attribute(node, "href");
    if (!href || collapsed(href).starts_with('#') || page.links.size() >= kMaxLinks) return false;
    auto url = resolveLink(pageUrl, href);
    if (!url || !listed.insert(*url).second) return false;
    std::string alt;
    std::string text = textBelow(node, alt);
    if (text.empty()) text = collapsed(alt);
    if (text.empty()) text = *url;
    page.links.push_back({std::move(text), std::move(*url)});
    return false;
  });
  gumbo_destroy_output(&options, output);
  return cancelled.load() ? PageContent{} : page;
}

}  // namespace engine::sdl::web
