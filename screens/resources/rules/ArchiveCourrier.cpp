/*
 * Builds the archive rows of sent letters and works out the day pickers that bound their period.
 * Construire reads the letters of one recipient kind into rows, walks them grouped by class and
 * person, and appends total rows holding the counts. The rows stay in the order they were added;
 * each sorted view is a separate list of indexes, and a selection is read back through the same
 * kind of list. The sort texts have to be computed after Construire and before a view that sorts
 * on them. One shared store holds the rows between calls.
 */
#include "screens/resources/rules/ArchiveCourrier.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "base/temps/Jours.h"
#include "data/courrier/SupCourrier.h"
#include "data/eleves/SupEleve.h"
#include "data/ressources/AccesRessources.h"
#include "data/textes/TextesRessources.h"
#include "database/xi/Xi.h"
#include "foundation/calendar/DomaineDates.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

namespace {

using L = TLigneArchiveCourrier;

// Texts compare without regard to case in the program's own collation;
// marked bytes descending.
int ComparerTexte(const std::string& a, const std::string& b) { return ComparerChainesSansCasse(a, b); }

// The first comparison that is not zero decides, so the order of the arguments is the order of the
// sort keys. The braced list evaluates every comparison before the loop starts, so each must be
// valid for any pair of rows.
template <class... C>
bool AvantSelon(const L& a, const L& b, C... comparaisons) {
  for (int c : {comparaisons(a, b)...})
    if (c != 0) return c < 0;
  // Equal rows must give false both ways, as std::stable_sort requires a strict order.
  return false;
}

int ParB(const L& a, const L& b) { return int(b.drapeauB) - int(a.drapeauB); }
int ParClasse(const L& a, const L& b) { return ComparerTexte(a.classe, b.classe); }
int ParNom(const L& a, const L& b) { return ComparerTexte(a.nom, b.nom); }
int ParPrenom(const L& a, const L& b) { return ComparerTexte(a.prenom, b.prenom); }
int ParLettre(const L& a, const L& b) { return int(a.lettre) - int(b.lettre); }
int ParModele(const L& a, const L& b) { return ComparerTexte(a.modele, b.modele); }
int ParTri1(const L& a, const L& b) { return ComparerTexte(a.tri1, b.tri1); }
int ParTri2(const L& a, const L& b) { return ComparerTexte(a.tri2, b.tri2); }
// The numbers are unsigned 32-bit, so they are compared and not subtracted: a difference could
// wrap and come out with the wrong sign.
int ParCourrier(const L& a, const L& b) { return a.courrier < b.courrier ? -1 : a.courrier > b.courrier; }

// Year first and padded with zeros, so that comparing texts also compares dates: 4 March 2024
// gives "20240304", which sorts before "20241001".
std::string Date8(TDateTime date) {
  int32_t annee = 0, mois = 0, jour = 0;
  DecoderDate(date, annee, mois, jour);
  char texte[16];
  std::snprintf(texte, sizeof texte, "%04d%02d%02d", annee, mois, jour);
  return texte;
}

// Goes from the sent letter to its model and then to the model's category. A letter or model that
// cannot be read, a letter without a model and a category other than 0 or 1 all give an empty
// text.
std::string CategorieModele(uint32_t courrier) {
  TypeCourrierEnvoyeXi c{};
  TypeLettreTypeXi l{};
  if (!LireCourrierEnvoye(courrier, c) || !c.LettreType || !LireLettreType(c.LettreType, l)) return {};
  if (l.Categorie == 0) return SupCourrierModeleDivers.Texte();
  if (l.Categorie == 1) return SupCourrierModeleMotDePasse.Texte();
  return {};
}

std::unique_ptr<TLignesArchiveCourrier>& Magasin() {
  static std::unique_ptr<TLignesArchiveCourrier> lignes;
  return lignes;
}

}  // namespace

uint32_t TLignesArchiveCourrier::NombreCourriers() const {
  return uint32_t(std::count_if(lignes_.begin(), lignes_.end(), [](const L& l) { return l.lettre != 0; }));
}

// Returns indexes into lignes_ and moves no row, so the result is valid only until the rows are
// rebuilt. The sort is stable: rows equal on all keys keep the order they were added in, and an
// unknown index gives that order for the whole list.
std::vector<size_t> TLignesArchiveCourrier::Ordre(int32_t index) const {
  std::vector<size_t> ordre(lignes_.size());
  std::iota(ordre.begin(), ordre.end(), size_t(0));
  auto trier = [&](auto avant) {
    std::stable_sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) { return avant(lignes_[a], lignes_[b]); });
  };
  switch (index) {
    case 1:
      // ParLettre puts 0 before 1, which brings a person's total above that person's letters. A
      // class total has an empty name, so it comes ahead of the named rows of its class.
      trier([](const L& a, const L& b) { return AvantSelon(a, b, ParB, ParClasse, ParNom, ParPrenom, ParLettre, ParModele); });
      break;
    case 2: trier([](const L& a, const L& b) { return AvantSelon(a, b, ParClasse, ParNom, ParModele); }); break;
    case 3: trier([](const L& a, const L& b) { return AvantSelon(a, b, ParB, ParTri1, ParTri2); }); break;
    case 4: trier([](const L& a, const L& b) { return AvantSelon(a, b, ParTri1, ParTri2); }); break;
    case 5: trier([](const L& a, const L& b) { return AvantSelon(a, b, ParCourrier); }); break;
    default: break;
  }
  return ordre;
}

// The name is filled only for a person's total. lettre and courrier keep their 0, which is how
// NombreCourriers and LireSelection tell a total from a letter.
void TLignesArchiveCourrier::AjouterTotal(const L& groupe, int32_t genreLigne, uint32_t nombre) {
  L total;
  if (genreLigne == ArchiveTotalPersonne) {
    total.nom = groupe.nom;
    total.prenom = groupe.prenom;
  }
  total.genreLigne = genreLigne;
  total.classe = groupe.classe;
  total.nombre = nombre;
  lignes_.push_back(std::move(total));
}

// The row is added even when the recipient can no longer be read; its name then stays empty.
void TLignesArchiveCourrier::AjouterCourrier(uint32_t courrier, const TClassesEleve& classes) {
  TypeCourrierEnvoyeXi c{};
  if (!LireCourrierEnvoye(courrier, c)) return;
  L ligne;
  ligne.genreDestinataire = c.GenreDestinataire;
  ligne.destinataire = c.Destinataire;
  if (c.GenreDestinataire == 0) {
    ligne.nom = NomCompletProfesseur(c.Destinataire, false, false);
    TypeRessourceXi r{};
    if (TRessource::Lire(c.Destinataire, r)) ligne.prenom = r.prenom.Texte();
  } else if (c.GenreDestinataire == 1) {
    // Calling an empty std::function throws, so a caller that passes none gets rows without a
    // class.
    if (classes) ligne.classe = classes(c.Destinataire);
    TypeEleveXi e{};
    if (XiEleve && XiLireDans(XiEleve, c.Destinataire, &e)) {
      ligne.nom = e.Nom.Texte();
      ligne.prenom = e.Prenom.Texte();
    }
  }
  // Starting values only: CalculerTextesTri overwrites them in every row, totals included.
  ligne.tri1 = colonneTri1;
  ligne.tri2 = colonneTri2;
  ligne.genreLigne = ArchiveCourrier;
  ligne.lettre = 1;
  ligne.date = c.DateCE;
  TypeLettreTypeXi l{};
  if (c.LettreType && LireLettreType(c.LettreType, l)) ligne.modele = l.Libelle.Texte();
  // Covers a letter without a model, a model that cannot be read and a model with an empty label.
  if (ligne.modele.empty()) ligne.modele = SupListeArchiveCourrierModeleSupprime.Texte();
  ligne.nombre = 1;
  ligne.courrier = courrier;
  lignes_.push_back(std::move(ligne));
}

void TLignesArchiveCourrier::Construire(int32_t genre, TDateTime debut, TDateTime fin, const TClassesEleve& classes) {
  // Any other kind returns before the clear, so the rows already built stay as they were.
  if (genre != 0 && genre != 1) return;
  lignes_.clear();
  for (uint32_t n : CourriersDuGenreDansLaPeriode(genre, debut, fin)) AjouterCourrier(n, classes);
  // Totals are appended while the letters are walked in the grouped order;
  // they sort before the letters of their group, so the walk never meets them.
  const std::vector<size_t> ordre = Ordre(1);
  L precedent;
  uint32_t parClasse = 0, parPersonne = 0;
  // Letters for X, X and Y in class A, then Z in class B, give class A 3, X 2, Y 1, class B 1 and
  // Z 1. The indexes were taken before the first total, and totals go at the end, so they still
  // point at the same letters.
  for (size_t i : ordre) {
    // A copy, not a reference: AjouterTotal grows lignes_, which may move its rows in memory while
    // this one is still in use.
    const L ligne = lignes_[i];
    if (ligne.classe != precedent.classe && !precedent.classe.empty()) {
      AjouterTotal(precedent, ArchiveTotalClasse, parClasse);
      AjouterTotal(precedent, ArchiveTotalPersonne, parPersonne);
      // The row that opens the new class is itself the first letter of both counts.
      parClasse = parPersonne = 1;
    } else {
      ++parClasse;
      if ((!precedent.nom.empty() && ligne.nom != precedent.nom) ||
          (!precedent.prenom.empty() && ligne.prenom != precedent.prenom)) {
        AjouterTotal(precedent, ArchiveTotalPersonne, parPersonne);
        parPersonne = 1;
      } else {
        ++parPersonne;
      }
    }
    precedent.classe = ligne.classe;
    precedent.nom = ligne.nom;
    precedent.prenom = ligne.prenom;
  }
  // The loop closes a group only on meeting the next one, so the last class and its last person
  // are closed here.
  if (!precedent.classe.empty()) {
    AjouterTotal(precedent, ArchiveTotalClasse, parClasse);
    AjouterTotal(precedent, ArchiveTotalPersonne, parPersonne);
  }
}

// The positions must come from a list shown in the same order, with the rows and sort texts
// unchanged since; otherwise they name other letters.
std::vector<uint32_t> TLignesArchiveCourrier::LireSelection(const std::vector<uint32_t>& positions, bool trie) const {
  const std::vector<size_t> ordre = Ordre(trie ? 3 : 1);
  std::vector<uint32_t> courriers;
  for (uint32_t p : positions) {
    // Positions count from 1, so 0 has no row and p - 1 would wrap around.
    if (p == 0 || p > ordre.size()) continue;
    const L& l = lignes_[ordre[p - 1]];
    if (l.lettre && l.courrier) courriers.push_back(l.courrier);
  }
  std::sort(courriers.begin(), courriers.end());
  // std::unique drops only neighbouring duplicates, hence the sort just before it.
  courriers.erase(std::unique(courriers.begin(), courriers.end()), courriers.end());
  return courriers;
}

// Cursor 1 writes tri1 and any other value writes tri2. Texts are cut to 255 bytes.
void TLignesArchiveCourrier::CalculerTextesTri(int32_t curseur, int32_t colonne, bool avecClasse) {
  for (L& l : lignes_) {
    std::string texte = TexteColonneArchive(l, colonne, avecClasse).substr(0, 255);
    (curseur == 1 ? l.tri1 : l.tri2) = std::move(texte);
  }
}

TLignesArchiveCourrier* LignesArchiveCourrier() { return Magasin().get(); }

// Replaces and destroys an existing store, so pointers and references obtained earlier must not be
// used afterwards.
TLignesArchiveCourrier& CreerLignesArchiveCourrier() {
  Magasin() = std::make_unique<TLignesArchiveCourrier>();
  return *Magasin();
}

void LibererLignesArchiveCourrier() { Magasin().reset(); }

std::string TexteColonneArchive(const L& ligne, int32_t colonne, bool avecClasse) {
  if (avecClasse) {
    if (colonne == 1) return ligne.classe;
    // Shifts to the numbering without the class: the date is column 3 with it and 2 without it,
    // and both reach case 2.
    --colonne;
  }
  switch (colonne) {
    case 1: return ligne.nom + " " + ligne.prenom;
    case 2: return Date8(ligne.date);
    case 3: return ligne.modele;
    case 4: return CategorieModele(ligne.courrier);
    default: return {};
  }
}

// ---- Day pickers ---------------------------------------------------------------------------------

TJoursOuvresSemaine JoursSemaine(int32_t semaine, int32_t jour) {
  TJoursOuvresSemaine j;
  if (semaine == 0) return j;
  j.actif = true;
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  for (int32_t d = 1; d <= 7; ++d) {
    if (!ouvres.EstJourOuvre(d)) continue;
    const TDateTime date = TJourVT::DateJourSemaine(d, semaine, TTempsVT::PremiereDate());
    j.jours.push_back(d);
    j.dates.push_back(date);
    j.textes.push_back(TMethodesDomaineDates::FormaterDate(date, TypeFormatDate{4, 2, 4, 4, false}));
    if (d == jour) j.choisi = int32_t(j.jours.size()) - 1;
  }
  // The day asked is not a working day, so the last one is taken: with Monday to Friday worked,
  // day 6 selects item 4. With no working day at all this stays -1.
  if (j.choisi < 0) j.choisi = int32_t(j.jours.size()) - 1;
  return j;
}

TBornePeriode AjusterJourPeriode(int32_t jour, int32_t semaine, TDateTime borneInferieure, TDateTime date) {
  TBornePeriode b;
  b.date = date;
  // A date already set wins over the weekday passed in.
  if (date != 0) jour = TJourVT::JourDeLaDate(date);
  b.jours = JoursSemaine(semaine, jour);
  // Only the weekday of the old date survives: a Wednesday moves to the Wednesday of the chosen
  // week. Week 0 keeps the date as it is.
  if (semaine != 0 && b.jours.choisi >= 0) b.date = b.jours.dates[size_t(b.jours.choisi)];
  // A lower bound of 0 means none. With the 12th chosen and a bound on the 13th, the result is the
  // 13th.
  if (borneInferieure != 0 && borneInferieure > b.date) {
    b.date = borneInferieure;
    b.jours = JoursSemaine(semaine, TJourVT::JourDeLaDate(borneInferieure));
  }
  return b;
}

}  // namespace vt
