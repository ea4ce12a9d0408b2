/*
 * Prints one row of fourteen cells for each chosen teacher, taken from the weekly follow-up.
 * Imprimer walks the chosen teachers, and LigneTempsNonUtilise reads each one, recomputes the
 * follow-up and copies its texts into a row. The printable keeps these rows; PositionnerArticle
 * selects one and the column routines draw its cells. The follow-up is shared state that holds one
 * teacher at a time, so its texts must be copied before the next computation. Imprimer computes it
 * once more at the end for the current teacher.
 */
#include "printing/screens/kinds/EcrImpEnseignantVisualisationTempsNonUtilise.h"

#include <QPainter>
#include <numeric>

#include "base/temps/Grille.h"
#include "data/ressources/AccesRessources.h"
#include "data/textes/TextesRessources.h"
#include "database/xi/Xi.h"
#include "domain/suivicfa/SuiviHebdomadaireCFA.h"
#include "foundation/calendar/Domaine.h"
#include "printing/listes/ImprimableOldListe.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "printing/product/ListesImpression.h"
#include "printing/listes/FinDeRapport.h"
#include "printing/rules/TextesImpression.h"
#include "printing/screens/kinds/ImpressionListeRessources.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {
constexpr uint8_t kGenreEnseignantsTNU = uint8_t(TypeGenreRessource::Professeur);
// Relative widths, not measures: DeclarerColonnes scales them to the page. They add up to 2030,
// and their order is that of `textes` and `alarmes`.
constexpr int32_t kPoidsTNU[14] = {220, 200, 130, 130, 130, 130, 150, 130, 160, 130, 130, 130, 130, 130};

const TChaineRessource TNU_Total1{"SupConstTotal12", "Total 1"};
const TChaineRessource TNU_SemaineDerniere{"SupConstRéalisé_à_la_fin_de_la_semaine_dernière12",
                                           "Réalisé à la fin de la semaine dernière"};
const TChaineRessource TNU_CetteSemaine{"SupConstRéalisé_à_la_fin_de_cette_semaine10",
                                        "Réalisé à la fin de cette semaine"};
const TChaineRessource TNU_SemaineFiltre{"EcrListeEcartsT3ProfesseurCFARealiseSemaineFiltre",
                                         "Réalisé à la fin de la période de travail, le"};
const TChaineRessource TNU_Programme{"EcrListeEcartsT3ProfesseurCFAVolumeHoraireProgrammeRestant",
                                     "Volume horaire programmé restant"};
const TChaineRessource TNU_Theorique{"EcrListeEcartsT3ProfesseurCFAVolumeHoraireTheoriqueRestant",
                                     "Volume horaire théorique restant"};
const TChaineRessource TNU_TheoriqueNonProgramme{"EcrListeEcartsT3ProfesseurCFAVolumeHoraireTheoriqueNonProgrammeRestant",
                                                 "Volume horaire théorique non programmé restant"};

// Heading over the realised columns, which names the reference week. Modes 0 and 1 have a fixed
// text; any other mode writes the weeks of the work filter after it, and an empty filter leaves
// the text without weeks.
QString TitreRealiseTNU() {
  switch (ModeSemainesRealiseesCFA()) {
    case 0: return Q(TNU_SemaineDerniere);
    case 1: return Q(TNU_CetteSemaine);
    default: {
      const TypeDomaineHebdomadaire filtre = FiltreTravailCFA();
      const std::string semaines = filtre.EstVide() ? std::string() : DomaineEnTexte(filtre);
      return Q(TNU_SemaineFiltre) + " " + Q(semaines);
    }
  }
}
// Heading over the remaining columns. It reads the same mode as the alarms of
// LigneTempsNonUtilise, so the title and the figures speak of the same volume; a mode above 2
// gives an empty title.
QString TitreResteTNU() {
  switch (ModeResteCFA()) {
    case 0: return Q(TNU_Programme);
    case 1: return Q(TNU_Theorique);
    case 2: return Q(TNU_TheoriqueNonProgramme);
    default: return {};
  }
}
}  // namespace

// Both refusals come before `ligne` is touched, so a caller that gets false finds its line
// unchanged.
bool LigneTempsNonUtilise(uint32_t professeur, TLigneTempsNonUtilise& ligne) {
  if (!XiRessource || TRessource::Genre(professeur) != TypeGenreRessource::Professeur) return false;
  // Taken before XiLire moves the cursor of XiRessource, so that the current teacher is found
  // again when the function returns. Imprimer relies on this for its last computation.
  TPositionXi position(XiRessource);
  if (!XiLire(XiRessource, professeur)) return false;
  // Takes no argument: the teacher is the one just read. It must stay after XiLire and before the
  // texts below, which would otherwise be those of the previous teacher.
  CalculerSuiviHebdomadaireCFA();
  using C = CategorieCFA;
  // Resets the alarms as well as the texts; only cells 9 to 13 can then be raised.
  ligne = {};
  ligne.textes[0] = NomRessource(professeur);
  ligne.textes[1] = PrenomRessource(professeur);
  // The order is that of columns 2 to 7 and must match the titles in Dessiner: for example Total1,
  // at index 4, lands in cell 6 under "Total 1". Cell 8 takes the T2 gap.
  const C realises[] = {C::T1, C::T2Realise, C::T3, C::A1, C::Total1, C::A2};
  for (size_t i = 0; i < 6; ++i) ligne.textes[2 + i] = TexteRealiseCFA(realises[i]);
  ligne.textes[8] = TexteRealiseEcartT2CFA();
  // Columns 9 to 13, with no total; here T2 is the conventional one, where the realised group has
  // the realised T2.
  const C restes[] = {C::T1, C::T2Conventionnel, C::T3, C::A1, C::A2};
  const uint8_t mode = ModeResteCFA();
  for (size_t i = 0; i < 5; ++i) {
    ligne.textes[9 + i] = TexteResteSelonModeCFA(restes[i]);
    // Tested on the number rather than on its text, and strictly below zero: a remainder of 0
    // stays black.
    ligne.alarmes[9 + i] = ResteSelonModeCFA(restes[i], mode) < 0;
  }
  return true;
}

class TImprimableTempsNonUtilise : public TImprimableOldListe {
 public:
  using TImprimableOldListe::TImprimableOldListe;
  // Filled by Imprimer before printing and read by Dessiner through `courante_`.
  std::vector<TLigneTempsNonUtilise> Lignes;

  void DeclarerColonnes() override {
    const int32_t somme = std::accumulate(std::begin(kPoidsTNU), std::end(kPoidsTNU), 0);
    // Tenths of a millimetre for one unit of weight. A useful width of 203 mm gives 2030 / 2030 =
    // 1, so the first column is 220 tenths, or 22 mm; 406 mm would double it.
    const long double f = somme > 0 ? LargeurUtileMm() * 10 / somme : 1;
    // The cast drops the fraction of each width, so the columns together can fall slightly short
    // of the page but not exceed it.
    for (int32_t i = 0; i < 14; ++i)
      AjouterColonneRoutine(
          [this, i](TImprimableOldListe&, int32_t ligne, uint16_t nature, int32_t, const TRectImp& r, QPainter& p) {
            Dessiner(i, ligne, nature, r, p);
          },
          int32_t(kPoidsTNU[i] * f));
  }
  // Numbers start at 1; Dessiner subtracts 1 to index `Lignes`.
  void PositionnerArticle(int32_t numero) override { courante_ = numero; }

 private:
  void Titre(QPainter& p, TRectImp r, const QString& texte, int32_t cotes = 15) {
    EcrireCellule(p, r, true, kCouleurNoire, kStyleGras, kCouleurArgent, cotes, Qt::AlignCenter, texte);
  }
  // Draws one cell of column `i`, counted from 0. The header has two lines: a title that covers
  // several columns or both lines is drawn once, by its first cell, and the other cells it covers
  // return without drawing.
  void Dessiner(int32_t i, int32_t ligne, uint16_t nature, const TRectImp& r, QPainter& p) {
    if (nature & kNatureTitre) {
      TRectImp deux = r;
      LignesRect(deux, 0, 1);
      if (i <= 1) {
        if (ligne == 0) Titre(p, deux, Q(i == 0 ? SupConstNomProf : ImpressionPrenom));
        return;
      }
      if (ligne == 0) {
        TRectImp groupe = r;
        if (i == 2) {
          // ColonnesRect counts columns from 1: 3 to 8 here are the indexes 2 to 7.
          ColonnesRect(groupe, 3, 8);
          Titre(p, groupe, TitreRealiseTNU());
        } else if (i == 8) {
          // The T2 gap has a title in two halves, one on each header line. This half leaves out
          // side bit 2 and the lower one leaves out bit 8, where the other titles pass all four
          // (15), so the two read as one cell.
          Titre(p, r, Q(EcrImpEnseignantVisualisationTempsNonUtiliseT2Real), 1 | 4 | 8);
        } else if (i == 9) {
          ColonnesRect(groupe, 10, 14);
          Titre(p, groupe, TitreResteTNU());
        }
        return;
      }
      // The null entries are columns 0, 1 and 8, which are handled apart; the dereference below
      // must not be reached for them.
      static const TChaineRessource* const titres[14] = {nullptr, nullptr, &SupConstT12, &ImpressionSupConstT2Realise, &SupConstT32,
                                                         &SupConstA12, &TNU_Total1, &SupConstA22, nullptr, &SupConstT12,
                                                         &ImpressionSupConstT2Conventionnel, &SupConstT32, &SupConstA12, &SupConstA22};
      if (i == 8)
        Titre(p, r, "- " + Q(EcrImpEnseignantVisualisationTempsNonUtiliseT2Conv), 1 | 2 | 4);
      else
        Titre(p, r, Q(*titres[i]));
      return;
    }
    // Also covers an empty list, where no number is valid.
    if (courante_ < 1 || size_t(courante_) > Lignes.size()) return;
    const TLigneTempsNonUtilise& l = Lignes[size_t(courante_ - 1)];
    const uint32_t couleur = l.alarmes[size_t(i)] ? kCouleurRouge : kCouleurNoire;
    EcrireCellule(p, r, true, couleur, 0, kCouleurBlanche, 15,
                  (i <= 1 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, Q(l.textes[size_t(i)]));
  }
  int32_t courante_ = 0;
};

TFicheImpEnseignantVisualisationTempsNonUtilise::TFicheImpEnseignantVisualisationTempsNonUtilise(QWidget* parent)
    : TFicheImpressionOldListe(parent) {
  Taille = {555, 436};
  Intituler("FicheImpEnseignantVisualisationTempsNonUtilise", EcrImpEnseignantVisualisationTempsNonUtiliseTitreFenetre, EcrImpEnseignantVisualisationTempsNonUtiliseTitrePage);
  // Nothing to count for teachers: the refusal message is set at construction, before any report
  // is built.
  if (DecomptesDuGenreRessource(kGenreEnseignantsTNU)[2] == 0) MessageRefus = Q(ImpressionAucuneDonneeAImprimer);
}

// `imprimable_` is filled along with the report, which lets Imprimer reach the rows with their own
// type.
std::unique_ptr<TRapportListeVT> TFicheImpEnseignantVisualisationTempsNonUtilise::CreerRapport() {
  return CreerRapportEtImprimable(imprimable_);
}

void TFicheImpEnseignantVisualisationTempsNonUtilise::ApresChargement() {
  FixerDecomptes(*Panneau(), DecomptesDuGenreRessource(kGenreEnseignantsTNU));
}

// Construire comes first, as the report and `imprimable_` are used right after it. The header
// height is set before Mesurer, and the rows are complete before the report is given their number.
bool TFicheImpEnseignantVisualisationTempsNonUtilise::Imprimer(int numeroBouton) {
  Construire();
  TRapportOldListeVT& rapport = *Rapport();
  const TFinDeRapport fin{rapport, [&i = *imprimable_] { i.Lignes.clear(); }};
  rapport.AfficherPatience(3);
  imprimable_->OptionsOld().LignesEntete = 2;
  rapport.Mesurer();
  // Rows are appended below, so a second print from the same window must start from an empty list.
  imprimable_->Lignes.clear();
  TCardinalDynArray professeurs;
  TListeImp::ListeRessources(kGenreEnseignantsTNU, uint8_t(Panneau()->ChoixDonnees()), professeurs);
  for (uint32_t p : professeurs) {
    TLigneTempsNonUtilise l;
    // A teacher who cannot be read gets no row. The number of rows, not that of the chosen
    // teachers, is therefore what goes to the report.
    if (LigneTempsNonUtilise(p, l)) imprimable_->Lignes.push_back(std::move(l));
  }
  // The follow-up's figures are those of the current teacher again, as its
  // display shows them.
  CalculerSuiviHebdomadaireCFA();
  return rapport.Imprimer(numeroBouton == 1, int32_t(imprimable_->Lignes.size()));
}

void EnregistrerImpressionTempsNonUtilise() {
  EnregistrerFicheImpression<TFicheImpEnseignantVisualisationTempsNonUtilise>(
      "TFicheImpEnseignantVisualisationTempsNonUtilise");
}

}  // namespace vt
