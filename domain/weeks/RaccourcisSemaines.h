#pragma once
// The shortcuts of the multi-editor control (all weeks, no week, five named
// periods) and what its menus do to an editor's weeks: the text shown on an
// editor's button, the items of the edition and definition menus, and the
// change a menu item asks. Every set operation keeps to weeks 1 to 52.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "domain/weeks/GeometrieSemaines.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Textes.h"

namespace vt {

inline const TChaineRessource RaccourcisSemaines_Plein{"QLSkinObjetDomainePlein", "Plein"};
inline const TChaineRessource RaccourcisSemaines_Vide{"QLSkinObjetDomaineVide", "Vide"};
inline const TChaineRessource RaccourcisSemaines_Periode1{"QLSkinObjetDomainePeriode1", "Période 1"};
inline const TChaineRessource RaccourcisSemaines_Periode2{"QLSkinObjetDomainePeriode2", "Période 2"};
inline const TChaineRessource RaccourcisSemaines_Periode3{"QLSkinObjetDomainePeriode3", "Période 3"};
inline const TChaineRessource RaccourcisSemaines_Periode4{"QLSkinObjetDomainePeriode4", "Période 4"};
inline const TChaineRessource RaccourcisSemaines_Periode5{"QLSkinObjetDomainePeriode5", "Période 5"};
inline const TChaineRessource RaccourcisSemaines_AffectePeriode{"QLSkinObjetDomaineAffectePeriode", "Affecter"};
inline const TChaineRessource RaccourcisSemaines_AjoutePeriode{"QLSkinObjetDomaineAjoutePeriode", "Ajouter"};
inline const TChaineRessource RaccourcisSemaines_EnlevePeriode{"QLSkinObjetDomaineEnlevePeriode", "Enlever"};
inline const TChaineRessource RaccourcisSemaines_Vider{"QLSkinObjetDomaineVider", "Vider"};
inline const TChaineRessource RaccourcisSemaines_Remplir{"QLSkinObjetDomaineRemplir", "Remplir"};
inline const TChaineRessource RaccourcisSemaines_Ajuster{"QLSkinObjetDomaineAjuster", "Ajuster sur"};
inline const TChaineRessource RaccourcisSemaines_UnSurDeux{"QLSkinObjetDomaine1/2", "Une semaine sur deux"};
inline const TChaineRessource RaccourcisSemaines_UnSurTrois{"QLSkinObjetDomaine1/3", "Une semaine sur trois"};
inline const TChaineRessource RaccourcisSemaines_UnSurQuatre{"QLSkinObjetDomaine1/4", "Une semaine sur quatre"};

enum TypeBoutonDomaine : uint8_t { BoutonT, BoutonR, BoutonP1, BoutonP2, BoutonP3, BoutonP4, BoutonP5 };
inline constexpr int32_t NombreRaccourcis = 7;

class TRaccourcisDomaine {
 public:
  TRaccourcisDomaine();
  const TypeDomaineHebdomadaire& Domaine(TypeBoutonDomaine b) const { return domaines_[b]; }
  void SetDomaine(TypeBoutonDomaine b, const TypeDomaineHebdomadaire& d) { domaines_[b] = d; }
  const std::string& Nom(TypeBoutonDomaine b) const { return noms_[b]; }
  // An empty text gives back the default name.
  void SetNom(TypeBoutonDomaine b, const std::string& nom);
  static std::string NomParDefaut(TypeBoutonDomaine b);

  // The text an editor's button shows for its weeks: the empty shortcut's
  // name, else the names of the periods equal to them, else the full one's.
  std::string TexteBouton(const TypeDomaineHebdomadaire& domaine) const;

 private:
  std::array<TypeDomaineHebdomadaire, NombreRaccourcis> domaines_;
  std::array<std::string, NombreRaccourcis> noms_;
};

// Every week from the first of e, one in p: the weeks of e found on that beat.
TypeDomaineHebdomadaire UneSemaineSur(const TypeDomaineHebdomadaire& e, int32_t pas);
// The new weeks, the inert ones keeping their state.
TypeDomaineHebdomadaire DomaineRestreint(const TypeDomaineHebdomadaire& nouveau, const TypeDomaineHebdomadaire& ancien,
                                         const TypeDomaineHebdomadaire& actif);

// One item of a menu: a caption and a tag, a separator, or a submenu.
struct TItemMenuDomaine {
  std::string libelle;  // "-" for a separator
  int32_t tag = -1;     // -1: no action
  bool ajuster = false;  // the adjust item
  std::vector<TItemMenuDomaine> sousMenu;
};
// libelleAuDessus: the label of the editor above, when the adjust item is offered.
std::vector<TItemMenuDomaine> MenuEdition(const std::string& libelle, const TRaccourcisDomaine& raccourcis,
                                          bool avecAjuster, const std::string& libelleAuDessus);
std::vector<TItemMenuDomaine> MenuDefinition();

// The change a menu item asks of the current editor.
struct TActionMenuDomaine {
  bool changer = false;
  TypeBoutonDomaine bouton = BoutonT;
  bool affectation = false;
  TypeDomaineHebdomadaire domaine;      // R, through DomaineRestreint
  TypeDomaineHebdomadaire secondaire;   // H (not in the definition option)
  bool avecSecondaire = false;
};
TActionMenuDomaine ActionMenu(int32_t tag, TypeOptionDomaine option, const TypeDomaineHebdomadaire& effectif,
                              const TypeDomaineHebdomadaire& actif, const TypeDomaineHebdomadaire& secondaire,
                              const TRaccourcisDomaine& raccourcis);

}  // namespace vt
