#pragma once
// The classes whose meta-information must be complete before any object of
// theirs is made in this process: a stream read from a file or from the
// network may name them first. Written once at namespace scope in the unit
// that defines them, it completes them while the unit's statics are set up,
// in the order given.
//
//   // Commands may be read before any was made here.
//   VT_META_INFO_AU_DEMARRAGE(TCommandeReseauComposee, TNotificationsReseau)

namespace vt {

template <class... C>
void CompleterMetaInfos() {
  (C::ReferenceClasse().CompleterMetaInfo(), ...);
}

#define VT_META_INFO_COLLER_(a, b) a##b
// Numbered by __COUNTER__, not by line: the units of a folder compiled as one
// group would otherwise meet two of these at the same line.
#define VT_META_INFO_NOM_(rang) VT_META_INFO_COLLER_(metaInfoAuDemarrage, rang)
#define VT_META_INFO_AU_DEMARRAGE(...)                                                               \
  namespace {                                                                                        \
  [[maybe_unused]] const bool VT_META_INFO_NOM_(__COUNTER__) = (::vt::CompleterMetaInfos<__VA_ARGS__>(), true); \
  }

}  // namespace vt
