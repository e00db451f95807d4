package nolu.test;

/**
 * What the activity and the scenes do in the real application, done by the test's own native
 * library (libnolu_java_peer.so): run the application on the headless backend, and call the bridge's
 * exported functions.
 */
final class NativePeer {
  private NativePeer() {}

  /** Launches the application over a small asset folder of its own; the splash starts. */
  static native boolean start();

  static native void advance(double seconds);

  static native boolean frameLoopRunning();

  /** The trace so far, one JSON event a line. */
  static native String trace();

  static native void showRate();

  static native void showMore();

  static native void showMail();

  static native void stop();
}
