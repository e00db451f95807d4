package nolu.test;

import com.queltoworks.library.FirebaseWrapper;
import com.queltoworks.wrapper.CreativeWrapper;
import java.util.List;

/** Loads libnolu.so into a Java VM and checks both directions of the bridge. */
public final class JavaPeerTest {
  private static int failures = 0;

  private JavaPeerTest() {}

  private static void check(boolean ok, String what) {
    System.out.println((ok ? "ok     " : "FAILED ") + what);
    if (!ok) failures++;
  }

  private static boolean traced(String... parts) {
    for (String line : NativePeer.trace().split("\n")) {
      boolean all = true;
      for (String part : parts) all &= line.contains(part);
      if (all) return true;
    }
    return false;
  }

  public static void main(String[] args) {
    // JNI_OnLoad attaches the bridge to this VM.
    System.loadLibrary("nolu");
    System.loadLibrary("nolu_java_peer");

    check(NativePeer.start(), "the application starts");
    NativePeer.advance(0.5);
    check(traced("\"op\":\"play\"", "sfx/queltoworks.ogg"), "the splash plays its jingle");

    CreativeWrapper.onAppPaused();
    check(!NativePeer.frameLoopRunning(), "onAppPaused stops the frame loop");
    check(traced("\"op\":\"pause\"", "sfx/queltoworks.ogg"), "onAppPaused pauses the effects");
    CreativeWrapper.onAppResumed();
    check(NativePeer.frameLoopRunning(), "onAppResumed restarts the frame loop");
    check(traced("\"op\":\"resume\"", "sfx/queltoworks.ogg"), "onAppResumed resumes the effects");

    CreativeWrapper.onCopyFileToSDSuccess("/sdcard/Pictures/nolu-1.png");
    check(
        traced("messagebox", "/sdcard/Pictures/nolu-1.png", "Screenshot Captured"),
        "onCopyFileToSDSuccess shows the path");

    NativePeer.showRate();
    NativePeer.showMore();
    NativePeer.showMail();
    check(
        CreativeWrapper.calls.equals(List.of("showRate", "showMore", "showMail")),
        "showRate, showMore and showMail reach CreativeWrapper: " + CreativeWrapper.calls);
    // The splash hands over to the main menu after 10 s; the menu reports its screen.
    NativePeer.advance(10.5);
    check(
        FirebaseWrapper.screens.equals(List.of("SceneMenu")),
        "logScreen reaches FirebaseWrapper with the name: " + FirebaseWrapper.screens);
    check(!traced("java: no method"), "every Java method was found");

    NativePeer.stop();
    if (failures > 0) {
      System.out.println(failures + " check(s) failed");
      System.exit(1);
    }
  }
}
