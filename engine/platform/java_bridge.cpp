/*
 * Sends static void calls to a Java VM, or to registered handlers when no VM is set. Each call is
 * traced, then its arguments are checked against the signature, and only then is the route chosen.
 * With a VM set, a failed lookup is logged and does not fall back to the handlers. Threads are
 * attached to the VM on demand.
 */
#include "engine/platform/java_bridge.h"

#include <jni.h>

#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/trace.h"
#include "engine/platform/jni_signature.h"

namespace engine::jni {
namespace {

struct State {
  JavaVM* vm = nullptr;
  std::map<std::pair<std::string, std::string>, HostMethod> hostMethods;
};

// Built on first use, so it is ready even for calls made during static initialisation.
State& state() {
  static State s;
  return s;
}

// A thread this bridge attached to the VM is detached again when it ends.
struct Attachment {
  JavaVM* vm = nullptr;
  ~Attachment() {
    if (vm) vm->DetachCurrentThread();
  }
};
// One per thread, so its destructor runs as that thread ends. The vm field stays null on threads
// attached elsewhere, which are then not detached here.
thread_local Attachment attachment;

JNIEnv* envOfThisThread(JavaVM* vm) {
  JNIEnv* env = nullptr;
  jint rc = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  if (rc == JNI_OK) return env;
  // Only a detached thread can be helped by attaching; any other error, such as an unsupported
  // version, gives null.
  if (rc != JNI_EDETACHED) return nullptr;
  if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
  attachment.vm = vm;
  return env;
}

nlohmann::json argsJson(const std::vector<Arg>& args) {
  nlohmann::json out = nlohmann::json::array();
  // Each value keeps its own type in the JSON: "a", 1 and true become ["a", 1, true].
  for (const Arg& arg : args) std::visit([&](const auto& v) { out.push_back(v); }, arg);
  return out;
}

void logMissing(const std::string& cls, const std::string& method, const std::string& sig) {
  log("java: no method %s.%s%s", cls.c_str(), method.c_str(), sig.c_str());
}

// Java strings for the text arguments; the jvalues point at them until release().
class JavaArgs {
 public:
  // A jvalue carries no type tag, so the arguments must already have been matched to the
  // signature.
  JavaArgs(JNIEnv* env, const std::vector<Arg>& args) : env_(env) {
    for (const Arg& arg : args) {
      jvalue v{};
      if (auto* s = std::get_if<std::string>(&arg)) {
        jstring js = env_->NewStringUTF(s->c_str());
        // A null string means a Java exception is pending. The values are then incomplete, and
        // ok() tells the caller not to use them.
        if (!js) {
          ok_ = false;
          return;
        }
        strings_.push_back(js);
        v.l = js;
      } else if (auto* i = std::get_if<int>(&arg)) {
        v.i = *i;
      } else if (auto* b = std::get_if<bool>(&arg)) {
        v.z = *b ? JNI_TRUE : JNI_FALSE;
      } else {
        v.f = std::get<float>(arg);
      }
      values_.push_back(v);
    }
  }
  ~JavaArgs() {
    // A native thread does not return to Java after the call, which is what would otherwise free
    // local references.
    for (jstring s : strings_) env_->DeleteLocalRef(s);
  }
  JavaArgs(const JavaArgs&) = delete;
  JavaArgs& operator=(const JavaArgs&) = delete;
  bool ok() const { return ok_; }
  const jvalue* values() const { return values_.data(); }

 private:
  JNIEnv* env_;
  std::vector<jvalue> values_;
  std::vector<jstring> strings_;
  bool ok_ = true;
};

void callThroughVM(JavaVM* vm, const std::string& cls, const std::string& method,
                   const std::string& sig, const std::vector<Arg>& args) {
  JNIEnv* env = envOfThisThread(vm);
  if (!env) {
    log("java: cannot attach this thread to the Java VM for %s.%s", cls.c_str(), method.c_str());
    return;
  }
  jclass klass = env->FindClass(cls.c_str());
  jmethodID id = klass ? env->GetStaticMethodID(klass, method.c_str(), sig.c_str()) : nullptr;
  if (!id) {
    // The failed lookup left a NoClassDefFoundError or NoSuchMethodError pending.
    env->ExceptionClear();
    if (klass) env->DeleteLocalRef(klass);
    logMissing(cls, method, sig);
    return;
  }
  {
    JavaArgs javaArgs(env, args);
    if (javaArgs.ok()) env->CallStaticVoidMethodA(klass, id, javaArgs.values());
    // Covers both an exception from the method and one from a failed string conversion, where the
    // call was skipped. It must be cleared before further JNI calls on this thread.
    if (env->ExceptionCheck()) {
      env->ExceptionDescribe();
      env->ExceptionClear();
      log("java: %s.%s%s raised an exception", cls.c_str(), method.c_str(), sig.c_str());
    }
  }
  env->DeleteLocalRef(klass);
}

}  // namespace

void attachVM(void* vm) { state().vm = static_cast<JavaVM*>(vm); }

void* attachedVM() { return state().vm; }

void registerHostMethod(const std::string& cls, const std::string& method, HostMethod fn) {
  // Registering the same class and method again replaces the earlier handler.
  state().hostMethods[{cls, method}] = std::move(fn);
}

void clearHostMethods() { state().hostMethods.clear(); }

void callStaticVoidMethod(const std::string& cls, const std::string& method, const std::string& sig,
                          const std::vector<Arg>& args) {
  trace::emit("java", {{"class", cls}, {"method", method}, {"sig", sig}, {"args", argsJson(args)}});
  // Checked ahead of both routes, so a handler, too, receives only arguments that fit the
  // signature.
  if (!matchesVoidSignature(sig, args)) {
    log("java: arguments do not match %s for %s.%s", sig.c_str(), cls.c_str(), method.c_str());
    return;
  }
  if (JavaVM* vm = state().vm) {
    callThroughVM(vm, cls, method, sig, args);
    return;
  }
  auto it = state().hostMethods.find({cls, method});
  // An empty handler counts as missing, since calling an empty std::function throws.
  if (it == state().hostMethods.end() || !it->second) {
    logMissing(cls, method, sig);
    return;
  }
  // A copy: the handler may register or clear host methods while it runs.
  HostMethod fn = it->second;
  fn(args);
}

}  // namespace engine::jni
