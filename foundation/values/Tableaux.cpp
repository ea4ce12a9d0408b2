/*
 * Holds the array behaviour that does not depend on the element type: sorting, duplicate
 * detection, copying of settings, serialisation and tracing, with elements reached by index
 * through calls such as ComparerElements and Echanger. trie_ is tied to the current comparison
 * mode and parameter, so changing either one re-sorts an always-sorted array or clears the flag on
 * another. Refusing duplicates brings permanent sorting with it. The end of the code instantiates
 * the typed arrays.
 */
#include "foundation/values/Tableaux.h"

#include "foundation/serialisation/CompletionMetaInfo.h"
#include "foundation/values/TableauDomaines.h"

namespace vt {

// ---- TClasseArray ------------------------------------------------------------------

namespace {
class TInstanciateurArray : public TCustomInstanciateur, public IInstanciateurArray {
  VT_CLASSE(TInstanciateurArray, TCustomInstanciateur)
  VT_INTERFACES(IInstanciateurArray)
 public:
  explicit TInstanciateurArray(TClass classe) : TCustomInstanciateur(classe) {}
  TCustomArray* Creer(int32_t taille, int32_t incrementTaille) override {
    // Creer answers null when the class held is not an array class.
    auto* classe = dynamic_cast<const TClasseArray*>(Classe());
    return classe ? classe->CreateAvecTaille(taille, incrementTaille) : nullptr;
  }
  TObject* CreerInstance() override { return Creer(0, 100); }
};
}  // namespace

VT_METAINFO_FAMILLE(TClasseArray, TInstanciateurArray, IInstanciateurArray, MetaInfoElements,
                    IAvecMetaInfoTypeElements, IAvecClasseArray, TAvecMetaInfoTypeElements, TAvecClasseArray)

// ---- TCustomArray --------------------------------------------------------------------

void TCustomArray::InitialiserAvecTaille(int32_t taille, int32_t incrementTaille) {
  SetTaille(taille);
  IncrementTaille = incrementTaille;
  trie_ = doublonsAutorises_ = tracable_ = true;
  LibererElements = toujoursTrie_ = false;
  modeComparaison_ = 0;
  paramComparaison_ = nullptr;
}

// An always-sorted array is re-sorted at once; another only loses trie_ and waits for the next
// Trier. In the first case the field is left for Trier to set: if it already held the new mode
// while trie_ was true, Trier would return without sorting.
void TCustomArray::SetModeComparaison(int32_t mode) {
  if (mode == modeComparaison_) return;
  if (toujoursTrie_) {
    Trier(mode, paramComparaison_);
  } else {
    modeComparaison_ = mode;
    trie_ = false;
  }
}

// Only the pointer is compared, so altering the same parameter object in place neither re-sorts
// the array nor clears trie_.
void TCustomArray::SetParamComparaison(TObject* param) {
  if (param == paramComparaison_) return;
  if (toujoursTrie_) {
    Trier(modeComparaison_, param);
  } else {
    paramComparaison_ = param;
    trie_ = false;
  }
}

void TCustomArray::SetToujoursTrie(bool valeur) {
  if (valeur == toujoursTrie_) return;
  if (valeur) {
    Retrier();
  } else {
    // Refusal of duplicates rests on permanent sorting, so it ends with it.
    doublonsAutorises_ = true;
  }
  toujoursTrie_ = valeur;
}

// Passing false sorts the array but removes nothing: with elements 4, 4, 7 the flag stays true, so
// a caller has to read it back. It is still true during the scan, which keeps ContientDoublons
// from taking its early exit.
void TCustomArray::SetDoublonsAutorises(bool valeur) {
  if (valeur == doublonsAutorises_) return;
  if (valeur) {
    doublonsAutorises_ = true;
    return;
  }
  SetToujoursTrie(true);
  doublonsAutorises_ = ContientDoublons(modeComparaison_, paramComparaison_);
}

void TCustomArray::Vider() {
  for (int32_t i = 0, n = GetNombreElements(); i < n; ++i) LibererElement(i);
  SetNombreElements(0);
}

void TCustomArray::Trier(int32_t mode, TObject* param) {
  if (trie_ && mode == modeComparaison_ && param == paramComparaison_) return;
  modeComparaison_ = mode;
  paramComparaison_ = param;
  TrierPlage(0, GetNombreElements() - 1);
  trie_ = true;
}

void TCustomArray::TrierPlage(int32_t lo, int32_t hi) {
  // Quicksort, the pivot taken in the middle; the smaller part is sorted by
  // recursion and the larger in the loop, so the depth stays logarithmic.
  while (lo < hi) {
    Echanger(lo, int32_t((int64_t(lo) + hi) / 2));
    // dernier is the end of the block smaller than the pivot, which waits at lo. For 7, 3, 5, 1
    // the pivot 3 moves to the front (3, 7, 5, 1), 1 joins the block (3, 1, 5, 7), and the final
    // exchange gives 1, 3, 5, 7 with the pivot at index 1. Equal elements may change their
    // relative order.
    int32_t dernier = lo;
    for (int32_t d = lo + 1; d <= hi; ++d) {
      int8_t r = ComparerElements(d, lo, modeComparaison_, paramComparaison_);
      if (r == -1) Echanger(d, ++dernier);
      else if (r == 0) doublonsAutorises_ = true;  // equal elements are now known to exist
      else if (r != 1) return;
    }
    Echanger(lo, dernier);
    if (dernier - lo < hi - dernier) {
      TrierPlage(lo, dernier - 1);
      lo = dernier + 1;
    } else {
      TrierPlage(dernier + 1, hi);
      hi = dernier - 1;
    }
  }
}

// In an array sorted by this same mode and parameter, equal elements are neighbours, so 4 elements
// take at most 3 comparisons; otherwise every pair may be tried, up to 6.
bool TCustomArray::ContientDoublons(int32_t mode, TObject* param) {
  bool trieAinsi = trie_ && mode == modeComparaison_ && param == paramComparaison_;
  if (trieAinsi && !doublonsAutorises_) return false;
  const int32_t n = GetNombreElements();
  for (int32_t i = 0; i < n - 1; ++i) {
    const int32_t fin = trieAinsi ? i + 1 : n - 1;
    for (int32_t j = i + 1; j <= fin; ++j)
      if (ComparerElements(i, j, mode, param) == 0) return true;
  }
  return false;
}

// Takes over the settings and copies no element here. Vider comes first so that the old elements
// are released under this array's own LibererElements, not the source's. The comparison parameter
// is shared by pointer.
void TCustomArray::Assign(TCustomArray* source) {
  if (source == this) return;
  Vider();
  IncrementTaille = source->IncrementTaille;
  LibererElements = source->LibererElements;
  trie_ = source->trie_;
  modeComparaison_ = source->modeComparaison_;
  paramComparaison_ = source->paramComparaison_;
  toujoursTrie_ = source->toujoursTrie_;
  doublonsAutorises_ = source->doublonsAutorises_;
  tracable_ = source->tracable_;
}

TCustomArray* TCustomArray::Cloner() {
  TCustomArray* copie = ClasseArray().CreateAvecTaille(0, 100);
  copie->Assign(this);
  return copie;
}

void TCustomArray::Ecrire(IFormatter* f, TClasseFormat format) {
  TObjetSerialisable::Ecrire(f, format);
  // Lire reads these fields back in the same order, so the two methods must change together.
  f->EcrireInteger(GetTaille());
  f->EcrireInteger(IncrementTaille);
  f->EcrireBoolean(LibererElements);
  f->EcrireBoolean(trie_);
  f->EcrireInteger(modeComparaison_);
  f->EcrireInstance(paramComparaison_, format);
  f->EcrireBoolean(toujoursTrie_);
  f->EcrireBoolean(doublonsAutorises_);
  f->EcrireBoolean(tracable_);
  const int32_t n = GetNombreElements();
  f->EcrireInteger(n);
  for (int32_t i = 0; i < n; ++i) EcrireElement(i, f, format);
}

void TCustomArray::Lire(IFormatter* f, TClasseFormat format) {
  Vider();
  TObjetSerialisable::Lire(f, format);
  int32_t taille = 0;
  f->LireInteger(taille);
  f->LireInteger(IncrementTaille);
  f->LireBoolean(LibererElements);
  f->LireBoolean(trie_);
  f->LireInteger(modeComparaison_);
  // Read outside the try: if this throws, the field still holds the previous parameter, which the
  // handler must not destroy.
  paramComparaison_ = f->LireObjet(format);
  try {
    f->LireBoolean(toujoursTrie_);
    f->LireBoolean(doublonsAutorises_);
    f->LireBoolean(tracable_);
    int32_t n = 0;
    f->LireInteger(n);
    // Every element takes at least one byte of the stream.
    if (n < 0 || n > OctetsRestants(f)) throw EReadError(Flux_RS_ErreurLecture.Texte());
    // The capacity read is held between n and n + MargeCapaciteLue, so a huge one cannot force a
    // huge allocation. With n = 3 and taille = -5, the result is 3.
    SetTaille(std::max(n, std::min(std::max(taille, 0), n + MargeCapaciteLue)));
    SetNombreElements(n);
    for (int32_t i = 0; i < n; ++i) LireElement(i, f, format);
  } catch (...) {
    // What this failed read made is nobody's yet: the comparison parameter
    // and the elements, even where the array would not own them.
    Detruire(std::exchange(paramComparaison_, nullptr));
    const bool liberer = LibererElements;
    LibererElements = true;
    Vider();
    LibererElements = liberer;
    throw;
  }
}

std::string TCustomArray::TracerProprietes(TCustomTraceur* traceur) {
  if (!tracable_) return {};
  TCustomTraceur& t = traceur ? *traceur : TraceurParDefaut();
  auto entier = [](int64_t v) { return std::to_string(v); };
  std::string texte = t.Propriete("NombreElements", entier(GetNombreElements()));
  texte += t.Propriete("Taille", entier(GetTaille()));
  texte += t.Propriete("IncrementTaille", entier(IncrementTaille));
  texte += t.Propriete("LibererElements", entier(LibererElements));
  texte += t.Propriete("Trie", entier(trie_));
  texte += t.Propriete("ModeComparaison", entier(modeComparaison_));
  texte += t.Propriete("ToujoursTrie", entier(toujoursTrie_));
  texte += t.Propriete("DoublonsAutorises", entier(doublonsAutorises_));
  return texte;
}

std::string TCustomArray::TracerParametres(uint8_t detail, TCustomTraceur* traceur) {
  if (!tracable_) return {};
  TCustomTraceur& t = traceur ? *traceur : TraceurParDefaut();
  std::string texte = TracerBloc(t, "ParamComparaison", "ParamComparaison", [&](TCustomTraceur& tr) {
    return TMethodesObject::EnTexte(paramComparaison_, detail, &tr);
  });
  texte += TracerBloc(t, "Elements", "Elements", [&](TCustomTraceur& tr) {
    std::string elements;
    for (int32_t n = 0, total = GetNombreElements(); n < total; ++n)
      elements += TracerBloc(tr, "Element", std::to_string(n),
                             [&](TCustomTraceur& te) { return ElementEnTexte(n, detail, &te); });
    return elements;
  });
  return texte;
}

std::string TCustomArray::Tracer(uint8_t detail, TCustomTraceur* traceur) {
  if (!tracable_) return {};
  TCustomTraceur& t = traceur ? *traceur : TraceurParDefaut();
  return TracerBloc(t, "Tableau", ClassName(), [&](TCustomTraceur& tr) {
    // Built in its own statement because the operands of + have no fixed evaluation order, and
    // both calls write through the same tracer.
    std::string texte = TracerProprietes(&tr);
    return texte + TracerParametres(detail, &tr);
  });
}

// The order of the two setters matters. (false, true) gives a sorted array without duplicates;
// with (false, false), the second call switches sorting off and so allows duplicates again.
TArrayOfNumero* TArrayOfNumero::Create(bool doublonsAutorises, bool toujoursTrie) {
  auto* tableau = static_cast<TArrayOfNumero*>(ReferenceClasse().CreateAvecTaille(0, 100));
  tableau->SetDoublonsAutorises(doublonsAutorises);
  tableau->SetToujoursTrie(toujoursTrie);
  return tableau;
}

// X is pasted into the type names and the class name: Integer gives TMethodesInteger,
// TParametreInteger and "TArrayOfInteger".
#define VT_TABLEAU_INSTANCIE(X)                                                 \
  VT_TABLEAU_GENERE(_ARRAY_Classe<TMethodes##X, TParametre##X, "TArrayOf" #X>) \
  VT_CLASSE_INSTANCIEE(_ARRAY_Classe<TMethodes##X, TParametre##X, "TArrayOf" #X>)
VT_TABLEAU_INSTANCIE(Object) VT_TABLEAU_INSTANCIE(Interface) VT_TABLEAU_INSTANCIE(String) VT_TABLEAU_INSTANCIE(Class)
VT_TABLEAU_INSTANCIE(Integer) VT_TABLEAU_INSTANCIE(DateTime) VT_TABLEAU_INSTANCIE(Cardinal)
#undef VT_TABLEAU_INSTANCIE
VT_CLASSE_INSTANCIEE(TArrayOfNumero)
template class _PARAM_Classe<TMethodesDomaine, "TParametreDomaine">;
// TableauDomaines.h declares the domain classes as generated elsewhere; these lines are that one
// place.
VT_CLASSE_INSTANCIEE(_PARAM_Classe<TMethodesDomaine, "TParametreDomaine">)
VT_TABLEAU_GENERE(_ARRAY_Classe<TMethodesDomaine, TParametreDomaine, "TArrayOfDomaine">)
VT_CLASSE_INSTANCIEE(_ARRAY_Classe<TMethodesDomaine, TParametreDomaine, "TArrayOfDomaine">)

}  // namespace vt
