// Plain exported functions (unmangled names) that call the static Java methods of
// com/queltoworks/wrapper/CreativeWrapper through the engine's Java bridge. A missing class or
// method is logged by the bridge and the call does nothing. Scenes call the GlobalVar::jni*
// wrappers instead of these.
#pragma once

extern "C" {
// showMore()V: the maker's other titles in the store.
void showMore();
// showRate()V: the store's rating page of the book.
void showRate();
// showMail()V: a mail to the maker.
void showMail();
}
