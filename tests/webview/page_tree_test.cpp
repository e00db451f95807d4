// The nodes that picture a page: a sheet, the title line, a row per link.
#include "engine/sdl/web/page_tree.h"

#include <gtest/gtest.h>

#include "engine/nodes/label.h"

namespace engine::sdl::web {
namespace {

// Every label's text below `node`, in drawing order.
void texts(const Node& node, std::vector<std::string>& out) {
  if (auto* label = dynamic_cast<const Label*>(&node)) out.push_back(label->string());
  for (const auto& child : node.children()) texts(*child, out);
}

TEST(PageTreeTest, ShowsTheTitleAndOneRowPerLinkWithinTheView) {
  // The title is empty, so the first label can only come from the heading passed to update. The
  // second text is 300 characters long to overrun the row.
  const PageContent page{"", {{"One", "http://a/1"}, {std::string(300, 'x'), "http://a/2"}}};
  const PageLayout layout = layoutPage({800, 600}, page.links.size());
  PageTree tree;
  Node& root = tree.update(page, "http://a/", 1, layout, 0, -1);
  std::vector<std::string> shown;
  texts(root, shown);
  // An ASSERT, because the lines below index into the list.
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0], "http://a/");
  EXPECT_EQ(shown[1], "One");
  EXPECT_TRUE(shown[2].ends_with("\xE2\x80\xA6")) << "a long link text is shortened";
  EXPECT_EQ(root.contentSize(), Size(800, 600));
}

TEST(PageTreeTest, ScrollAndPressKeepTheNodesAndANewPageRemakesThem) {
  const PageContent page{"T", {{"One", "http://a/1"}, {"Two", "http://a/2"}}};
  const PageLayout layout = layoutPage({800, 600}, 2);
  PageTree tree;
  Node& first = tree.update(page, "T", 1, layout, 0, -1);
  const Node* scroller = first.children().back().get();
  // Picks child 2 for row 0 and child 5 for row 1, so it has to change together with the number or
  // order of the nodes PageTree adds.
  const auto rowFill = [&](size_t row) { return scroller->children()[2 + row * 3]->color(); };
  const Color3B normal = rowFill(1);
  Node& pressed = tree.update(page, "T", 1, layout, 25, 1);
  EXPECT_EQ(&pressed, &first);
  EXPECT_EQ(scroller->position(), Vec2(0, 25));
  EXPECT_NE(rowFill(1), normal);
  EXPECT_EQ(rowFill(0), normal);
  tree.update(page, "T", 1, layout, 25, -1);
  EXPECT_EQ(rowFill(1), normal);
  // A weak pointer lets the test see the old scroller die without keeping it alive. The next
  // update differs from the last in its page number and its scroll, and the scroll has been shown
  // above to keep the nodes. After it, `scroller` and `rowFill` must not be used.
  std::weak_ptr<Node> before = first.children().back();
  tree.update(page, "T", 2, layout, 0, -1);
  EXPECT_TRUE(before.expired());
}

}  // namespace
}  // namespace engine::sdl::web
