package com.queltoworks.library;

import java.util.ArrayList;
import java.util.List;

/** The analytics wrapper as the library sees it: records the screens reported to it. */
public final class FirebaseWrapper {
  public static final List<String> screens = new ArrayList<>();

  private FirebaseWrapper() {}

  public static void logScreen(String name) {
    screens.add(name);
  }
}
