package com.queltoworks.wrapper;

import java.util.ArrayList;
import java.util.List;

/** The application's wrapper class as the library sees it: records the calls it receives. */
public final class CreativeWrapper {
  public static final List<String> calls = new ArrayList<>();

  private CreativeWrapper() {}

  public static void showRate() {
    calls.add("showRate");
  }

  public static void showMore() {
    calls.add("showMore");
  }

  public static void showMail() {
    calls.add("showMail");
  }

  // Exported by libnolu.so.
  public static native void onAppPaused();

  public static native void onAppResumed();

  public static native void onCopyFileToSDSuccess(String path);
}
