/*
 * Prints the weekly follow-up of teachers, with figures obtained through a shared set of
 * callbacks. Imprimer measures the page, then has LignesSuiviImprimees build week, cumulative and
 * blank rows for one teacher after another. The blank rows bring each teacher to a whole number of
 * pages, and the printable relies on this when it takes a page's teacher and columns from its
 * first row. The callback that computes a teacher must run before those that read cells, since
 * they show the last computation.
 */
#include "printing/screens/kinds/EcrImpEnseignantRealiseParSemaine.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>
#include <QVBoxLayout>

#include "base/temps/Jours.h"
#include "data/ressources/AccesRessources.h"
#include "data/textes/TextesRessources.h"
#include "database/xi/Xi.h"
#include "domain/suivicfa/SuiviHebdomadaireCFA.h"
#include "foundation/calendar/Calendrier.h"
#include "foundation/serialisation/Proprietes.h"
#include "printing/listes/FinDeRapport.h"
#include "printing/listes/ImprimableOldListe.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "printing/product/ListesImpression.h"
#include "printing/product/rules/GenresImpression.h"
#include "printing/rules/TextesImpression.h"
#include "printing/screens/kinds/ImpressionListeRessources.h"
#include "printing/screens/kinds/rules/FichesIdentite.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {
constexpr uint8_t kGenreEnseignantsRPS = uint8_t(TypeGenreRessource::Professeur);
// Print columns count from 1: the label is 1, the figures 2 to 13, the month's name 14 and its
// hours 15.
constexpr int32_t kColonneMois = 14, kColonneHeuresMois = 15;

// Indexed by print column minus one. The title at index 13 spans both month columns, so the last
// entry stays empty.
const TChaineRessource RPS_Titres[15] = {
    {"SupConstSem.2", "Sem."},        {"SupConstApport1", "Apport"},  {"SupConstT12", "T1"},
    {"SupConstT2_conv.5", "T2 conv."}, {"SupConstT2_prog.5", "T2 prog."}, {"SupConstT2_réal.6", "T2 réal."},
    {"SupConstEcart_t24", "Ecart T2"}, {"SupConstT32", "T3"},          {"SupConstA12", "A1"},
    {"SupConstTotal12", "Total 1"},   {"SupConstHs/s4", "HS/s"},      {"SupConstA22", "A2"},
    {"EcrQuotiteCFATotal2", "Total 2"}, {"SupConstHc/m4", "HC/m"},    {"", ""}};
const TChaineRessource RPS_Realise{"EcrQuotiteCFATitreLigneTotauxRealise", "Réalisé"};

std::vector<int32_t> ColonnesDeLaLigne(bool avecMois) {
  const auto& ports = PortsSuiviHebdomadaireImprime();
  return impcfa::ColonnesSuivi(ports.ColonnesT2 ? ports.ColonnesT2() : impcfa::TColonnesT2{}, avecMois);
}

// Calling an empty std::function throws, so the callbacks used without a further test are checked
// here together with the display being open. The optional ones are tested where they are used.
bool SuiviOuvert() {
  const auto& ports = PortsSuiviHebdomadaireImprime();
  return ports.Ouvert && ports.Ouvert() && ports.Calculer && ports.Cellule && ports.CelluleCumul;
}
}  // namespace

// Returns the one shared object by modifiable reference; filling it in place changes what every
// later print uses.
TPortsSuiviHebdomadaireImprime& PortsSuiviHebdomadaireImprime() {
  static TPortsSuiviHebdomadaireImprime ports;
  return ports;
}

std::vector<TLigneSuiviImprimee> LignesSuiviImprimees(uint32_t professeur, const std::vector<int32_t>& semaines,
                                                      bool selectionSeule, int32_t lignesParPage) {
  std::vector<TLigneSuiviImprimee> lignes;
  if (!SuiviOuvert() || !XiRessource || TRessource::Genre(professeur) != TypeGenreRessource::Professeur)
    return lignes;
  TPositionXi position(XiRessource);
  if (!XiLire(XiRessource, professeur)) return lignes;
  // Calculer() must stay on the left of the && below. With selectionSeule tested first, the short
  // circuit would skip the computation and the cells would not be this teacher's.
  const TPortsSuiviHebdomadaireImprime& ports = PortsSuiviHebdomadaireImprime();
  // The month columns only over the whole year, where each month is whole.
  const bool avecMois = ports.Calculer() && !selectionSeule;
  const TDateTime debut = TTempsVT::PremiereDate();
  std::vector<int32_t> mois;
  for (int32_t semaine : semaines) {
    TLigneSuiviImprimee l;
    l.Genre = TLigneSuiviImprimee::Semaine;
    l.Professeur = professeur;
    l.AvecMois = avecMois;
    l.Libelle = TMethodesCalendrier::LibelleSemaine(semaine, false, debut);
    // Cells are stored at their print column number, so indices 0 and 1 stay empty; the label of
    // column 1 is in Libelle.
    for (int32_t c = 2; c <= 13; ++c) {
      const TCelluleSuiviImprimee cellule = ports.Cellule(c, semaine);
      l.Cellules[size_t(c)] = cellule;
    }
    if (avecMois) {
      int32_t positionMois = 0, numero = 0, premiere = 0, derniere = 0;
      TMethodesCalendrier::MoisDeLaSemaine(semaine, debut, positionMois, numero, premiere, derniere);
      l.Mois = positionMois;
      l.Cellules[kColonneMois].Texte = TMethodesCalendrier::NomDuMois(numero, true, false);
      // The hours come from callback column 14 but are stored at 15, because on week rows slot 14
      // holds the month's name.
      l.Cellules[kColonneHeuresMois] = ports.Cellule(kColonneMois, semaine);
    }
    mois.push_back(l.Mois);
    lignes.push_back(std::move(l));
  }
  if (avecMois) {
    // Has to run before the cumulative rows are added: the loop goes over all of lignes, while
    // mois has one entry for each week row.
    const std::vector<impcfa::TPlaceDansMois> places = impcfa::PlacesDansMois(mois);
    for (size_t i = 0; i < lignes.size(); ++i) lignes[i].Place = places[i];
  }
  // The cumulative lines the display shows: done weeks and the whole year
  // only over the whole year.
  const std::array<bool, 3> cumuls = ports.Cumuls ? ports.Cumuls() : std::array<bool, 3>{};
  TypeDomaineHebdomadaire selection;
  for (int32_t s : ports.SemainesSelectionnees ? ports.SemainesSelectionnees() : std::vector<int32_t>{})
    selection.Inclure(s);
  // The order of this table is the order of the printed lines. Without a Cumuls callback all three
  // flags are false and no cumulative line is added.
  const struct {
    bool montre;
    const TChaineRessource& titre;
    TypeDomaineHebdomadaire semaines;
  } totaux[] = {
      {cumuls[0] && !selectionSeule, RPS_Realise,
       ports.SemainesRealisees ? ports.SemainesRealisees() : SemainesRealiseesUtilisateurCFA()},
      {cumuls[1], ImpressionSelection, selection},
      {cumuls[2] && !selectionSeule, ImpressionTotal, DomainePlein},
  };
  for (const auto& t : totaux) {
    if (!t.montre) continue;
    TLigneSuiviImprimee l;
    l.Genre = TLigneSuiviImprimee::Cumul;
    l.Professeur = professeur;
    l.AvecMois = avecMois;
    l.Libelle = t.titre.Texte();
    for (int32_t c = 2; c <= 13; ++c) l.Cellules[size_t(c)] = ports.CelluleCumul(c, t.semaines);
    // Here slot 14 holds the hours themselves, unlike on a week row, since a cumulative line is
    // drawn as one cell across both month columns.
    if (avecMois) l.Cellules[kColonneMois] = ports.CelluleCumul(kColonneMois, t.semaines);
    lignes.push_back(std::move(l));
  }
  // Each teacher starts a page.
  while (lignesParPage > 0 && lignes.size() % size_t(lignesParPage) != 0) {
    // For example, 52 weeks and 3 cumulative lines make 55 rows; with 40 rows a page, 25 blank
    // ones bring them to 80. Blank rows keep the teacher and the month flag, so any row of a page
    // identifies its teacher.
    TLigneSuiviImprimee vide;
    vide.Professeur = professeur;
    vide.AvecMois = avecMois;
    lignes.push_back(std::move(vide));
  }
  return lignes;
}

class TImprimableRealiseParSemaine : public TImprimableOldListe {
 public:
  using TImprimableOldListe::TImprimableOldListe;
  std::vector<TLigneSuiviImprimee> Lignes;

  // Takes the list's current line as the first row of the page and reads the teacher and the month
  // columns from it. Past the last row, the teacher is 0 and there are no month columns.
  void DeclarerColonnes() override {
    const size_t premiere = size_t(std::max(0, ListeOld().LigneCourante));
    premiereLigne_ = int32_t(premiere);
    const bool avecMois = premiere < Lignes.size() && Lignes[premiere].AvecMois;
    professeur_ = premiere < Lignes.size() ? Lignes[premiere].Professeur : 0;
    colonnes_ = ColonnesDeLaLigne(avecMois);
    int64_t somme = 0;
    for (int32_t c : colonnes_) somme += impcfa::PoidsColonneSuivi(c);
    // Shares the usable width, in tenths of a millimetre, by weight. With 200 mm and weights
    // adding up to 1000 the factor is 2, and a weight of 50 gives 100, or 10 mm.
    const long double f = somme > 0 ? LargeurUtileMm() * 10 / somme : 1;
    // Each closure keeps the position i, not the column number. Dessiner looks the number up in
    // colonnes_, which must therefore match the declared columns while the page is drawn.
    for (size_t i = 0; i < colonnes_.size(); ++i)
      AjouterColonneRoutine(
          [this, i](TImprimableOldListe&, int32_t ligne, uint16_t nature, int32_t, const TRectImp& r, QPainter& p) {
            Dessiner(int32_t(i), ligne, nature, r, p);
          },
          int32_t(impcfa::PoidsColonneSuivi(colonnes_[i]) * f));
  }
  void PositionnerArticle(int32_t numero) override { courante_ = numero; }
  bool NomDocument(int32_t page, std::string& nom) override {
    return NomDocumentDesLignes(
        Lignes, [](const auto& l) { return l.Professeur; }, OptionsOld().LignesParPage, page, nom);
  }

 private:
  void Dessiner(int32_t i, int32_t ligne, uint16_t nature, const TRectImp& r, QPainter& p) {
    const int32_t colonne = colonnes_[size_t(i)];
    if (nature & kNatureTitre) {
      if (ligne == 0 && i == 0) {
        // The teacher of the page, over both first heading lines.
        TRectImp entete = r;
        LignesRect(entete, 0, 1);
        ColonnesRect(entete, 1, int32_t(colonnes_.size()));
        std::string libelle = LibelleEnseignantSelonAffichage(professeur_, GA_Liste);
        if (libelle.empty()) libelle = NomRessource(professeur_);
        const QString texte = Q(SupConstSuivi_par_semaine_de_lenseignant5) + " " + Q(libelle);
        EcrireCellule(p, entete, true, kCouleurNoire, kStyleGras, kCouleurBlanche, 0, Qt::AlignCenter, texte);
      }
      if (ligne != 2 || colonne == kColonneHeuresMois) return;
      TRectImp titre = r;
      if (colonne == kColonneMois) ColonnesRect(titre, i + 1, i + 2);
      EcrireCellule(p, titre, true, kCouleurNoire, kStyleGras, kCouleurArgent, 15, Qt::AlignCenter,
                    Q(RPS_Titres[colonne - 1]));
      return;
    }
    // courante_ counts from 1, so 0 or a number past the end draws nothing. Blank rows are dropped
    // next, without even a border.
    if (courante_ < 1 || size_t(courante_) > Lignes.size()) return;
    const TLigneSuiviImprimee& l = Lignes[size_t(courante_ - 1)];
    if (l.Genre == TLigneSuiviImprimee::Vide) return;
    const bool cumul = l.Genre == TLigneSuiviImprimee::Cumul;
    const int32_t style = cumul ? kStyleGras : 0;
    if (colonne == 1) {
      EcrireCellule(p, r, true, kCouleurNoire, style, cumul ? kCouleurArgent : kCouleurBlanche, 15,
                    Qt::AlignLeft | Qt::AlignVCenter, Q(l.Libelle));
      return;
    }
    if (colonne >= kColonneMois) {
      DessinerMois(l, colonne, i, r, p, style);
      return;
    }
    const TCelluleSuiviImprimee& c = l.Cellules[size_t(colonne)];
    EcrireCellule(p, r, true, c.Rouge ? kCouleurRouge : kCouleurNoire, style, kCouleurBlanche, 15,
                  Qt::AlignRight | Qt::AlignVCenter, Q(c.Texte));
  }
  // The month's cells run down its weeks: drawn by its last week on the
  // page, over the weeks of the month above it on the same page.
  void DessinerMois(const TLigneSuiviImprimee& l, int32_t colonne, int32_t i, const TRectImp& r, QPainter& p,
                    int32_t style) {
    if (l.Genre == TLigneSuiviImprimee::Cumul) {
      if (colonne != kColonneMois) return;
      TRectImp deux = r;
      ColonnesRect(deux, i + 1, i + 2);
      const TCelluleSuiviImprimee& c = l.Cellules[kColonneMois];
      EcrireCellule(p, deux, true, kCouleurNoire, style, kCouleurBlanche, 15, Qt::AlignRight | Qt::AlignVCenter,
                    Q(c.Texte));
      return;
    }
    const int32_t indice = courante_ - 1;
    // Take pages of 40 rows and a month on rows 38 to 41, counted from 0. Row 39 ends the first
    // page and draws a block over 38 and 39. On the next page row 41, the month's last week, draws
    // one over 40 and 41.
    const int32_t finDePage = premiereLigne_ + OptionsOld().LignesParPage - 1;
    if (l.Place.apres > 0 && indice < finDePage) return;
    // Limits the block to the weeks on this page: row 41 has three weeks of its month before it,
    // but only one since the page's first row, 40.
    const int32_t audessus = std::min(l.Place.avant, indice - premiereLigne_);
    TRectImp bloc = r;
    bloc.Haut -= audessus * (r.Bas - r.Haut);
    if (colonne == kColonneMois) {
      // The empty cell supplies frame and background, and the month's name is then written over
      // it, turned by 90 degrees.
      EcrireCellule(p, bloc, true, kCouleurNoire, kStyleItalique, kCouleurBlanche, 15, Qt::AlignCenter, QString());
      EcrireTexteOblique(p, bloc, 1, 90, Q(l.Cellules[kColonneMois].Texte));
    } else {
      EcrireCellule(p, bloc, true, kCouleurNoire, 0, kCouleurBlanche, 15, Qt::AlignRight | Qt::AlignVCenter,
                    Q(l.Cellules[kColonneHeuresMois].Texte));
    }
  }

  std::vector<int32_t> colonnes_;
  uint32_t professeur_ = 0;
  // premiereLigne_ is an index from 0, courante_ a number from 1; DessinerMois subtracts 1 before
  // comparing them.
  int32_t premiereLigne_ = 0, courante_ = 0;
};

TFicheImpEnseignantRealiseParSemaine::TFicheImpEnseignantRealiseParSemaine(QWidget* parent)
    : TFicheImpressionOldListe(parent) {
  setObjectName("FicheImpEnseignantRealiseParSemaine");
  Taille = {555, 478};
  Titre = Q(EcrImpEnseignantRealiseParSemaineTitreFenetre);
  if (DecomptesDuGenreRessource(kGenreEnseignantsRPS)[2] == 0) MessageRefus = Q(ImpressionAucuneDonneeAImprimer);
}

std::unique_ptr<TRapportListeVT> TFicheImpEnseignantRealiseParSemaine::CreerRapport() {
  return CreerRapportEtImprimable(imprimable_);
}

void TFicheImpEnseignantRealiseParSemaine::ApresChargement() {
  FixerDecomptes(*Panneau(), DecomptesDuGenreRessource(kGenreEnseignantsRPS));
  if (TProprietes* p = ProprietesDefinition) AvecLignesSelectionnees = p->LireBoolean("AvecLignesSelectionnees", false);
  auto* groupe = new QGroupBox(QStringLiteral(" ") + Q(ImpressionOptions) + QStringLiteral(" "));
  auto* l = new QVBoxLayout(groupe);
  lignesSelection_ = new QCheckBox(Q(EcrImpEnseignantVisualisationTempsNonUtiliseCBLignesSelect), groupe);
  lignesSelection_->setObjectName("CheckBoxLignesSelection");
  lignesSelection_->setChecked(AvecLignesSelectionnees);
  // Offered only while weeks are selected in the follow-up display.
  const auto& ports = PortsSuiviHebdomadaireImprime();
  lignesSelection_->setEnabled(SuiviOuvert() && ports.SemainesSelectionnees && !ports.SemainesSelectionnees().empty());
  l->addWidget(lignesSelection_);
  // clicked is emitted for the user's action and not by setChecked, so only a real click changes
  // the stored option.
  connect(lignesSelection_, &QCheckBox::clicked, this, [this](bool coche) { AvecLignesSelectionnees = coche; });
  Panneau()->PlacerDansMiseEnPage(groupe);
}

// The result is not tested, so the option is stored whether the dialog was accepted or cancelled.
void TFicheImpEnseignantRealiseParSemaine::done(int resultat) {
  TFicheImpressionListe::done(resultat);
  if (TProprietes* p = ProprietesDefinition)
    p->DefinirValeur("AvecLignesSelectionnees", ValeurPropDepuisBoolean(AvecLignesSelectionnees));
}

bool TFicheImpEnseignantRealiseParSemaine::Imprimer(int numeroBouton) {
  Construire();
  TRapportOldListeVT& rapport = *Rapport();
  // imprimable_ is dereferenced here, so Construire() has to come first.
  const TFinDeRapport fin{rapport, [&i = *imprimable_] {
    i.Lignes.clear();
    // The follow-up's figures are those of the current teacher again.
    CalculerSuiviHebdomadaireCFA();
  }};
  // Two lines for the teacher's heading and one for the column titles. It is set before Mesurer(),
  // and the rows per page are read only after the measurement.
  imprimable_->OptionsOld().LignesEntete = 3;
  rapport.Mesurer();
  const int32_t L = imprimable_->OptionsOld().LignesParPage;
  const auto& ports = PortsSuiviHebdomadaireImprime();
  // A stored option counts only while its box is enabled; otherwise all 52 weeks are printed even
  // if it is set.
  const bool selectionSeule = lignesSelection_ && lignesSelection_->isEnabled() && AvecLignesSelectionnees;
  std::vector<int32_t> semaines;
  if (selectionSeule && ports.SemainesSelectionnees) {
    semaines = ports.SemainesSelectionnees();
  } else {
    for (int32_t s = 1; s <= 52; ++s) semaines.push_back(s);
  }
  return rapport.ExecuterAvecPatience(numeroBouton == 1, [&] {
    imprimable_->Lignes.clear();
    TCardinalDynArray professeurs;
    TListeImp::ListeRessources(kGenreEnseignantsRPS, uint8_t(Panneau()->ChoixDonnees()), professeurs);
    // An unreadable teacher adds no rows. The others each add whole pages of L rows, so the next
    // one starts on a new page.
    for (uint32_t p : professeurs)
      for (auto& l : LignesSuiviImprimees(p, semaines, selectionSeule, L)) imprimable_->Lignes.push_back(std::move(l));
    rapport.PreparerImpression(int32_t(imprimable_->Lignes.size()));
  });
}

}  // namespace vt
