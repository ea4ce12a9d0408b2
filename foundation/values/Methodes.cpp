#include "foundation/values/Methodes.h"

#include "foundation/text/Cp1252.h"

namespace vt {

int8_t TCustomComparable::Comparer(TObject* a, TObject* b, int32_t mode) {
  // Tested without taking a reference: a query could free an object that
  // nothing references yet.
  if (auto* ca = dynamic_cast<IComparable*>(a)) return ca->Comparer(b, mode);
  if (auto* cb = dynamic_cast<IComparable*>(b)) return int8_t(-cb->Comparer(a, mode));
  return AppliquerMode(ComparerValeurs(uintptr_t(a), uintptr_t(b)), mode);
}

namespace methodes {

namespace {
std::string EnUtf8(const std::u16string& t) {
  std::string r;
  for (size_t i = 0; i < t.size(); ++i) {
    char32_t cp = t[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < t.size() && t[i + 1] >= 0xDC00 && t[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (t[i + 1] - 0xDC00);
      ++i;
    }
    AjouterCodePoint(r, cp);
  }
  return r;
}
}  // namespace

int8_t WideString::Comparer(const std::u16string& a, const std::u16string& b) {
  return ComparerTexteSansCasse(EnUtf8(a), EnUtf8(b));
}

}  // namespace methodes
}  // namespace vt
