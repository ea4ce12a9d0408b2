/*
 * Drives the trees in which a user picks what a printed course or a resource title shows, and
 * builds the labels those choices ask for. Adding an item gives it a position, used both as its
 * index in libelles_ and as its number in the tree, so items are added first, the tree is filled
 * next, and showing or reading values comes last. The course part and the title part have their
 * own position tables but share libelles_ and the tree. The label functions turn the chosen bits
 * into display flags, and InstallerLibellesRendu hands them to the ports.
 */
#include <array>
#include "printing/product/ChoixRendu.h"

#include "data/ressources/AccesRessources.h"
#include "printing/product/rules/ContenuGrilleVT.h"
#include "ui/lists/labels/LibellesElements.h"

namespace vt {

namespace {

// One row describes a tree node and where its value lives in a TRenduCoursVT: the element's active
// state when bit is -1, otherwise that bit of the element's rendering. parent is an index in the
// whole table, not within the element, so a row inserted before it shifts it along with kBornes
// and the ranges given to Ajouter. coche is the state a new node starts with.
struct TypeRubrique {
  int32_t element;
  int32_t bit;     // -1: the element's own node
  int32_t parent;  // the item the node hangs under; -1 for the element's, which hangs under the element
  uint8_t genre;
  bool coche;
  const TChaineRessource* libelle;
};

// Every item, by its number; an element's sub-items follow it.
const TypeRubrique kRubriques[37] = {
    {kElementDateSeance, -1, -1, GN_Coche, false, &EcrImpressionEmploiDateSeance},
    {kElementMatiere, -1, -1, GN_Coche, true, &SupImpChoixRenduMatiere},
    {kElementMatiere, 0, -1, GN_CocheGroupe, false, &SupImpChoixRenduCode},
    {kElementMatiere, 1, -1, GN_CocheGroupe, true, &SupImpChoixRenduLibelle},
    {kElementMatiere, 2, -1, GN_CocheGroupe, false, &SupImpChoixRenduLibelleLong},
    {kElementEnseignant, -1, -1, GN_Coche, true, &SupImpChoixRenduEnseignants},
    {kElementEnseignant, 0, -1, GN_CocheGroupe, false, &SupImpChoixRenduCode},
    {kElementEnseignant, 1, -1, GN_CocheGroupe, true, &SupImpChoixRenduNomProfesseur},
    {kElementEnseignant, 2, -1, GN_Coche, false, &SupImpChoixRenduPrenom},
    {kElementEnseignant, 3, -1, GN_Coche, false, &SupImpChoixRenduCivilite},
    {kElementEnseignant, 4, 7, GN_Coche, false, &SupImpChoixRenduEnMajuscule},
    {kElementEnseignant, 5, 8, GN_Radio, true, &SupImpChoixRenduPrenomComplet},
    {kElementEnseignant, 6, 8, GN_Radio, false, &SupImpChoixRenduInitialePrenom},
    {kElementRegroupement, -1, -1, GN_Coche, false, &SupImpChoixRenduRegroupements},
    {kElementRegroupement, 0, -1, GN_CocheGroupe, false, &SupImpChoixRenduCode},
    {kElementRegroupement, 1, -1, GN_CocheGroupe, true, &SupImpChoixRenduNom},
    {kElementDiplome, -1, -1, GN_Coche, true, &SupImpChoixRenduDiplomes},
    {kElementDiplome, 0, -1, GN_CocheGroupe, false, &SupImpChoixRenduCode},
    {kElementDiplome, 1, -1, GN_CocheGroupe, true, &SupImpChoixRenduNom},
    {kElementDiplome, 2, -1, GN_CocheGroupe, false, &SupImpChoixRenduLibelleLong},
    {kElementTD, -1, -1, GN_Coche, false, &SupImpChoixRenduTD},
    {kElementTD, 0, -1, GN_CocheGroupe, false, &SupImpChoixRenduCode},
    {kElementTD, 1, -1, GN_CocheGroupe, true, &SupImpChoixRenduNom},
    {kElementTD, 2, -1, GN_CocheGroupe, false, &SupImpChoixRenduLibelleLong},
    {kElementOption, -1, -1, GN_Coche, false, &SupImpChoixRenduOptions},
    {kElementOption, 0, -1, GN_CocheGroupe, false, &SupImpChoixRenduCode},
    {kElementOption, 1, -1, GN_CocheGroupe, true, &SupImpChoixRenduNom},
    {kElementOption, 2, -1, GN_CocheGroupe, false, &SupImpChoixRenduLibelleLong},
    {kElementSalle, -1, -1, GN_Coche, true, &SupImpChoixRenduSalles},
    {kElementSalle, 0, -1, GN_CocheGroupe, false, &SupImpChoixRenduCode},
    {kElementSalle, 1, -1, GN_CocheGroupe, true, &SupImpChoixRenduNom},
    {kElementSalle, 2, -1, GN_CocheGroupe, false, &SupImpChoixRenduLibelleLong},
    {kElementSite, -1, -1, GN_Coche, false, &SupImpChoixRenduSites},
    {kElementTypologie, -1, -1, GN_Coche, false, &SupImpChoixRenduTypologie},
    {kElementPonderation, -1, -1, GN_Coche, false, &SupImpChoixRenduPonderation},
    {kElementMemo, -1, -1, GN_Coche, false, &SupImpChoixRenduMemo},
    {kElementEffectif, -1, -1, GN_Coche, false, &SupImpressionChoixRendu_RS_Effectif},
};

// The first and last item of each element, by element number.
constexpr std::pair<int32_t, int32_t> kBornes[kNombreElementsCours] = {
    {0, 0}, {1, 4}, {5, 12}, {13, 15}, {16, 19}, {20, 23}, {24, 27}, {28, 31}, {32, 32}, {33, 33}, {34, 34},
    {35, 35}, {36, 36}};

// The order of the top nodes.
constexpr int32_t kOrdreArbre[] = {kElementMatiere, kElementEnseignant, kElementRegroupement, kElementDiplome,
                                   kElementTD, kElementOption, kElementSalle, kElementSite, kElementPonderation,
                                   kElementTypologie, kElementMemo, kElementEffectif, kElementDateSeance};

}  // namespace

// An item already placed makes the call do nothing, so the label of the first call stays. On an
// empty list AjouterMatiere gives items 1 to 4 the positions 0 to 3, and AjouterSites then gives
// item 32 position 4.
void TImpChoixRendu::Ajouter(int32_t premier, int32_t dernier, const std::string& libelleElement) {
  if (positions_[size_t(premier)] >= 0) return;
  for (int32_t i = premier; i <= dernier; ++i) {
    positions_[size_t(i)] = int32_t(libelles_.size());
    libelles_.push_back(i == premier ? libelleElement : kRubriques[i].libelle->Texte());
  }
}

// These ranges repeat kBornes. RemplirArbre checks the first item and then uses the position of
// each item in the range, so a shorter range here would leave it indexing with -1.
void TImpChoixRendu::AjouterDateSeance() { Ajouter(0, 0, EcrImpressionEmploiDateSeance.Texte()); }
void TImpChoixRendu::AjouterMatiere() { Ajouter(1, 4, SupImpChoixRenduMatiere.Texte()); }
void TImpChoixRendu::AjouterEnseignantsLibelle(const std::string& libelle) { Ajouter(5, 12, libelle); }
void TImpChoixRendu::AjouterRegroupements() { Ajouter(13, 15, SupImpChoixRenduRegroupements.Texte()); }
void TImpChoixRendu::AjouterDiplomesLibelle(const std::string& libelle) { Ajouter(16, 19, libelle); }
void TImpChoixRendu::AjouterTD() { Ajouter(20, 23, SupImpChoixRenduTD.Texte()); }
void TImpChoixRendu::AjouterOptions() { Ajouter(24, 27, SupImpChoixRenduOptions.Texte()); }
void TImpChoixRendu::AjouterSallesLibelle(const std::string& libelle) { Ajouter(28, 31, libelle); }
void TImpChoixRendu::AjouterSites() { Ajouter(32, 32, SupImpChoixRenduSites.Texte()); }
void TImpChoixRendu::AjouterTypologie() { Ajouter(33, 33, SupImpChoixRenduTypologie.Texte()); }
void TImpChoixRendu::AjouterPonderation() { Ajouter(34, 34, SupImpChoixRenduPonderation.Texte()); }
void TImpChoixRendu::AjouterMemo() { Ajouter(35, 35, SupImpChoixRenduMemo.Texte()); }
void TImpChoixRendu::AjouterEffectif() { Ajouter(36, 36, SupImpressionChoixRendu_RS_Effectif.Texte()); }

// Bit n stands for element n, in the order of kBornes: 0x82 adds the subject and the rooms. Bits
// above 12 are ignored. Positions follow this order, while the tree shows that of kOrdreArbre.
void TImpChoixRendu::AjouterRubriques(uint16_t rubriques) {
  // A std::array: the sanitizer's bounds check misreads a built-in array of
  // member pointers.
  static constexpr std::array<void (TImpChoixRendu::*)(), 13> adders = {
      &TImpChoixRendu::AjouterDateSeance,  &TImpChoixRendu::AjouterMatiere,     &TImpChoixRendu::AjouterEnseignants,
      &TImpChoixRendu::AjouterRegroupements, &TImpChoixRendu::AjouterDiplomes,  &TImpChoixRendu::AjouterTD,
      &TImpChoixRendu::AjouterOptions,     &TImpChoixRendu::AjouterSalles,      &TImpChoixRendu::AjouterSites,
      &TImpChoixRendu::AjouterTypologie,   &TImpChoixRendu::AjouterPonderation, &TImpChoixRendu::AjouterMemo,
      &TImpChoixRendu::AjouterEffectif};
  for (size_t bit = 0; bit < adders.size(); ++bit)
    if (rubriques & (1u << bit)) (this->*adders[bit])();
}

// Starting states come from the table, not from rendu; AfficherRendu has to follow to show the
// stored ones. rendu is not const because the tree receives the address of its Ordre with each top
// node.
void TImpChoixRendu::RemplirArbre(TRenduCoursVT& rendu) {
  if (!arbre_) return;
  arbre_->Vider();
  for (int32_t element : kOrdreArbre) {
    const auto [premier, dernier] = kBornes[element];
    if (positions_[size_t(premier)] < 0) continue;
    // Indexed by item number, so that a child finds its parent's node. This works because a
    // parent's row precedes its children's, as items 7 and 8 precede 10 to 12.
    std::array<QTreeWidgetItem*, 37> noeuds{};
    noeuds[size_t(premier)] =
        arbre_->AjouterNoeud(nullptr, GN_Coche, kRubriques[premier].coche,
                             QString::fromStdString(libelles_[size_t(positions_[size_t(premier)])]),
                             positions_[size_t(premier)], &rendu.Ordre, element);
    for (int32_t i = premier + 1; i <= dernier; ++i) {
      const TypeRubrique& r = kRubriques[i];
      QTreeWidgetItem* parent = noeuds[size_t(r.parent >= 0 ? r.parent : premier)];
      noeuds[size_t(i)] = arbre_->AjouterNoeud(parent, r.genre, r.coche,
                                               QString::fromStdString(libelles_[size_t(positions_[size_t(i)])]),
                                               positions_[size_t(i)]);
    }
  }
}

void TImpChoixRendu::AfficherRendu(const TRenduCoursVT& rendu) {
  if (!arbre_) return;
  for (int32_t i = 0; i < int32_t(std::size(kRubriques)); ++i) {
    if (positions_[size_t(i)] < 0) continue;
    const TypeRubrique& r = kRubriques[i];
    const bool coche = r.bit < 0 ? rendu.Actif(r.element) : ((rendu.Rendu(r.element) >> r.bit) & 1u) != 0;
    arbre_->ModifierValeurNoeud(positions_[size_t(i)], coche);
  }
}

// With cochesSeules a tick is enough; without it, a ticked node that is not active reads as false.
// An item that was not added, or has no node in the tree, leaves its value in rendu as it was.
void TImpChoixRendu::Lire(TRenduCoursVT& rendu, bool cochesSeules) const {
  if (!arbre_) return;
  for (int32_t i = 0; i < int32_t(std::size(kRubriques)); ++i) {
    const int32_t position = positions_[size_t(i)];
    if (position < 0 || !arbre_->ChercherNoeud(position)) continue;
    const bool valeur = arbre_->ValeurNoeud(position) && (cochesSeules || arbre_->NoeudActif(position));
    const TypeRubrique& r = kRubriques[i];
    if (r.bit < 0)
      rendu.Element(r.element).Actif = valeur;
    else
      rendu.FixerRendu(r.element, r.bit, valeur);
  }
}

// ---- Title choice ----

namespace {

// The title's bits are numbered apart from the course rendering's. For teachers the first name is
// bit 4 here and bit 2 in kRubriques, capitals 5 here and 4 there, so a byte of one kind must not
// be read as the other.
struct TypeRubriqueTitre {
  uint8_t genre;   // 0 teachers, 1 classes, 2 rooms
  int32_t bit;     // -1: no bit of its own (the full first name)
  int32_t parent;  // the item it hangs under, -1 a top node
  uint8_t noeud;
  const TChaineRessource* libelle;
};

// Teachers' bits: code 0, name 1, civility 3, first name 4, capitals 5,
// initial 6; the others': code 0, name 1, long label 2.
constexpr int32_t kNomTitre = 1;
const TypeRubriqueTitre kRubriquesTitre[13] = {
    {0, 0, -1, GN_Coche, &SupImpChoixRenduCode},
    {0, 3, -1, GN_Coche, &SupImpChoixRenduCivilite},
    {0, 1, -1, GN_Coche, &SupConstNomProf},
    {0, 5, 2, GN_Coche, &SupImpChoixRenduEnMajuscule},
    {0, 4, -1, GN_Coche, &SupImpChoixRenduPrenom},
    {0, -1, 4, GN_Radio, &SupImpChoixRenduPrenomComplet},
    {0, 6, 4, GN_Radio, &SupImpChoixRenduInitialePrenom},
    {1, 0, -1, GN_Coche, &SupImpChoixRenduCode},
    {1, 1, -1, GN_Coche, &SupImpChoixRenduNom},
    {1, 2, -1, GN_Coche, &SupImpChoixRenduLibelleLong},
    {2, 0, -1, GN_Coche, &SupImpChoixRenduCode},
    {2, 1, -1, GN_Coche, &SupImpChoixRenduNom},
    {2, 2, -1, GN_Coche, &SupImpChoixRenduLibelleLong},
};
constexpr std::pair<int32_t, int32_t> kBornesTitre[3] = {{0, 6}, {7, 9}, {10, 12}};

// The bits one of which a title must hold: code or name for teachers; code,
// name or long label for the others.
uint8_t BitsRequis(int32_t genre) { return genre == 0 ? 0x03 : 0x07; }

}  // namespace

// Positions continue libelles_ after whatever was added before, which keeps them distinct from the
// course items' positions. A genre above 2 or already added is ignored.
void TImpChoixRendu::AjouterRubriquesTitre(uint8_t genre) {
  if (genre > 2) return;
  const auto [premier, dernier] = kBornesTitre[genre];
  if (positionsTitre_[size_t(premier)] >= 0) return;
  for (int32_t i = premier; i <= dernier; ++i) {
    positionsTitre_[size_t(i)] = int32_t(libelles_.size());
    libelles_.push_back(kRubriquesTitre[i].libelle->Texte());
  }
}

// The lowest genre added wins: with classes and rooms both added, the classes are shown and the
// rooms' items get no node. -1 means no title item was added.
int32_t TImpChoixRendu::GenreTitreAffiche() const {
  for (int32_t g = 0; g < 3; ++g)
    if (positionsTitre_[size_t(kBornesTitre[g].first)] >= 0) return g;
  return -1;
}

void TImpChoixRendu::RemplirArbreTitre() {
  if (!arbre_) return;
  arbre_->Vider();
  const int32_t genre = GenreTitreAffiche();
  if (genre < 0) return;
  const auto [premier, dernier] = kBornesTitre[genre];
  std::array<QTreeWidgetItem*, 13> noeuds{};
  for (int32_t i = premier; i <= dernier; ++i) {
    const TypeRubriqueTitre& r = kRubriquesTitre[i];
    // Starts with the name ticked and, for teachers, the full first name, one of the two radio
    // nodes; the first name above them starts unticked.
    const bool coche = r.bit == kNomTitre || (genre == 0 && r.bit < 0);
    noeuds[size_t(i)] =
        arbre_->AjouterNoeud(r.parent >= 0 ? noeuds[size_t(r.parent)] : nullptr, r.noeud, coche,
                             QString::fromStdString(libelles_[size_t(positionsTitre_[size_t(i)])]),
                             positionsTitre_[size_t(i)]);
  }
}

void TImpChoixRendu::AfficherTitre(uint8_t titre) {
  const int32_t genre = GenreTitreAffiche();
  if (!arbre_ || genre < 0) return;
  // A title without a required bit gets the name: a teachers' title of 0x10, the first name alone,
  // is shown as 0x12.
  if (!(titre & BitsRequis(genre))) titre |= 1u << kNomTitre;
  const auto [premier, dernier] = kBornesTitre[genre];
  for (int32_t i = premier; i <= dernier; ++i) {
    const TypeRubriqueTitre& r = kRubriquesTitre[i];
    // The full first name is the first name without its initial.
    const bool coche = r.bit >= 0 ? ((titre >> r.bit) & 1u) != 0 : !((titre >> 6) & 1u);
    arbre_->ModifierValeurNoeud(positionsTitre_[size_t(i)], coche);
  }
}

// Reads the nodes in table order and checks after each one that a required bit is held, so the
// value returned has one whenever a genre is shown. It may tick a node on the way, to keep the
// tree in step with the value. Without a tree or a genre it returns 0.
uint8_t TImpChoixRendu::LireTitre() {
  const int32_t genre = GenreTitreAffiche();
  uint8_t titre = 0;
  if (!arbre_ || genre < 0) return titre;
  const auto [premier, dernier] = kBornesTitre[genre];
  // Finds the node holding a bit. Bits 0 and 1, the two that can be forced, exist in all three
  // genres, so -1 does not reach the tree.
  auto position = [&](int32_t bit) {
    for (int32_t i = premier; i <= dernier; ++i)
      if (kRubriquesTitre[i].bit == bit) return positionsTitre_[size_t(i)];
    return -1;
  };
  for (int32_t i = premier; i <= dernier; ++i) {
    const TypeRubriqueTitre& r = kRubriquesTitre[i];
    if (r.bit < 0) continue;
    const int32_t p = positionsTitre_[size_t(i)];
    const bool coche = arbre_->ValeurNoeud(p) && arbre_->NoeudActif(p);
    // The bit is cleared as well as set, because the name may have been forced on while the code
    // was read and its node may still prove inactive.
    titre = uint8_t(coche ? titre | (1u << r.bit) : titre & ~(1u << r.bit));
    if (titre & BitsRequis(genre)) continue;
    // Nothing would name the resource: the name, or the code when the name
    // was the item just unticked.
    const int32_t force = r.bit == kNomTitre ? 0 : kNomTitre;
    titre = uint8_t(titre | (1u << force));
    arbre_->ModifierValeurNoeud(position(force), true);
  }
  return titre;
}

// ---- Labels ----

namespace {

uint32_t SiCoche(uint8_t rendu, int32_t bit, uint32_t drapeaux) { return (rendu >> bit) & 1u ? drapeaux : 0; }

// The label in that layout; the name added when neither the code nor the
// long label asked for writes anything.
std::string Composer(uint8_t disposition, uint32_t numero, uint32_t autres, uint32_t code, uint32_t nom,
                     uint32_t libelleLong, bool avecNom) {
  auto libelle = [&](uint32_t drapeaux) {
    std::string texte;
    ConstruireLibelleAffichage(drapeaux, disposition, numero, texte, false);
    return texte;
  };
  // The code and the long label are each built alone to see whether they write something; the
  // other flags do not count, so a civility alone still brings the name. With 0x01 and an empty
  // code, a subject's flags go from 0x4 to 0x14.
  if (!avecNom) avecNom = (!code || libelle(code).empty()) && (!libelleLong || libelle(libelleLong).empty());
  return libelle(autres | code | libelleLong | (avecNom ? nom : 0));
}

}  // namespace

// The initial counts only with the first name. A rendering of 0x46 (name, first name, initial)
// gives 0x10 | 0x20 | 0x8000 = 0x8030. Bit 5, the full first name, is not read: it is what remains
// when bit 6 is off.
std::string LibelleEnseignantRendu(uint32_t ressource, uint8_t rendu) {
  if (!TRessource::Existe(ressource)) return {};
  const bool majuscules = (rendu >> 4) & 1u;
  const uint32_t autres =
      SiCoche(rendu, 3, 0x2) | SiCoche(rendu, 2, 0x20) | ((rendu >> 2 & 1u) ? SiCoche(rendu, 6, 0x8000) : 0);
  return Composer(1, ressource, autres, SiCoche(rendu, 0, 0x4), majuscules ? 0x20010 : 0x10, 0, (rendu >> 1) & 1u);
}

std::string LibelleRegroupementRendu(uint32_t ressource, uint8_t rendu) {
  if (!TRessource::Existe(ressource)) return {};
  return Composer(4, ressource, 0, SiCoche(rendu, 0, 0x4), 0x10, 0, (rendu >> 1) & 1u);
}

std::string LibelleMatiereRendu(uint32_t matiere, uint8_t rendu) {
  return Composer(0, matiere, 0, SiCoche(rendu, 0, 0x4), 0x10, SiCoche(rendu, 2, 0x8), (rendu >> 1) & 1u);
}

std::string LibelleSalleRendu(uint32_t ressource, uint8_t rendu) {
  if (!TRessource::Existe(ressource)) return {};
  return Composer(5, ressource, 0, SiCoche(rendu, 0, 0x4), 0x10, SiCoche(rendu, 2, 0x8), (rendu >> 1) & 1u);
}

namespace {

// A class, TD group or option: its own flags under its set, and for a TD
// group or option its class's label under the classes' set when the display
// format asks for it.
std::string LibellePartie(uint32_t ressource, uint8_t renduPartie, uint8_t renduClasses, uint8_t variante) {
  if (!TRessource::Existe(ressource)) return {};
  const TypeGenreRessource genre = GenreRessource(ressource);
  // Neither a TD group nor an option: the class's own flags, 0x1000, 0x2000 and 0x4000, the same
  // ones that stand for the parent class further down.
  if (genre != TypeGenreRessource::TD && genre != TypeGenreRessource::Option)
    return Composer(2, ressource, 0, SiCoche(renduPartie, 0, 0x1000), 0x2000, SiCoche(renduPartie, 2, 0x4000),
                    (renduPartie >> 1) & 1u);
  const TypeFormatAffichage format =
      FormatAffichageUtilisateur(CR_Diplomes, variante <= uint8_t(GA_Grille) ? TypeGenreAffichage(variante) : GA_Liste);
  uint32_t autres = format & 0x80;
  // The class's part has no fallback: with no bit set in renduClasses, 0x100 goes alone. A TD
  // group with 0x02 in both bytes and 0x100 in the format gives 0x100 | 0x2000 | 0x400 = 0x2500,
  // plus 0x80 if the format has it.
  if (format & 0x100)
    autres |= 0x100 | SiCoche(renduClasses, 0, 0x1000) | SiCoche(renduClasses, 2, 0x4000) |
              (((renduClasses >> 1) & 1u) ? 0x2000 : 0);
  return Composer(2, ressource, autres, SiCoche(renduPartie, 0, 0x200), 0x400, SiCoche(renduPartie, 2, 0x800),
                  (renduPartie >> 1) & 1u);
}

}  // namespace

// One byte serves the class and the part alike: each flag pair joins both, 0x1200 being 0x1000 |
// 0x200. The format is the list's, and its bits 0x80 and 0x100 pass through as they are.
std::string LibellePromotionRendu(uint32_t ressource, uint8_t rendu) {
  if (!TRessource::Existe(ressource)) return {};
  const TypeGenreRessource genre = GenreRessource(ressource);
  uint32_t autres = 0;
  if (genre == TypeGenreRessource::TD || genre == TypeGenreRessource::Option) {
    const TypeFormatAffichage format = FormatAffichageUtilisateur(CR_Diplomes, GA_Liste);
    autres = (format & 0x80) | (format & 0x100);
  }
  return Composer(2, ressource, autres, SiCoche(rendu, 0, 0x1200), 0x2400, SiCoche(rendu, 2, 0x4800),
                  (rendu >> 1) & 1u);
}

// The diploma byte goes along whatever the resource, since a TD group or option may need it for
// its class's label; it is also the own byte of every other genre.
std::string LibellePartieRendu(uint32_t ressource, const TRenduCoursVT& rendu, uint8_t variante) {
  const TypeGenreRessource genre = GenreRessource(ressource);
  const uint8_t renduPartie = genre == TypeGenreRessource::TD       ? rendu.Rendu(kElementTD)
                              : genre == TypeGenreRessource::Option ? rendu.Rendu(kElementOption)
                                                                    : rendu.Rendu(kElementDiplome);
  return LibellePartie(ressource, renduPartie, rendu.Rendu(kElementDiplome), variante);
}

std::string LibelleRessourceTitre(uint32_t ressource, const TypeRessourceTitre& titre) {
  if (!TRessource::Existe(ressource)) return {};
  switch (GenreRessource(ressource)) {
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::TD:
    case TypeGenreRessource::Option:
      return Composer(2, ressource, 0, SiCoche(titre.Classes, 0, 0x1200), 0x2400, SiCoche(titre.Classes, 2, 0x4800),
                      (titre.Classes >> 1) & 1u);
    case TypeGenreRessource::Salle:
      return Composer(5, ressource, 0, SiCoche(titre.Salles, 0, 0x4), 0x10, SiCoche(titre.Salles, 2, 0x8),
                      (titre.Salles >> 1) & 1u);
    // A genre not listed above is titled as a teacher, with the flags of LibelleEnseignantRendu
    // but the title's bit numbers: 0x72 gives 0x10 | 0x20000 | 0x20 | 0x8000 = 0x28030.
    default: {
      const uint8_t t = titre.Enseignants;
      const uint32_t autres = SiCoche(t, 3, 0x2) | SiCoche(t, 4, 0x20) | ((t >> 4 & 1u) ? SiCoche(t, 6, 0x8000) : 0);
      return Composer(1, ressource, autres, SiCoche(t, 0, 0x4), (t >> 5) & 1u ? 0x20010 : 0x10, 0, (t >> 1) & 1u);
    }
  }
}

void InstallerLibellesRendu() {
  TPortsLibellesRendu& ports = PortsLibellesRendu();
  ports.Enseignant = LibelleEnseignantRendu;
  ports.Regroupement = LibelleRegroupementRendu;
  ports.Salle = LibelleSalleRendu;
  ports.Matiere = LibelleMatiereRendu;
  ports.Partie = LibellePartieRendu;
  ports.Titre = [](uint32_t ressource, uint8_t enseignants, uint8_t classes, uint8_t salles) {
    // The braces fill TypeRessourceTitre in the order of its fields; the three values share a
    // type, so a swap would compile and mix up the bytes.
    return LibelleRessourceTitre(ressource, {enseignants, classes, salles});
  };
}

}  // namespace vt
