// The form-description reader, reading into the project's own forms and into a class that
// publishes every property kind. Only the reader's error may escape, and a read that fails
// leaves nothing behind: no component of it stays alive, none on the root.
#include <cstdint>
#include <iterator>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/Classes.h"
#include "platform/TypInfo.h"

namespace {

// The first byte of an input picks the root; the rest is the description.
constexpr const char* kRoots[] = {"TForm1", "TFrmProperties", "TFxAll", "TForm"};

// The handle that the next component will get: handles are handed out in order.
int32_t NextHandle() { return TComponent(nullptr).ComponentHandle() + 1; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StartPlatform();
  if (size == 0) return 0;
  const char* rootName = kRoots[data[0] % std::size(kRoots)];
  const String text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const TClass cls = FindClass(rootName);
  if (!cls) Finding(std::string("no class ") + rootName);
  auto* root = static_cast<TComponent*>(cls->Create(nullptr));
  const int before = root->ComponentCount();
  const int32_t first = NextHandle();
  try {
    ReadComponentText(root, text);
  } catch (const EReadError&) {
    const int32_t end = NextHandle() - 1;  // the probe's own handle
    if (root->ComponentCount() != before) Finding("a failed read left components on the root");
    for (int32_t h = first; h < end; ++h)
      if (TComponent::FindByHandle(h)) Finding("a failed read left a component alive");
  } catch (const std::exception& e) {
    Finding(std::string("not the reader's error: ") + e.what());
  }
  delete root;
  SettleEvents();
  return 0;
}
