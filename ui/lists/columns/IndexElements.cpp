/*
 * Builds and queries one in-memory index per element list, turning screen rows into elements and
 * back. A fill gathers the elements from the port or the table, recreates the index, then adds one
 * record per element with its marks and sort key; the later lookups go through the same static
 * handle. The index's record buffer serves both to write records and to hold seek keys, so seeks
 * made outside a fill stand between XiEmpiler and XiDepiler. Ports left unset fall back to
 * defaults.
 */
#include "ui/lists/columns/IndexElements.h"

#include <algorithm>
#include <cstring>

#include "data/cursus/SupCursus.h"
#include "data/modules/SupModule.h"
#include "database/xi/Xi.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/text/ComparaisonsCles.h"
#include "ui/lists/columns/ApplicationColonnes.h"
#include "ui/lists/columns/ColonnesModules.h"
#include "ui/lists/skin/ListeSkinnee.h"

namespace vt {

namespace {

// Returned by reference so that CreerIndexElements stores the new table in the very static the
// other functions read. It is null until a first creation.
TypeIndexElement*& Poignee(TypeListeElements liste) {
  static TypeIndexElement* modules = nullptr;
  static TypeIndexElement* cursus = nullptr;
  return liste == TypeListeElements::Modules ? modules : cursus;
}

// The table walked in its third index when no source is given.
std::vector<TypeElementListe> ElementsDeLaTable(TypeListeElements liste) {
  std::vector<TypeElementListe> elements;
  void* xi = liste == TypeListeElements::Modules ? XiModule : XiCursus;
  // A table that is not open gives no elements; the fill then still creates an index, with no
  // rows.
  if (!xi) return elements;
  XiEmpiler(xi);
  for (bool ok = XiPremier(xi, 3); ok && XiStatut > 0; ok = XiSuivant(xi, 3)) {
    if (liste == TypeListeElements::Modules) {
      const TypeModuleXi& m = ModuleCourant();
      elements.push_back({XiArticleCourant(xi), m.Code.Texte(), m.Libelle.Texte()});
    } else {
      const auto& c = *static_cast<const TypeCursusXi*>(xi);
      elements.push_back({XiArticleCourant(xi), c.code.Texte(), c.libelle.Texte()});
    }
  }
  XiDepiler(xi);
  return elements;
}

// Asks a port, or takes the default when the port is unset. R is deduced from the default, which
// is why callers spell its type out, as in int32_t(0) or std::string().
template <class R, class F, class... A>
R Demander(const F& f, R defaut, A... a) {
  return f ? f(a...) : defaut;
}

// The text key by the sort column.
std::string CleTexte(TypeListeElements liste, uint8_t colonne, const TypeElementListe& e, int32_t duree) {
  // Padding makes text order follow numeric order: 150 gives "0000150", which sorts before
  // "0001000".
  const std::string d = CleDureeElement(duree);
  switch (colonne) {
    case ColonneTriCode: return e.Code + " " + e.Nom + " " + d;
    case ColonneTriDuree: return d + " " + e.Nom + " " + e.Code;
    case ColonneTriFamille: {
      const std::string s = Demander(PortsIndexElements().LibelleSousFamilles, std::string(), liste, e.Numero);
      // Elements without rubrics in the chosen family come after the others.
      return s.empty() ? std::string(31, 'z') : s;
    }
    default: return e.Nom + " " + e.Code + " " + d;
  }
}

// A seek of index 2 on (shown 1, extracted 1, element): the row in the first
// order of that element's record, 0 when none. The index is not refreshed by
// every change, so the seek may land past the element (one added, or hidden,
// since the fill): that next record is another element's row, not taken.
uint32_t LigneDe(TypeIndexElement* x, uint32_t element) {
  // The record buffer is the seek key, so it is cleared before the three key fields are set. The
  // caller must have saved the current record, since the seek moves it.
  std::memset(static_cast<void*>(x), 0, sizeof *x);
  x->Affiche = 1;
  x->Extrait = 1;
  x->Element = element;
  XiChercher(x, IndexElementsParNumero);
  if (XiStatut <= 0 || x->Element != element || x->Affiche != 1 || x->Extrait != 1) return 0;
  return XiRangArticle(x, XiArticleCourant(x), IndexElementsParCle);
}

// With filtering off the element passes without Filtre being asked; with either port unset,
// everything passes.
bool LaisseParLeFiltre(TypeListeElements liste, uint32_t element) {
  const TPortsIndexElements& p = PortsIndexElements();
  return !Demander(p.FiltrageListes, false) || !Demander(p.Filtre, false, liste, element);
}

}  // namespace

VT_INSTANCE_STATIQUE(PortsIndexElements, TPortsIndexElements)

std::string CleDureeElement(int64_t duree) {
  // 150 becomes "0000150" and 12345678 stays whole. A negative value keeps its sign and gets no
  // padding.
  std::string t = std::to_string(duree);
  if (duree >= 0 && t.size() < 7) t.insert(0, 7 - t.size(), '0');
  return t;
}

TypeIndexElement* IndexElements(TypeListeElements liste) { return Poignee(liste); }

void LibererIndexElements(TypeListeElements liste) {
  if (Poignee(liste)) XiDetruire(Poignee(liste));
}

void CreerIndexElements(TypeListeElements liste) {
  LibererIndexElements(liste);
  TypeIndexElement*& x = Poignee(liste);
  XiCreer(x, 0, sizeof(TypeIndexElement), 3);
  // The marks compare in descending order so that 1 precedes 0: shown and extracted elements take
  // the first rows, and a row number is directly a rank in this order.
  XiDeclarerIndex(x, IndexElementsParCle, 4, false);
  XiDeclarerChampIndex(x, IndexElementsParCle, 1, &x->Affiche, 1, ComparerByteDecroissant);
  XiDeclarerChampIndex(x, IndexElementsParCle, 2, &x->Extrait, 1, ComparerByteDecroissant);
  XiDeclarerChampIndex(x, IndexElementsParCle, 3, &x->CleDuree, 4, ComparerInteger);
  XiDeclarerChampIndex(x, IndexElementsParCle, 4, &x->Cle, sizeof x->Cle, ComparerChainesCourtesSansCasse);
  // The marks split this order into four runs: shown and extracted, shown only, extracted only,
  // neither. CompterLignesElements relies on that sequence, and LigneDe on the element number
  // coming last.
  XiDeclarerIndex(x, IndexElementsParNumero, 3, false);
  XiDeclarerChampIndex(x, IndexElementsParNumero, 1, &x->Affiche, 1, ComparerByteDecroissant);
  XiDeclarerChampIndex(x, IndexElementsParNumero, 2, &x->Extrait, 1, ComparerByteDecroissant);
  XiDeclarerChampIndex(x, IndexElementsParNumero, 3, &x->Element, 4, ComparerCardinal);
  // The shown mark is left out so that MarquerExtraitDansIndex can find an element without knowing
  // whether the filter lets it through.
  XiDeclarerIndex(x, IndexElementsExtraits, 2, false);
  XiDeclarerChampIndex(x, IndexElementsExtraits, 1, &x->Extrait, 1, ComparerByteDecroissant);
  XiDeclarerChampIndex(x, IndexElementsExtraits, 2, &x->Element, 4, ComparerCardinal);
}

void RemplirIndexElements(TypeListeElements liste) {
  const TPortsIndexElements& p = PortsIndexElements();
  const std::vector<TypeElementListe> elements = p.Elements ? p.Elements(liste) : ElementsDeLaTable(liste);
  CreerIndexElements(liste);
  TypeIndexElement* x = Poignee(liste);
  const uint8_t colonne = Demander(p.ColonneTri, uint8_t(ColonneTriLibelle), liste);
  for (const TypeElementListe& e : elements) {
    // The same buffer serves for each added record; clearing it keeps anything of the previous
    // element out of the next.
    std::memset(static_cast<void*>(x), 0, sizeof *x);
    x->Element = e.Numero;
    x->Duree = Demander(p.Duree, int32_t(0), liste, e.Numero);
    x->Extrait = Demander(p.Extrait, false, liste, e.Numero) ? 1 : 0;
    x->Affiche = LaisseParLeFiltre(liste, e.Numero) ? 1 : 0;
    // Sorted by duration, 9999999 must precede 10000000, though as text "10000000" comes first;
    // this number decides before the text does. For other columns it is 0 throughout, so the text
    // key alone orders the rows within a group.
    x->CleDuree = colonne == ColonneTriDuree ? std::max(x->Duree, 0) : 0;
    x->Cle.Definir(CleTexte(liste, colonne, e, x->Duree));
    XiAjouter(x);
  }
  // Once per fill rather than once per element: the selection it sets is the
  // same after each of them.
  if (p.SelectionnerExtraits) p.SelectionnerExtraits(liste);
}

void MarquerExtraitDansIndex(TypeListeElements liste, uint32_t element, bool extrait) {
  TypeIndexElement* x = Poignee(liste);
  if (!x) return;
  XiEmpiler(x);
  // The old mark is part of the seek key and is not known here, so both values are tried. An
  // element found under neither leaves the index unchanged.
  for (uint8_t ancien : {uint8_t(1), uint8_t(0)}) {
    x->Extrait = ancien;
    x->Element = element;
    XiChercher(x, IndexElementsExtraits);
    if (XiStatut == 1) {
      // The mark also belongs to the first order, so row numbers obtained before this change may
      // no longer name the same elements.
      x->Extrait = extrait ? 1 : 0;
      XiModifier(x);
      break;
    }
  }
  XiDepiler(x);
}

uint32_t ElementDeLaLigne(TypeListeElements liste, uint32_t ligne) {
  TypeIndexElement* x = Poignee(liste);
  if (!x || ligne == 0 || ligne > XiNombre(x)) return 0;
  // Read into a local copy rather than into the index's own buffer.
  TypeIndexElement e{};
  return XiLireRang(x, IndexElementsParCle, ligne, &e) ? e.Element : 0;
}

// Rows without an element are dropped, so the result can be shorter than the input and positions
// need not correspond.
std::vector<uint32_t> ElementsDesLignes(TypeListeElements liste, const std::vector<uint32_t>& lignes) {
  std::vector<uint32_t> elements;
  for (uint32_t l : lignes)
    if (const uint32_t e = ElementDeLaLigne(liste, l)) elements.push_back(e);
  return elements;
}

// The list is taken by value because it is sorted here: the rows come back by ascending element
// number, not in the caller's order. Given 7 then 3, the row of 3 comes first. Duplicates are
// kept.
std::vector<uint32_t> LignesDesElements(TypeListeElements liste, std::vector<uint32_t> elements) {
  std::vector<uint32_t> lignes;
  if (!Poignee(liste) && liste == TypeListeElements::Modules) return lignes;
  const TPortsIndexElements& p = PortsIndexElements();
  std::sort(elements.begin(), elements.end());
  bool empile = false;
  for (uint32_t e : elements) {
    if (!Demander(p.Extrait, false, liste, e) || !LaisseParLeFiltre(liste, e)) continue;
    // The cursus index is filled when a first element is to be selected.
    if (!Poignee(liste)) RemplirIndexElements(liste);
    // Read again on each turn, since the fill just above may have created the table.
    TypeIndexElement* x = Poignee(liste);
    // Saved once, and not before an index exists; the flag makes the XiDepiler after the loop
    // match it.
    if (!empile) XiEmpiler(x);
    empile = true;
    if (const uint32_t l = LigneDe(x, e)) lignes.push_back(l);
  }
  if (empile) XiDepiler(Poignee(liste));
  return lignes;
}

int32_t CompterLignesElements(TypeListeElements liste, int32_t genre) {
  TypeIndexElement* x = Poignee(liste);
  if (!x) return 0;
  const int32_t tous = int32_t(XiNombre(x));
  if (genre <= 0) return tous;
  // The first record of the next group in the second order: its rank less
  // one counts the group and those before it.
  XiEmpiler(x);
  std::memset(static_cast<void*>(x), 0, sizeof *x);
  // With 10 records, 6 shown and 4 of these extracted, genre 1 seeks the first hidden record, at
  // rank 7, and returns 6; genre 2 seeks the first shown but not extracted, at rank 5, and returns
  // 4. Element stays 0 so that the seek starts at the head of the group.
  x->Affiche = genre == 1 ? 0 : 1;
  x->Extrait = genre == 1 ? 1 : 0;
  XiChercher(x, IndexElementsParNumero);
  // No record at or after the key means that the counted groups reach the end of the index, hence
  // the total.
  const int32_t nombre = XiStatut > 0 ? int32_t(XiRang(x, IndexElementsParNumero)) - 1 : tous;
  XiDepiler(x);
  return nombre;
}

std::string TexteDureeIndex(TypeListeElements liste, uint32_t ligne, bool enHeures) {
  TypeIndexElement* x = Poignee(liste);
  TypeIndexElement e{};
  if (!x || !XiLireRang(x, IndexElementsParCle, ligne, &e)) return {};
  if (!enHeures) return CleDureeElement(e.Duree);
  // 150 hundredths of an hour are 90 minutes. A negative duration counts as 0 here, whereas the
  // key form above keeps its sign.
  return MinutesVersTexte(CentiemesVersMinutes(uint32_t(std::max(e.Duree, 0)))).toStdString();
}

std::vector<uint32_t> LireSelectionElements(TypeListeElements liste, const TQLSkinListe& controle) {
  std::vector<uint32_t> lignes;
  // Selection positions are 1-based, as are the rows.
  for (int32_t i = 1; i <= controle.NombreSelections(); ++i) lignes.push_back(controle.LigneSelectionnee(i));
  return ElementsDesLignes(liste, lignes);
}

void SelectionnerElements(TypeListeElements liste, TQLSkinListe& controle, const std::vector<uint32_t>& elements) {
  // Without a module index the control's present selection is left alone; for the cursus list,
  // LignesDesElements can fill the index itself.
  if (liste == TypeListeElements::Modules && !Poignee(liste)) return;
  controle.ViderSelection();
  for (uint32_t l : LignesDesElements(liste, elements)) controle.AjouterSelection(l);
}

// The list is hidden while its columns change. The closing show() also makes visible a list that
// was hidden on entry.
void AppliquerColonnesElements(TQLSkinListe& controle, bool dejaAppliquees, uint8_t classeLargeur) {
  controle.hide();
  if (!dejaAppliquees) AppliquerTableColonnes(controle, 2, classeLargeur);
  const int32_t code = controle.IndiceColonne("ColModuleCode");
  const int32_t nom = controle.IndiceColonne("ColModuleLibelle");
  // The name is the first thing typed when the code is not shown.
  if (controle.EstColonneVisible("ColModuleCode")) {
    controle.SetOrdreEdition(nom, 1);
    controle.SetOrdreEdition(code, 2);
  } else {
    controle.SetOrdreEdition(code, 2);
  }
  controle.show();
}

}  // namespace vt
