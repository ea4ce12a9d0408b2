/*
 * Prints a table of teachers for one of two displays, the statutory bases or the annual recap.
 * Imprimer builds the report, asks the program's ports for the columns, then turns each listed
 * teacher into a row of ready texts that the printable draws by position. The ports are a shared
 * set of functions, tested before use, so an unset one leaves columns, titles or cells out. The
 * follow-up figures belong to whichever teacher was read last, so a teacher must be read, computed
 * and copied into his row before the next one.
 */
#include "printing/screens/kinds/TableProfesseursCFA.h"

#include <QPainter>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/ressources/AccesRessources.h"
#include "data/textes/TextesRessources.h"
#include "database/xi/Xi.h"
#include "domain/suivicfa/SuiviHebdomadaireCFA.h"
#include "printing/listes/FinDeRapport.h"
#include "printing/listes/ImprimableOldListe.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "printing/product/ListesImpression.h"
#include "printing/screens/kinds/EcrImpEnseignantBaseAnnuStat.h"
#include "printing/screens/kinds/EcrImpEnseignantRecapitulatifAnnuel.h"
#include "printing/screens/kinds/ImpressionListeRessources.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {
constexpr uint8_t kGenreEnseignantsCFA = uint8_t(TypeGenreRessource::Professeur);
// The teacher list's own columns: civility, name, first name; then the
// centre's, of which the base's total, months, mode, status and coefficient
// have their own widths.
constexpr uint8_t kCivilite = 1, kNom = 3, kPrenom = 5;
constexpr uint8_t kApportAnnuel = 48, kNbMois = 8, kModeCalcul = 10, kStatut = 12, kCoefficient = 13;
// The recap's columns past the base and the quotas (positions from 0).
constexpr int32_t kPremiereColonneRecapitulatif = 6;

// Relative weights, not final widths: DeclarerColonnes scales them to the page. Names get 240 in
// the bases and 220 in the recap; a number without a case of its own weighs 130.
int32_t PoidsColonneCFA(TTableCFA table, uint8_t numero) {
  switch (numero) {
    case kCivilite: return 90;
    case kNom:
    case kPrenom: return table == TTableCFA::BaseStatutaire ? 240 : 220;
    case kApportAnnuel: return 160;
    case kNbMois: return 80;
    case kModeCalcul: return 120;
    case kStatut: return 220;
    case kCoefficient: return 100;
    default: return 130;
  }
}

// False too when the program has set no function giving the current display's name.
bool AffichageRecapitulatif() {
  const auto& nom = PortsColonnesProduit().NomAffichageCourant;
  return nom && nom() == "CFARECAPANNUEL";
}
}  // namespace

TPortsTableProfesseursCFA& PortsTableProfesseursCFA() {
  static TPortsTableProfesseursCFA ports;
  return ports;
}

std::vector<uint8_t> ColonnesTableCFA(TTableCFA table) {
  const auto& colonnes = PortsTableProfesseursCFA().Colonnes;
  if (!colonnes) return {};
  return colonnes(table, DroitConsulterOccupationEnseignants(), ParametresUtilisateur().ColonnesRecapitulatifAnnuelCFA());
}

// The computation takes no argument and works on the resource just read, hence the order: genre
// checked, record read, follow-up computed, cells filled. On success the row has one cell per
// entry of colonnes, even when the cell port is unset and only civility and names get a text.
bool LigneTableCFA(TTableCFA table, uint32_t professeur, const std::vector<uint8_t>& colonnes, TLigneTableCFA& ligne) {
  if (!XiRessource || TRessource::Genre(professeur) != TypeGenreRessource::Professeur) return false;
  TPositionXi position(XiRessource);
  if (!XiLire(XiRessource, professeur)) return false;
  CalculerSuiviHebdomadaireCFA();
  const bool recapitulatif = table == TTableCFA::Recapitulatif;
  const bool recapAffiche = recapitulatif && AffichageRecapitulatif();
  const bool actualisee = ParametresUtilisateur().AffichageCFA();
  // The recap's base and quotas are the follow-up's updated ones only while
  // the recap itself is shown; the base's, whenever the user asks for them.
  const bool calculees = actualisee && (!recapitulatif || recapAffiche);
  const auto& cellule = PortsTableProfesseursCFA().Cellule;
  ligne.Cellules.assign(colonnes.size(), {});
  for (size_t i = 0; i < colonnes.size(); ++i) {
    TCelluleTableCFA& c = ligne.Cellules[i];
    switch (colonnes[i]) {
      case kCivilite: c = {CiviliteRessourceCourante(), false, true}; break;
      case kNom: c = {NomRessourceCourante(), false, true}; break;
      case kPrenom: c = {PrenomRessourceCourante(), false, true}; break;
      default:
        // In the recap with the main window on another display, positions 0 to 5 are still asked
        // for, with calculees false, while position 6 and beyond keep the empty cell assigned
        // above. The identity columns are matched earlier, so they are filled at whatever position
        // they stand.
        if (recapitulatif && int32_t(i) >= kPremiereColonneRecapitulatif && !recapAffiche) break;
        if (cellule) c = cellule(colonnes[i], calculees);
        break;
    }
  }
  return true;
}

class TImprimableTableCFA : public TImprimableOldListe {
 public:
  TImprimableTableCFA(TRapport& rapport, TTableCFA table) : TImprimableOldListe(rapport), table_(table) {}
  std::vector<uint8_t> Colonnes;
  std::vector<TLigneTableCFA> Lignes;

  void DeclarerColonnes() override {
    int64_t somme = 0;
    for (uint8_t n : Colonnes) somme += PoidsColonneCFA(table_, n);
    // Scales the weights so that they share the useful width, in tenths of a millimetre. Weights
    // 90, 240 and 240 total 570; over 171 mm the factor is 1710 / 570 = 3, giving 270, 720 and
    // 720. Without columns the sum is 0 and the factor stays 1, which avoids a division by zero.
    const long double f = somme > 0 ? LargeurUtileMm() * 10 / somme : 1;
    for (size_t i = 0; i < Colonnes.size(); ++i)
      AjouterColonneRoutine(
          [this, i](TImprimableOldListe&, int32_t ligne, uint16_t nature, int32_t, const TRectImp& r, QPainter& p) {
            Dessiner(int32_t(i), ligne, nature, r, p);
          },
          int32_t(PoidsColonneCFA(table_, Colonnes[i]) * f));
  }
  // Articles count from 1, so article 3 draws Lignes[2]; the initial 0 means no row yet, and
  // Dessiner then leaves data cells undrawn.
  void PositionnerArticle(int32_t numero) override { courante_ = numero; }

 private:
  void Titre(QPainter& p, const TRectImp& r, const std::string& texte) {
    EcrireCellule(p, r, true, kCouleurNoire, kStyleGras, kCouleurArgent, 15, Qt::AlignCenter, Q(texte));
  }
  void Dessiner(int32_t i, int32_t ligne, uint16_t nature, const TRectImp& r, QPainter& p) {
    const TPortsTableProfesseursCFA& ports = PortsTableProfesseursCFA();
    if (nature & kNatureTitre) {
      const std::string titre = ports.Titre ? ports.Titre(Colonnes[size_t(i)]) : std::string();
      if (ports.SurDeuxLignes && ports.SurDeuxLignes(table_, i)) {
        if (ligne != 0) return;
        TRectImp deux = r;
        LignesRect(deux, 0, 1);
        Titre(p, deux, titre);
        return;
      }
      if (ligne == 1) {
        Titre(p, r, titre);
        return;
      }
      if (ligne != 0 || !ports.Groupe) return;
      const TGroupeTableCFA g =
          ports.Groupe(table_, i, int32_t(Colonnes.size()), ParametresUtilisateur().AffichageCFA());
      // The group's title is drawn once, by its first column.
      if (g.Debut != i) return;
      TRectImp groupe = r;
      // Group positions count from 0 and ColonnesRect is given them from 1: a group from 6 to 8
      // covers columns 7 to 9.
      ColonnesRect(groupe, g.Debut + 1, g.Fin + 1);
      Titre(p, groupe, g.Titre);
      return;
    }
    if (courante_ < 1 || size_t(courante_) > Lignes.size()) return;
    const TLigneTableCFA& l = Lignes[size_t(courante_ - 1)];
    if (size_t(i) >= l.Cellules.size()) return;
    const TCelluleTableCFA& c = l.Cellules[size_t(i)];
    EcrireCellule(p, r, true, c.Rouge ? kCouleurRouge : kCouleurNoire, 0, kCouleurBlanche, 15,
                  (c.Gauche ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, Q(c.Texte));
  }
  TTableCFA table_;
  int32_t courante_ = 0;
};

TFicheImpTableCFA::TFicheImpTableCFA(QWidget* parent, TTableCFA table) : TFicheImpressionOldListe(parent), table_(table) {
  Taille = {555, 436};
  if (DecomptesDuGenreRessource(kGenreEnseignantsCFA)[2] == 0) MessageRefus = Q(ImpressionAucuneDonneeAImprimer);
}

std::unique_ptr<TRapportListeVT> TFicheImpTableCFA::CreerRapport() {
  return CreerRapportEtImprimable(imprimable_, table_);
}

void TFicheImpTableCFA::ApresChargement() {
  FixerDecomptes(*Panneau(), DecomptesDuGenreRessource(kGenreEnseignantsCFA));
}

bool TFicheImpTableCFA::Imprimer(int numeroBouton) {
  // Must come first: the report and imprimable_, null until then, are both dereferenced below.
  Construire();
  TRapportOldListeVT& rapport = *Rapport();
  const TFinDeRapport fin{rapport, [&i = *imprimable_] {
    i.Lignes.clear();
    // The follow-up's figures are those of the current teacher again, as
    // its displays show them.
    CalculerSuiviHebdomadaireCFA();
  }};
  imprimable_->OptionsOld().LignesEntete = 2;
  // The same list gives the widths, the titles and the cells of each row, so it has to stay
  // unchanged from here to the end of the print for position i to mean one column throughout.
  imprimable_->Colonnes = ColonnesTableCFA(table_);
  rapport.Mesurer();
  return rapport.ExecuterAvecPatience(numeroBouton == 1, [&] {
    imprimable_->Lignes.clear();
    TCardinalDynArray professeurs;
    TListeImp::ListeRessources(kGenreEnseignantsCFA, uint8_t(Panneau()->ChoixDonnees()), professeurs);
    for (uint32_t p : professeurs) {
      TLigneTableCFA l;
      // A teacher who cannot be read is left out, so the article count below comes from the rows
      // kept: 12 teachers with one unreadable give 11 articles.
      if (LigneTableCFA(table_, p, imprimable_->Colonnes, l)) imprimable_->Lignes.push_back(std::move(l));
    }
    rapport.PreparerImpression(int32_t(imprimable_->Lignes.size()));
  });
}

// This form and the recap's differ only in the table value handed to the base class and in their
// titles.
TFicheImpEnseignantBaseAnnuStat::TFicheImpEnseignantBaseAnnuStat(QWidget* parent)
    : TFicheImpTableCFA(parent, TTableCFA::BaseStatutaire) {
  Intituler("FicheImpEnseignantBaseAnnuStat", EcrImpEnseignantBaseAnnuStatTitreFenetre, EcrImpEnseignantBaseAnnuStatTitrePage);
}

TFicheImpEnseignantRecapitulatifAnnuel::TFicheImpEnseignantRecapitulatifAnnuel(QWidget* parent)
    : TFicheImpTableCFA(parent, TTableCFA::Recapitulatif) {
  Intituler("FicheImpEnseignantRecapitulatifAnnuel", EcrImpEnseignantRecapitulatifAnnuelTitreFenetre, EcrImpEnseignantRecapitulatifAnnuelTitrePage);
}

}  // namespace vt
