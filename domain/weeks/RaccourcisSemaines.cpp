/*
 * Holds the named week sets of the multi-editor control, builds its menus and works out what a
 * chosen item does to an editor's weeks. Menus and actions are tied only by the tag: MenuEdition
 * and MenuDefinition write it, and ActionMenu decodes it according to the option. ActionMenu
 * changes nothing itself; it returns the proposed weeks and whether to apply them. Inert weeks are
 * then kept by DomaineRestreint.
 */
#include "domain/weeks/RaccourcisSemaines.h"

namespace vt {

namespace {
using D = TypeDomaineHebdomadaire;
D Bits(uint64_t v) { return D::DepuisEntier64(v); }

// Indexed by TypeBoutonDomaine, so the order must follow that enumeration, as must the list of
// sets in the constructor.
const TChaineRessource* const NomsDefaut[NombreRaccourcis] = {
    &RaccourcisSemaines_Plein,     &RaccourcisSemaines_Vide,      &RaccourcisSemaines_Periode1,
    &RaccourcisSemaines_Periode2,  &RaccourcisSemaines_Periode3,  &RaccourcisSemaines_Periode4,
    &RaccourcisSemaines_Periode5};
}  // namespace

TRaccourcisDomaine::TRaccourcisDomaine() {
  domaines_ = {DomainePlein, DomaineVide, D::Plage(1, 13), D::Plage(14, 26), D::Plage(26, 39), D::Plage(40, 52),
               D::Plage(40, 52)};
  for (int32_t b = 0; b < NombreRaccourcis; ++b) noms_[b] = NomParDefaut(TypeBoutonDomaine(b));
}

std::string TRaccourcisDomaine::NomParDefaut(TypeBoutonDomaine b) { return NomsDefaut[b]->Texte(); }

void TRaccourcisDomaine::SetNom(TypeBoutonDomaine b, const std::string& nom) {
  noms_[b] = nom.empty() ? NomParDefaut(b) : nom;
}

std::string TRaccourcisDomaine::TexteBouton(const D& domaine) const {
  if (domaine == domaines_[BoutonR]) return noms_[BoutonR];
  std::string texte;
  // Several periods may hold the same weeks, so their names are joined: with the defaults, weeks
  // 40 to 52 give both the fourth and fifth names.
  for (int32_t b = BoutonP1; b <= BoutonP5; ++b) {
    if (!(domaine == domaines_[b])) continue;
    if (!texte.empty()) texte += ", ";
    texte += noms_[b];
  }
  if (!texte.empty()) return texte;
  // Tested last, so a period set to the whole year shows its own name. Weeks matching no shortcut
  // give an empty text.
  return domaine == domaines_[BoutonT] ? noms_[BoutonT] : std::string();
}

D UneSemaineSur(const D& e, int32_t pas) {
  // A step of zero or less would keep the loop below from ending.
  if (e.EstVide() || pas <= 0) return e;
  const int32_t premiere = PremiereSemaineDomaine(e);
  D r;
  // Only removes weeks: from 3, 4, 5, 7 with a step of 2, the beat 3, 5, 7 keeps those three and
  // drops 4.
  for (int32_t s = premiere; s <= DerniereSemaineAnnee; s += pas)
    if (e.Contient(s)) r.Inclure(s);
  return r;
}

// With weeks 1 to 10 active, new weeks {2} over old weeks {5, 30} give {2, 30}: 5 is active and
// follows the new set, 30 is inert and stays.
D DomaineRestreint(const D& nouveau, const D& ancien, const D& actif) {
  return Bits((nouveau.Semaines() & actif.Semaines()) | (ancien.Semaines() & ~actif.Semaines()));
}

// A tag is the shortcut number to assign it, plus 7 to add it, plus 14 to remove it: BoutonP1
// gives 2, 9 and 16. Empty periods are left out of all three places.
std::vector<TItemMenuDomaine> MenuEdition(const std::string& libelle, const TRaccourcisDomaine& raccourcis,
                                          bool avecAjuster, const std::string& libelleAuDessus) {
  std::vector<TItemMenuDomaine> items;
  if (!libelle.empty()) items.push_back({libelle, -1, false, {}});
  TItemMenuDomaine ajouter{RaccourcisSemaines_AjoutePeriode.Texte(), -1, false, {}};
  TItemMenuDomaine enlever{RaccourcisSemaines_EnlevePeriode.Texte(), -1, false, {}};
  for (int32_t b = BoutonP1; b <= BoutonP5; ++b) {
    const auto bouton = TypeBoutonDomaine(b);
    if (raccourcis.Domaine(bouton).EstVide()) continue;
    items.push_back({RaccourcisSemaines_AffectePeriode.Texte() + " " + raccourcis.Nom(bouton), b, false, {}});
    ajouter.sousMenu.push_back({raccourcis.Nom(bouton), b + 7, false, {}});
    enlever.sousMenu.push_back({raccourcis.Nom(bouton), b + 14, false, {}});
  }
  items.push_back({"-", -1, false, {}});
  // Pushed after the loop because push_back copies the item with the submenu it has by then.
  items.push_back(ajouter);
  items.push_back(enlever);
  items.push_back({"-", -1, false, {}});
  items.push_back({RaccourcisSemaines_Vider.Texte(), 1, false, {}});
  items.push_back({RaccourcisSemaines_Remplir.Texte(), 0, false, {}});
  // Carries no tag, so the caller must recognise it by its ajuster flag.
  if (avecAjuster) items.push_back({RaccourcisSemaines_Ajuster.Texte() + " " + libelleAuDessus, -1, true, {}});
  return items;
}

// Tags 3 to 5 also mean periods in MenuEdition, so ActionMenu needs the right option to tell them
// apart.
std::vector<TItemMenuDomaine> MenuDefinition() {
  return {{RaccourcisSemaines_Remplir.Texte(), 0, false, {}},
          {RaccourcisSemaines_Vider.Texte(), 1, false, {}},
          {RaccourcisSemaines_UnSurDeux.Texte(), 3, false, {}},
          {RaccourcisSemaines_UnSurTrois.Texte(), 4, false, {}},
          {RaccourcisSemaines_UnSurQuatre.Texte(), 5, false, {}}};
}

TActionMenuDomaine ActionMenu(int32_t tag, TypeOptionDomaine option, const D& effectif, const D& actif,
                              const D& secondaire, const TRaccourcisDomaine& raccourcis) {
  TActionMenuDomaine a;
  if (tag < 0) return a;
  const int32_t b = tag % 7;
  a.bouton = TypeBoutonDomaine(b);
  // Here the step is the tag less one: tag 4 keeps one week in three. Other tags leave the weeks
  // as they are, and so ask for no change.
  if (option == OdDefinition) {
    D r = effectif;
    if (b == BoutonT) r = DomainePlein;
    else if (b == BoutonR) r = DomaineVide;
    else if (b >= 3 && b <= 5) r = UneSemaineSur(effectif, b - 1);
    a.domaine = r;
    a.changer = !(r == effectif);
    return a;
  }
  const bool enlever = tag > 13;
  const bool ajouter = tag >= 7 && tag <= 13;
  // Limited to active weeks, so adding or removing never touches inert ones.
  const uint64_t s = raccourcis.Domaine(a.bouton).Semaines() & actif.Semaines();
  a.avecSecondaire = true;
  if (enlever || ajouter) {
    // Weeks added or removed leave the secondary set too. From weeks 1 to 5 with a period of 4 to
    // 8, all active, adding gives 1 to 8 and removing 1 to 3.
    a.secondaire = Bits(secondaire.Semaines() & ~s);
    a.domaine = Bits(enlever ? effectif.Semaines() & ~s : effectif.Semaines() | s);
  } else {
    a.affectation = true;
    // An assignment replaces the whole active part, so every active week leaves the secondary set,
    // not just those of the shortcut.
    a.secondaire = Bits(secondaire.Semaines() & ~actif.Semaines());
    a.domaine = Bits(s);
  }
  // Any hatched week left still asks for the change, as the hosts rely on
  // being told of every menu action that touches the hatched weeks.
  a.changer = !a.secondaire.EstVide() || !(a.secondaire == secondaire) || !(a.domaine == effectif);
  return a;
}

}  // namespace vt
